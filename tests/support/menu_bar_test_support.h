#pragma once

// What a menu bar shows: which of its items are drawn highlighted.

#include <QAction>
#include <QImage>
#include <QMenu>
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

// The letter after a menu text's "&" (lower case), or none: "&&" is a plain ampersand.
inline QChar MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// "menu: letter" for each mnemonic that two items of one menu share, on the bar itself and in
// each of its pop-ups, as the user reaches them with Alt and a letter.
inline QStringList SharedMnemonics(QMenuBar* bar)
{
    QStringList shared;
    const auto check = [&shared](const QString& menu, const QList<QAction*>& actions) {
        QList<QChar> seen;
        for (const QAction* action : actions) {
            const QChar letter = MnemonicOf(action->text());
            if (letter.isNull())
                continue;
            if (seen.contains(letter))
                shared << menu + QStringLiteral(": ") + letter;
            seen << letter;
        }
    };
    check(QStringLiteral("bar"), bar->actions());
    for (const QAction* popup : bar->actions())
        if (popup->menu() != nullptr)
            check(popup->text(), popup->menu()->actions());
    return shared;
}
