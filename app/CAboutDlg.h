#pragma once

#include "CDialog.h"

// The About box: dialog template 100, the program's icon, name, version and maker. "Fermer",
// Enter, Esc and the close box close it.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
