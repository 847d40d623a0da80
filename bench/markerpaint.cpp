// One marker's paint, to be counted under callgrind against a widget that
// draws the same image with QPainter::drawImage. Both widgets repaint the
// same number of times in every run; the run's --toggle-collect picks which
// paintEvent is counted. Prints how many paints each widget got.
#include "boardhighlight.h"
#include "boardimage.h"
#include "settle.h"
#include "tapplication.h"
#include "template.h"

#include <valgrind/callgrind.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QWindow>

#include <cstdio>

namespace {

class DrawImageMarker : public QWidget
{
public:
    DrawImageMarker(const QImage &image, QWidget *parent)
        : QWidget(parent)
        , FImage(image)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, FImage); }

private:
    QImage FImage;
};

class PaintCounter : public QObject
{
public:
    using QObject::QObject;
    int Paints = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};


} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const int paints = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    TMainForm form;
    MainForm = &form;
    application.SetMainForm(&form);
    application.SetOnIdle(nullptr);
    form.show();
    TBoardHighlight *marker = form.IRQBoardHighlight;
    Settle([&] { return form.windowHandle()->isExposed() && marker->BitmapsReady(); });

    // Beside the marker on the same board, the same size, the same image.
    auto *copy = new DrawImageMarker(marker->DimBitmap(), form.BoardImage1);
    copy->setGeometry(QRect(QPoint(marker->x(), marker->y() + marker->height() + 8), marker->size()));
    PaintCounter markerPaints;
    PaintCounter copyPaints;
    marker->installEventFilter(&markerPaints);
    copy->installEventFilter(&copyPaints);
    copy->show();
    Settle([&] { return copyPaints.Paints > 0; });

    markerPaints.Paints = copyPaints.Paints = 0;
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < paints; ++i) {
        marker->repaint();
        copy->repaint();
    }
    std::printf("marker_paints %d\ncopy_paints %d\n", markerPaints.Paints, copyPaints.Paints);
    MainForm = nullptr;
    return 0;
}
