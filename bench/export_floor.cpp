// The floor of the export benchmark: the least a Qt program does to write one A4 PDF page
// with a circle and a line of text, on the offscreen platform.
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    int qtArgc = 3;
    char name[] = "export_floor", platform[] = "-platform", offscreen[] = "offscreen";
    char* qtArgv[] = {name, platform, offscreen, nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(1200);
    QPainter painter(&writer);
    painter.drawEllipse(QPointF(1417, 1417), 945, 945);
    painter.drawText(QPointF(1000, 3000), QStringLiteral("f150-I15-E20"));
    return painter.end() ? 0 : 1;
}
