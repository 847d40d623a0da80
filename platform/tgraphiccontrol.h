#pragma once

#include <QWidget>

// A windowless control that the mouse clicks: a left press and a release
// inside it make one Click; the second press of a double click makes none.
class TGraphicControl : public QWidget
{
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TGraphicControl)

    virtual void Click() = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool FPressed = false;
};
