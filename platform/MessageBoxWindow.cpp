#include "MessageBoxWindow.h"

#include <QMessageBox>
#include <QPointer>

void ShowMessageBoxWindow(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)
{
    static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Critical, QMessageBox::Warning,
                                                   QMessageBox::Information, QMessageBox::Question};
    // On the heap and watched: an owner that goes while the box is up (the splash screen closing
    // by itself) deletes the box with it, which ends exec.
    QPointer<QMessageBox> box = new QMessageBox(kIcons[static_cast<int>(icon)], caption, text, QMessageBox::Ok, owner);
    box->exec();
    delete box;
}
