#pragma once

#include "events.h"
#include "jumperpicture.h"
#include "setuptypes.h"
#include "tgraphiccontrol.h"

#include <QColor>
#include <QImage>

/// Pictures one two-pin jumper position of a card: a header with two bare pins
/// (open) or with a shunt over both (closed). A click toggles it. OnClick,
/// OnMouseDown, OnMouseMove and OnMouseUp come from TControl.
class TTwoJumper : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE SetClosed)
    Q_PROPERTY(QColor BaseColor READ BaseColor WRITE SetBaseColor)
    Q_PROPERTY(QColor PinColor READ PinColor WRITE SetPinColor)
    Q_PROPERTY(QColor JumperColor READ JumperColor WRITE SetJumperColor)
    Q_PROPERTY(SetupTypes::TOrientationType Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(SetupTypes::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(ControlTypes::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TSizeConstraints Constraints READ Constraints WRITE SetConstraints)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    explicit TTwoJumper(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TTwoJumper)

    bool Closed() const { return FClosed; }
    void SetClosed(bool closed);
    QColor BaseColor() const { return FBaseColor; }
    void SetBaseColor(const QColor &color);
    QColor PinColor() const { return FPinColor; }
    void SetPinColor(const QColor &color);
    QColor JumperColor() const { return FJumperColor; }
    void SetJumperColor(const QColor &color);
    TOrientationType Orientation() const { return FOrientation; }
    void SetOrientation(TOrientationType orientation);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

    /// Toggles the jumper, lets a radio-panel parent run its radio pass, then
    /// raises OnClick; the mouse calls it for a press and release inside.
    void Click() override;

    /// The finished picture, turned to the orientation.
    const QImage &ShowBitmap() const { return FShowBitmap; }
    /// Draws the picture for what the jumper now shows, unless it has it: a
    /// hidden panel's jumpers drawn ahead, so that showing them only copies.
    void PreparePicture();
    // The colours and border the picture is drawn with.
    JumperPicture::Look Look() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// What the picture is drawn from: while it stays the same, a paint only
    /// copies the picture it has.
    struct PictureInputs
    {
        QSize Size;
        qreal Ratio = 0;
        TOrientationType Orientation = otUp;
        bool Closed = false;
        QColor Base;
        QColor Jumper;
        QColor Pin;
        QColor Background;
        TBorderStyle Border = bsSingle;
        bool operator==(const PictureInputs &) const = default;
    };

    PictureInputs CurrentInputs(qreal ratio) const;
    QImage DrawLying(qreal ratio) const;
    QImage Turned(const QImage &lying) const;
    // A picture another jumper drew from the same inputs, or a new one.
    QImage SharedPicture(const PictureInputs &inputs);
    QColor BackgroundColor() const;
    void NotifyClosedChanged();

    TOrientationType FOrientation = otUp;
    bool FClosed = false;
    QImage FShowBitmap;
    bool FAxisChanged = false;
    bool FWasPainted = false;
    QColor FBaseColor;
    QColor FJumperColor;
    QColor FPinColor;
    TBorderStyle FBorderStyle = bsSingle;
    PictureInputs FDrawnFrom;
};
