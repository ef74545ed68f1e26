#include "CSingleDocTemplate.h"

#include "AfxMessageBox.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CWinThread.h"
#include "FrameworkIds.h"
#include "ResourceTables.h"

CSingleDocTemplate::CSingleDocTemplate(unsigned resourceId, const CRuntimeClass* documentClass,
                                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_resourceId(resourceId), m_documentClass(documentClass), m_frameClass(frameClass), m_viewClass(viewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    delete m_frame.data();
}

bool CSingleDocTemplate::CreateDocumentAndFrame()
{
    m_document.reset(dynamic_cast<CDocument*>(m_documentClass->m_pfnCreateObject()));
    auto* frame = dynamic_cast<CFrameWnd*>(m_frameClass->m_pfnCreateObject());
    if (m_document == nullptr || frame == nullptr) {
        delete frame;
        m_document.reset();
        return false;
    }
    CCreateContext context{m_document.get(), m_viewClass};
    if (!frame->LoadFrame(m_resourceId, &context)) {
        delete frame;
        m_document.reset();
        AfxMessageBox(LoadResString(AFX_IDP_FAILED_TO_CREATE_DOC));
        return false;
    }
    m_frame = frame;
    // The document dies with its frame: closing the main window ends the program.
    QObject::connect(frame, &QObject::destroyed, [this] { m_document.reset(); });
    return true;
}

void CSingleDocTemplate::CloseFrame()
{
    delete m_frame.data();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const QString& path)
{
    const bool created = m_document == nullptr;
    if (created && !CreateDocumentAndFrame())
        return nullptr;

    CDocument* document = m_document.get();
    if (path.isEmpty()) {
        if (!document->OnNewDocument()) {
            if (created)
                CloseFrame();
            return nullptr;
        }
    } else {
        if (!document->OnOpenDocument(path)) {
            if (created)
                CloseFrame();
            return nullptr;
        }
        document->SetPathName(path);
    }
    m_frame->InitialUpdateFrame();
    if (AfxGetThread() != nullptr && AfxGetThread()->m_pMainWnd == nullptr)
        AfxGetThread()->m_pMainWnd = m_frame;
    return document;
}
