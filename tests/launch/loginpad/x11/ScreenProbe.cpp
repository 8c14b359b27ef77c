// Prints the colour that the X server shows at a screen position, windows
// and their shapes included:  loginpad_screen_probe <x> <y>  ->  "r g b"
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(0, std::atoi(argv[1]), std::atoi(argv[2]), 1, 1).toImage();
    if (image.isNull())
        return 1;
    const QColor c = image.pixelColor(0, 0);
    std::printf("%d %d %d\n", c.red(), c.green(), c.blue());
    return 0;
}
