#include "CDocument.h"

#include <QFile>
#include <QFileInfo>

#include "AfxMessageBox.h"
#include "CArchive.h"
#include "CFileDialog.h"
#include "CWinThread.h"
#include "FrameworkIds.h"
#include "RegularFile.h"
#include "ResourceTables.h"
#include "WholeFile.h"

const CCmdTarget::MessageMap* CDocument::GetMessageMap() const
{
    static const MessageMapEntry kEntries[] = {
        {ID_FILE_SAVE, Member(&CDocument::OnFileSave)},
    };
    static const MessageMap map = MakeMap(CCmdTarget::GetMessageMap(), kEntries);
    return &map;
}

void CDocument::Serialize(CArchive&) {}

bool CDocument::OnNewDocument()
{
    m_pathName.clear();
    SetTitle(LoadResString(AFX_IDS_UNTITLED));
    return true;
}

bool CDocument::OnOpenDocument(const QString& path)
{
    QFile file;
    QString reason;
    if (!OpenRegularFile(path, file, &reason)) {
        AfxFileErrorBox(LoadResString(AFX_IDP_FAILED_TO_OPEN_DOC), path, reason);
        return false;
    }
    CArchive archive;
    Serialize(archive);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path)
{
    // All or nothing, and never over a device or a pipe.
    QString reason;
    const bool saved = WriteWholeFile(
        path,
        [this](QIODevice&, QString*) {
            CArchive archive;
            Serialize(archive);
            return true;
        },
        &reason);
    if (!saved)
        AfxFileErrorBox(LoadResString(AFX_IDP_FAILED_TO_SAVE_DOC), path, reason);
    return saved;
}

void CDocument::SetTitle(const QString& title)
{
    m_title = title;
    if (m_titleChanged)
        m_titleChanged();
}

void CDocument::SetPathName(const QString& path, bool addToRecentFiles)
{
    m_pathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
    if (addToRecentFiles && AfxGetThread() != nullptr)
        AfxGetThread()->AddToRecentFileList(m_pathName);
}

void CDocument::OnFileSave()
{
    // A document that has a path is unmodified (nothing modifies one): its file already
    // holds it, and writing it again would only replace a file this program never read.
    if (m_pathName.isEmpty())
        DoSave();
}

bool CDocument::DoSave()
{
    CFileDialog dialog(false, QString(), m_title, OFN_OVERWRITEPROMPT, LoadResString(AFX_IDS_ALLFILTER) + "|*||");
    if (dialog.DoModal() != IDOK)
        return false;
    const QString path = dialog.GetPathName();
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    return true;
}
