#include "CAboutDlg.h"

#include "AboutDialog.h"

CAboutDlg::CAboutDlg() : CDialog(kAboutDialog, nullptr) {}
