#include "CQuarnel1Doc.h"

#include "ResourceIds.h"
#include "ResourceTables.h"

const CRuntimeClass CQuarnel1Doc::classCQuarnel1Doc = MakeRuntimeClass<CQuarnel1Doc>("CQuarnel1Doc");

// Nothing is read or written: an opened file only lends the document its name, and a saved
// file is empty.
void CQuarnel1Doc::Serialize(CArchive&) {}

bool CQuarnel1Doc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    SetTitle(LoadResString(IDS_DOCUMENT_TITLE));
    return true;
}
