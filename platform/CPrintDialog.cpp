#include "CPrintDialog.h"

#include <QLineEdit>

#include "FrameworkIds.h"
#include "MessageBox.h"
#include "RegularFile.h"
#include "ResourceTables.h"

CPrintDialog::CPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {}

void CPrintDialog::accept()
{
    // The output file's field, enabled only while the job goes into a file.
    const auto* output = findChild<QLineEdit*>(QStringLiteral("filename"));
    QString reason;
    if (output != nullptr && output->isEnabled() && !output->text().isEmpty()
        && !MayReplaceWithRegularFile(output->text(), &reason)) {
        ShowMessageBox(this, LoadResString(AFX_IDP_FAILED_TO_PRINT_TO_FILE).arg(output->text(), reason),
                       LoadResString(AFX_IDS_PRINTTITLE));
        return;
    }
    QPrintDialog::accept();
}
