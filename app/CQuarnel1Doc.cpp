#include "CQuarnel1Doc.h"

const CRuntimeClass CQuarnel1Doc::classCQuarnel1Doc = MakeRuntimeClass<CQuarnel1Doc>("CQuarnel1Doc");

// Nothing is read or written: an opened file only lends the document its name, and a saved
// file is empty.
void CQuarnel1Doc::Serialize(CArchive&) {}

bool CQuarnel1Doc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    SetTitle(QStringLiteral("Réticule"));
    return true;
}
