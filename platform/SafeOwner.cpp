#include "SafeOwner.h"

#include <QApplication>
#include <QWidget>

QWidget* GetSafeOwner(QWidget* parent)
{
    if (parent != nullptr)
        return parent;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}
