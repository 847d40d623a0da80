// Draws the card photograph and writes it as a progressive JPEG.
// Usage: cardphoto OUTPUT.jpg   (run with QT_QPA_PLATFORM=offscreen)

#include "cardphotograph.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

namespace {

// Fixed so that regenerating the asset gives the same picture.
constexpr quint32 Seed = 8800;
constexpr int JpegQuality = 92;

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        errors << "usage: cardphoto OUTPUT.jpg\n";
        return 2;
    }

    CardPhotograph photograph(Seed);
    const QImage image = photograph.render();

    QImageWriter writer(arguments.at(1), "jpeg");
    writer.setQuality(JpegQuality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image)) {
        errors << "cardphoto: cannot write " << arguments.at(1) << ": " << writer.errorString() << "\n";
        return 1;
    }
    return 0;
}
