// The floors of the window start-up benchmark, placed and shown as the program's main frame is
// (three quarters of the screen, centred, then maximised):
//   window_floor           a bare QMainWindow;
//   window_floor widgets   a plain Qt window with the program's widgets: a menu bar of three
//                          menus, three toolbars of plain pictures, a status bar with three
//                          indicators and an empty scroll area.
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

void AddWidgets(QMainWindow& window)
{
    for (const char* menu : {"&Fichier", "Quarnel", "&?"})
        window.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("&Quitter"));
    const struct {
        Qt::ToolBarArea area;
        QSize button;
        int buttons;
    } bars[] = {{Qt::TopToolBarArea, {32, 32}, 5}, {Qt::RightToolBarArea, {30, 20}, 5}, {Qt::RightToolBarArea, {30, 20}, 4}};
    for (const auto& bar : bars) {
        auto* toolBar = new QToolBar;
        toolBar->setIconSize(bar.button);
        QPixmap picture(bar.button);
        picture.fill(Qt::darkBlue);
        for (int i = 0; i < bar.buttons; ++i) {
            toolBar->addAction(QIcon(picture), QStringLiteral("Bouton"));
            toolBar->addSeparator();
        }
        window.addToolBar(bar.area, toolBar);
    }
    for (const char* indicator : {"MAJ", "NUM", "DEF"})
        window.statusBar()->addPermanentWidget(new QLabel(QString::fromLatin1(indicator)));
    window.statusBar()->showMessage(QStringLiteral("Pour l'aide, appuyez sur F1"));
    window.setCentralWidget(new QAbstractScrollArea);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "widgets") == 0)
        AddWidgets(window);
    const QRect screenArea = window.screen()->availableGeometry();
    const QSize restored = screenArea.size() * 0.75;
    window.setGeometry(QRect(screenArea.center() - QPoint(restored.width() / 2, restored.height() / 2), restored));
    window.showMaximized();
    return application.exec();
}
