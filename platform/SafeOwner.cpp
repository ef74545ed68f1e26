#include "SafeOwner.h"

#include <QApplication>
#include <QWidget>

QWidget* GetSafeOwner(QWidget* parent)
{
    if (parent != nullptr)
        return parent;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A splash screen closes by itself and would take an owned box with it: its owner stands in.
    QWidget* active = QApplication::activeWindow();
    while (active != nullptr && active->windowType() == Qt::SplashScreen)
        active = active->parentWidget() != nullptr ? active->parentWidget()->window() : nullptr;
    return active;
}
