#include "MenuBar.h"

#include <QMenu>
#include <QMenuBar>

void FillMenuBar(QMenuBar* bar, const MenuEntry* entries, std::size_t count,
                 const std::function<QAction*(const MenuEntry&)>& actionFor)
{
    QMenu* popup = nullptr;  // the pop-up being filled; null at the bar's own level
    for (std::size_t i = 0; i < count; ++i) {
        const MenuEntry& entry = entries[i];
        switch (entry.kind) {
        case MenuEntryKind::Popup:
            popup = bar->addMenu(QString::fromUtf8(entry.text));
            break;
        case MenuEntryKind::EndPopup:
            popup = nullptr;
            break;
        case MenuEntryKind::Separator:
            if (popup != nullptr)
                popup->addSeparator();
            else
                bar->addSeparator();
            break;
        case MenuEntryKind::Item:
            if (popup != nullptr)
                popup->addAction(actionFor(entry));
            else
                bar->addAction(actionFor(entry));
            break;
        }
    }
}
