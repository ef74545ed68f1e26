#pragma once

#include "CDocument.h"
#include "CRuntimeClass.h"

// The document the single-document framework needs. It holds nothing: the reticle's
// parameters live in ScopeSettings and their files are handled by the parameters dialog.
class CQuarnel1Doc : public CDocument {
public:
    static const CRuntimeClass classCQuarnel1Doc;

    void Serialize(CArchive& ar) override;
    bool OnNewDocument() override;
};
