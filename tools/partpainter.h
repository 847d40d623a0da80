#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QStringList>

// Draws the parts of the card seen from straight above, lit from the upper
// left. Positions are photograph pixels; parts are axis-aligned.
class PartPainter
{
public:
    explicit PartPainter(QPainter &painter);
    Q_DISABLE_COPY_MOVE(PartPainter)

    // Pad centres of a dual in-line package in pin order: pin 1 is at the
    // left end of the lower row (wide body) or the top of the left row (tall body).
    static QList<QPointF> dipPads(const QRectF &body);

    void boxHeader(const QRectF &shroud, int rows, double pitch, Qt::Edge keySide) const;
    void jumper(QPointF pin1, QPointF pin2, bool shunted) const;
    void dipChip(const QRectF &body, const QStringList &marking) const;
    void plccChip(const QRectF &body, int leadsPerSide, const QStringList &marking) const;
    void relay(const QRectF &body, const QStringList &marking) const;
    void resistor(QPointF from, QPointF to, const QList<QColor> &bands) const;
    void diode(QPointF from, QPointF to) const;
    void ceramicCap(QPointF centre, Qt::Orientation orientation) const;
    void electrolytic(QPointF centre, double radius) const;
    void smdCap(const QRectF &body) const;
    void resistorNetwork(const QRectF &body) const;
    void oscillator(const QRectF &body, const QStringList &marking) const;
    void sticker(const QRectF &body, const QStringList &lines, quint32 barcodeSeed) const;

private:
    void pin(QPointF centre, double size) const;
    void pad(QPointF centre, double radius) const;
    void dipLeg(QPointF pad, const QRectF &body) const;
    void notch(const QRectF &body) const;
    // An axial body between two pads; the light falls on its upper-left flank.
    void axialBody(QPointF from, QPointF to, double length, double diameter, QColor colour,
                   const QList<QPair<double, QColor>> &bands) const;
    void print(QPointF centre, const QStringList &lines, QColor colour, double pixelSize, double angle = 0,
               bool bold = false) const;

    QPainter &FPainter;
};
