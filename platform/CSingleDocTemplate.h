#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "CRuntimeClass.h"

class CDocument;
class CFrameWnd;

// The one document type of a single-document program: its resource id (document template
// string, menu, accelerators, icon) and the classes of its document, frame and view. There is
// at most one document; a new or opened document reuses it in place.
class CSingleDocTemplate {
public:
    CSingleDocTemplate(unsigned resourceId, const CRuntimeClass* documentClass,
                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);
    ~CSingleDocTemplate();

    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    // path empty: a new document; otherwise the file opened as the document. The first call
    // creates the document and its frame (with the view inside). Null on failure, after the
    // framework's message; a frame made for a document that then failed is destroyed.
    CDocument* OpenDocumentFile(const QString& path);

private:
    bool CreateDocumentAndFrame();
    void CloseFrame();

    unsigned m_resourceId;
    const CRuntimeClass* m_documentClass;
    const CRuntimeClass* m_frameClass;
    const CRuntimeClass* m_viewClass;
    std::unique_ptr<CDocument> m_document;
    QPointer<CFrameWnd> m_frame;
};
