// Building the three images of all six markers of the card's screen, per
// pixel, against a plain copy of the same pixels; the build's two steps
// (taking the picture under a marker, painting a ring) are timed apart.
#include "boardhighlight.h"
#include "boardimage.h"
#include "tapplication.h"
#include "template.h"

#include <benchmark/benchmark.h>

#include <QList>

namespace {

TMainForm *Form = nullptr;

QList<TBoardHighlight *> Markers()
{
    return Form->BoardImage1->findChildren<TBoardHighlight *>(QString(), Qt::FindDirectChildrenOnly);
}

// The pixels of the three images of every marker.
qint64 ImagePixels()
{
    qint64 pixels = 0;
    for (const TBoardHighlight *marker : Markers())
        pixels += 3LL * marker->width() * marker->height();
    return pixels;
}

void Finish(benchmark::State &state)
{
    const qint64 pixels = ImagePixels();
    state.SetItemsProcessed(state.iterations() * pixels);
    state.counters["pixels"] = double(pixels);
}

void BuildMarkerImages(benchmark::State &state)
{
    const QList<TBoardHighlight *> markers = Markers();
    for (auto _ : state) {
        for (TBoardHighlight *marker : markers) {
            marker->BuildStateBitmaps();
            // The two drawn at the first showing, so that all three count.
            benchmark::DoNotOptimize(marker->BrightBitmap().constBits());
            benchmark::DoNotOptimize(marker->MediumBitmap().constBits());
        }
        benchmark::ClobberMemory();
    }
    Finish(state);
}

void PlainCopy(benchmark::State &state)
{
    QList<QImage> unders;
    for (const TBoardHighlight *marker : Markers())
        unders.append(Form->BoardImage1->Snapshot(marker->geometry()));
    for (auto _ : state) {
        for (const QImage &under : unders) {
            for (int i = 0; i < 3; ++i) {
                QImage copy = under.copy();
                benchmark::DoNotOptimize(copy.constBits());
            }
        }
    }
    Finish(state);
}

void CaptureUnder(benchmark::State &state)
{
    const QList<TBoardHighlight *> markers = Markers();
    for (auto _ : state) {
        for (const TBoardHighlight *marker : markers) {
            QImage under = Form->BoardImage1->Snapshot(marker->geometry());
            benchmark::DoNotOptimize(under.constBits());
        }
    }
    Finish(state);
}

void PaintRings(benchmark::State &state)
{
    const QList<TBoardHighlight *> markers = Markers();
    QList<QImage> images;
    for (const TBoardHighlight *marker : markers)
        images.append(Form->BoardImage1->Snapshot(marker->geometry()));
    for (auto _ : state) {
        for (qsizetype m = 0; m < markers.size(); ++m) {
            const TBoardHighlight *marker = markers[m];
            const int xMax = marker->width() - 1;
            const int yMax = marker->height() - 1;
            // Painting the same image again costs the same: the ring's cost
            // does not depend on the pixels under it.
            TBoardHighlight::PaintMarkerRing(images[m], xMax, yMax, marker->DimStrength(), marker->MarkerColor(), false);
            TBoardHighlight::PaintMarkerRing(images[m], xMax, yMax, marker->BrightStrength(), marker->MarkerColor(), true);
            TBoardHighlight::PaintMarkerRing(images[m], xMax, yMax, marker->MediumStrength(), marker->MarkerColor(), false);
        }
        benchmark::ClobberMemory();
    }
    Finish(state);
}

} // namespace

BENCHMARK(BuildMarkerImages);
BENCHMARK(PlainCopy);
BENCHMARK(CaptureUnder);
BENCHMARK(PaintRings);

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TMainForm form;
    Form = &form;
    // The markers are built from the layout alone; the window need not show.
    application.SetOnIdle(nullptr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
