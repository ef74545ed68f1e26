// The floor of the PNG export benchmark: the least a Qt program does to write a PNG of the
// export's size: fill a grey (or, with "mono", 1-bit) QImage of side × side pixels with white
// and save it.
//
//   png_floor OUT.png SIDE [mono]
#include <QImage>
#include <QString>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const int side = std::atoi(argv[2]);
    const bool mono = argc > 3 && std::strcmp(argv[3], "mono") == 0;
    QImage image(side, side, mono ? QImage::Format_Mono : QImage::Format_Grayscale8);
    if (image.isNull())
        return 1;
    image.fill(Qt::white);
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
