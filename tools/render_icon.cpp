// Renders the fetched icon artwork to the PNG that the program embeds as its window icon.
// Usage: kavo-render-icon input.svg output.png
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: kavo-render-icon input.svg output.png\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) return 1;
    // The artwork draws in the current colour; the program's accent gives it one.
    QByteArray svg = input.readAll().replace("currentColor", "#31D1FF");
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return 1;
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
