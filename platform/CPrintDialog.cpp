#include "CPrintDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>

#include "FrameworkIds.h"
#include "MessageBox.h"
#include "RegularFile.h"
#include "ResourceTables.h"

CPrintDialog::CPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
{
    // The dialog's buttons run Qt's check of the fields, which opens the output file, and only
    // then accept(). Ours goes in front of it: Qt's runs once ours has passed.
    for (QDialogButtonBox* buttons : findChildren<QDialogButtonBox*>()) {
        if (disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
            connect(buttons, &QDialogButtonBox::accepted, this, [this] {
                if (OutputFileAccepted())
                    QMetaObject::invokeMethod(this, "_q_checkFields");
            });
    }
}

void CPrintDialog::accept()
{
    if (OutputFileAccepted())
        QPrintDialog::accept();
}

bool CPrintDialog::OutputFileAccepted()
{
    // The output file's field, enabled only while the job goes into a file.
    const auto* output = findChild<QLineEdit*>(QStringLiteral("filename"));
    QString reason;
    if (output == nullptr || !output->isEnabled() || output->text().isEmpty()
        || MayReplaceWithRegularFile(output->text(), &reason))
        return true;
    ShowMessageBox(this, LoadResString(AFX_IDP_FAILED_TO_PRINT_TO_FILE).arg(output->text(), reason),
                   LoadResString(AFX_IDS_PRINTTITLE));
    return false;
}
