#include "MessageBox.h"

#include <cstdio>

#include "ArgumentText.h"

namespace {

MessagePresenter& CurrentPresenter()
{
    static MessagePresenter presenter = PrintMessageLine;
    return presenter;
}

}  // namespace

void PrintMessageLine(QWidget*, const QString& text, const QString& caption, MessageIcon)
{
    std::fprintf(stderr, "%s: %s\n", Echoed(caption).toUtf8().constData(), Echoed(text).toUtf8().constData());
}

void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)
{
    CurrentPresenter()(owner, text, caption, icon);
}

MessagePresenter SetMessagePresenter(MessagePresenter presenter)
{
    MessagePresenter previous = CurrentPresenter();
    CurrentPresenter() = presenter ? std::move(presenter) : MessagePresenter(PrintMessageLine);
    return previous;
}
