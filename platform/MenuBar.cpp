#include "MenuBar.h"

#include "ResourceTables.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// Qt's Fusion style highlights a menu-bar item only while its pop-up is open: moving along
// the bar with the keyboard (Alt, then the arrows) would show nothing, yet Return chooses the
// item. Here the item that Return would choose is highlighted too.
class MenuBarStyle final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && (option->state & State_Selected) != 0) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem selected = *item;
                selected.state |= State_Sunken;
                QProxyStyle::drawControl(element, &selected, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// While the keyboard moves along the bar, the bar holds the focus. A command that opens a
// window of its own (a file dialog) takes the activation away before the bar gives the focus
// back, and the bar stays the window's focus widget: typed keys would go nowhere. Once the
// command is over, the focus goes back to the widget that had it, unless the command put it
// somewhere else.
class FocusReturn final : public QObject {
public:
    explicit FocusReturn(QMenuBar* bar) : QObject(bar), m_bar(bar)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == m_bar && old != nullptr && old->window() == m_bar->window())
                m_before = old;
        });
        connect(bar, &QMenuBar::triggered, this, [this] {
            if (m_bar->window()->focusWidget() == m_bar && m_before != nullptr)
                m_before->setFocus(Qt::MenuBarFocusReason);
        });
    }

private:
    QMenuBar* m_bar;
    QPointer<QWidget> m_before;
};

}  // namespace

void FillMenuBar(QMenuBar* bar, const MenuEntry* entries, std::size_t count, const char* context,
                 const std::function<QAction*(const MenuEntry&)>& actionFor)
{
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    new FocusReturn(bar);

    QMenu* popup = nullptr;  // the pop-up being filled; null at the bar's own level
    for (std::size_t i = 0; i < count; ++i) {
        const MenuEntry& entry = entries[i];
        switch (entry.kind) {
        case MenuEntryKind::Popup:
            popup = bar->addMenu(TableText(context, entry.text));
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
        case MenuEntryKind::Item: {
            QAction* action = actionFor(entry);
            action->setText(TableText(context, entry.text));
            if (popup != nullptr)
                popup->addAction(action);
            else
                bar->addAction(action);
            break;
        }
        }
    }
}
