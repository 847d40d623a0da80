#pragma once

#include <QImage>
#include <QPainterPath>

#include <functional>
#include <vector>

class CopperLayer;
class PartPainter;
class PcbSurface;
class SilkScreen;

// The picture of the card shown on the main window, drawn to look like a
// photograph of the component side. The same seed gives the same picture.
class CardPhotograph
{
public:
    explicit CardPhotograph(quint32 seed);
    Q_DISABLE_COPY_MOVE(CardPhotograph)

    QImage render() const;

private:
    struct Part
    {
        QPainterPath footprint;
        double height = 0;
        std::function<void(const PartPainter &)> draw;
    };

    void place(const QPainterPath &footprint, double height, std::function<void(const PartPainter &)> draw);
    void place(const QRectF &footprint, double height, std::function<void(const PartPainter &)> draw);
    void placeConnectors();
    void placeJumpers();
    void placeChips();
    void placePassives();
    void placeRelays();

    QPainterPath boardOutline() const;
    QPainterPath pourArea() const;
    void drawBoard(PcbSurface &surface) const;
    void traceCopper(CopperLayer &copper) const;
    void drawLegend(SilkScreen &silk) const;

    quint32 FSeed = 0;
    std::vector<Part> FParts;
    QList<QPointF> FPads; // solder pads the ground pour keeps clear of
};
