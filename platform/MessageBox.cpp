#include "MessageBox.h"

#include <QMessageBox>

namespace {

void ShowQMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)
{
    static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Critical, QMessageBox::Warning,
                                                   QMessageBox::Information, QMessageBox::Question};
    QMessageBox box(kIcons[static_cast<int>(icon)], caption, text, QMessageBox::Ok, owner);
    box.exec();
}

MessagePresenter& CurrentPresenter()
{
    static MessagePresenter presenter = ShowQMessageBox;
    return presenter;
}

}  // namespace

void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)
{
    CurrentPresenter()(owner, text, caption, icon);
}

MessagePresenter SetMessagePresenter(MessagePresenter presenter)
{
    MessagePresenter previous = CurrentPresenter();
    CurrentPresenter() = presenter ? std::move(presenter) : MessagePresenter(ShowQMessageBox);
    return previous;
}
