#pragma once

#include "jumperpicture.h"
#include "setuptypes.h"

#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <optional>

class QPagedPaintDevice;
class QPainter;

// One jumper of a block as the screen shows it: its box and its label's, in
// the block's own coordinates (the panel's pixels).
struct SheetJumper
{
    QString Name;
    bool Closed = false;
    TOrientationType Orientation = otUp;
    JumperPicture::Look Look;
    QRectF Box;
    QString Label;
    QRectF LabelBox;
};

// One setting block: its title, its value in words, its jumpers and, in
// fractions of the photograph, the area its marker rings on the card.
struct SheetBlock
{
    QString Title;
    QStringList Words;
    // What else may use the setting, as the popups' hints say it.
    QStringList Hints;
    QList<SheetJumper> Jumpers;
    QRectF Ring;
};

struct SheetContent
{
    QString CardName;
    QDate Date;
    QImage Photograph;
    QList<SheetBlock> Blocks;
    QString Footer;
};

// The printed jumper sheet: one portrait page with the card's photograph,
// its setting blocks ringed, and each block's value and jumper pictures. The
// one painter routine for the print preview, the printer and the PDF file.
class JumperSheet
{
    Q_DECLARE_TR_FUNCTIONS(JumperSheet)

public:
    explicit JumperSheet(SheetContent content);

    // Draws the page into `page`, in the painter's coordinates.
    void Paint(QPainter &painter, const QRectF &page) const;
    // One page on a printer or PDF writer, inside its margins. False when
    // the device cannot be painted on.
    bool Print(QPagedPaintDevice &device) const;
    // Where Paint puts the jumpers of block `block` in `page`.
    QList<QRectF> JumperBoxes(int block, const QRectF &page) const;
    // The pattern as text: one block a line.
    QString PatternText() const;

private:
    QTransform DesignToPage(const QRectF &page) const;
    QRectF BlockArea(int block) const;
    // The block's words and hints as the lines they wrap to inside it.
    QStringList WordLines(int block) const;
    QStringList HintLines(int block) const;
    qreal JumpersTop(int block) const;
    std::optional<QTransform> JumperPlacement(int block) const;
    void PaintTitle(QPainter &painter) const;
    void PaintPhotograph(QPainter &painter) const;
    void PaintBlock(QPainter &painter, int block) const;
    void PaintLegend(QPainter &painter) const;
    void PaintFillIn(QPainter &painter) const;
    void PaintFooter(QPainter &painter) const;

    SheetContent FContent;
};
