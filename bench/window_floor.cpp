// The floors of the window start-up benchmark, placed and shown as the program's main frame is
// (three quarters of the screen, centred, then maximised):
//   window_floor           a bare QMainWindow: it draws no text, so it never starts the font
//                          machinery (fontconfig's configuration and caches, a font file, text
//                          shaping) that any window with a line of text pays;
//   window_floor menus     the bare QMainWindow with the program's menu bar (the same menus and
//                          items): the least window that draws text;
//   window_floor widgets   a plain Qt window with the program's widgets: that menu bar, three
//                          fixed toolbars of plain pictures with the program's buttons and
//                          separators (the two step bars side by side on the right), a status
//                          bar with its message and three indicator panes, and a scroll area
//                          with both scroll bars.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <cstring>

namespace {

// The program's menu bar: a popup with its items, or an item on the bar itself (no items).
struct Menu {
    const char* title;
    std::initializer_list<const char*> items;  // nullptr: a separator
};
const Menu kMenus[] = {
    {"&Fichier", {"&Imprimer...\tCtrl+P", "C&onfiguration de l'impression...", nullptr, "&Quitter"}},
    {"Quarnel", {}},
    {"Ciel", {"Position actuelle…"}},
    {"&?", {"&Rubriques de l'aide", nullptr, "&A propos de Quarnel..."}},
};

void AddMenus(QMainWindow& window)
{
    for (const Menu& menu : kMenus) {
        const QString title = QString::fromUtf8(menu.title);
        if (menu.items.size() == 0) {
            window.menuBar()->addAction(title);
            continue;
        }
        QMenu* popup = window.menuBar()->addMenu(title);
        for (const char* item : menu.items) {
            if (item == nullptr)
                popup->addSeparator();
            else
                popup->addAction(QString::fromUtf8(item));
        }
    }
}

void AddWidgets(QMainWindow& window)
{
    AddMenus(window);
    // Each bar: where it stands, its button size, its buttons in order (0 for a separator) and
    // whether it starts a new column beside the bar before it.
    const struct {
        Qt::ToolBarArea area;
        QSize button;
        const char* layout;
        bool besidePrevious;
    } bars[] = {{Qt::TopToolBarArea, {32, 32}, "10110101", false},
                {Qt::RightToolBarArea, {30, 20}, "1010101", false},
                {Qt::RightToolBarArea, {30, 20}, "101010101", true}};
    for (const auto& bar : bars) {
        auto* toolBar = new QToolBar;
        toolBar->setMovable(false);
        toolBar->setFloatable(false);
        toolBar->setIconSize(bar.button);
        QPixmap picture(bar.button);
        picture.fill(Qt::darkBlue);
        for (const char* button = bar.layout; *button != '\0'; ++button) {
            if (*button == '1')
                toolBar->addAction(QIcon(picture), QStringLiteral("Bouton"));
            else
                toolBar->addSeparator();
        }
        if (bar.besidePrevious)
            window.addToolBarBreak(bar.area);
        window.addToolBar(bar.area, toolBar);
    }
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Pour l'aide, appuyez sur F1")), 1);
    for (const char* indicator : {"MAJ", "NUM", "DEF"}) {
        auto* pane = new QLabel;
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromLatin1(indicator)) + 12);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        window.statusBar()->addPermanentWidget(pane);
    }
    auto* area = new QAbstractScrollArea;
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window.setCentralWidget(area);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "widgets") == 0)
        AddWidgets(window);
    else if (argc > 1 && std::strcmp(argv[1], "menus") == 0)
        AddMenus(window);
    const QRect screenArea = window.screen()->availableGeometry();
    const QSize restored = screenArea.size() * 0.75;
    window.setGeometry(QRect(screenArea.center() - QPoint(restored.width() / 2, restored.height() / 2), restored));
    window.showMaximized();
    return application.exec();
}
