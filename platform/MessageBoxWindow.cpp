#include "MessageBoxWindow.h"

#include <QMessageBox>

void ShowMessageBoxWindow(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)
{
    static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Critical, QMessageBox::Warning,
                                                   QMessageBox::Information, QMessageBox::Question};
    QMessageBox box(kIcons[static_cast<int>(icon)], caption, text, QMessageBox::Ok, owner);
    box.exec();
}
