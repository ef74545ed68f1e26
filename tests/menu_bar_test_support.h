#pragma once

// What a menu bar shows: which of its items are drawn highlighted.

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QStringList>

// The texts of the bar's items drawn in the palette's highlight colour over most of their
// rectangle, as the bar paints itself now.
inline QStringList HighlightedMenuBarItems(QMenuBar* bar)
{
    const QImage image = bar->grab().toImage();
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    QStringList items;
    for (QAction* action : bar->actions()) {
        const QRect item = bar->actionGeometry(action) & image.rect();
        int painted = 0;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left(); x <= item.right(); ++x)
                painted += image.pixel(x, y) == highlight ? 1 : 0;
        if (!item.isEmpty() && painted > item.width() * item.height() / 2)
            items << action->text();
    }
    return items;
}
