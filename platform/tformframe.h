#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QToolButton;
class TForm;

/// The frame of a form shown inside its owner's main window, where the window
/// system will not let the program place a top-level window: a caption bar
/// with a close box, a border to size it by, dragged by its caption, kept
/// inside the main window and above its content.
class TFormFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Border = 4;
    static constexpr int CaptionHeight = 19;

    TFormFrame(TForm *form, QWidget *mainWindow);
    Q_DISABLE_COPY_MOVE(TFormFrame)

    /// What the frame adds to the form's size.
    static QSize Extra() { return {2 * Border, 2 * Border + CaptionHeight}; }

    /// Places the frame's top left at `topLeft` of the main window, kept inside it.
    void Place(QPoint topLeft);
    void SetActive(bool active);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect CaptionRect() const;
    Qt::Edges EdgesAt(QPoint point) const;
    void FitToForm();
    void ResizeBy(QPoint delta);

    QPointer<TForm> FForm;
    QToolButton *FCloseBox;
    bool FActive = false;
    QPoint FWanted;
    QPoint FPressedAt;
    QRect FPressedGeometry;
    Qt::Edges FDragged;
    bool FMoving = false;
};
