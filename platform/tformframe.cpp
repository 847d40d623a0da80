/*
 * Reparents a form into a frame widget and keeps the two in step. Sizing goes through the form: a
 * border drag resizes the form, its resize event comes back through the event filter, and the
 * frame then fits itself around the form and clamps its place. Caption drags and main window
 * resizes go straight to the clamping. A press records the starting state that later moves measure
 * from.
 */
#include "tformframe.h"

#include "tform.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

TFormFrame::TFormFrame(TForm *form, QWidget *mainWindow)
    : QWidget(mainWindow)
    , FForm(form)
    , FCloseBox(new QToolButton(this))
{
    setObjectName(QStringLiteral("FormFrame"));
    setAutoFillBackground(true);
    // For the sizing pointer shapes over the border.
    setMouseTracking(true);
    // Explicitly hidden, so showing the main window does not show the frame; the form's setVisible
    // does that.
    hide();
    form->setParent(this, Qt::Widget);
    form->move(Border, Border + CaptionHeight);
    form->installEventFilter(this);
    mainWindow->installEventFilter(this);

    FCloseBox->setObjectName(QStringLiteral("CloseBox"));
    FCloseBox->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    FCloseBox->setAutoRaise(true);
    FCloseBox->setFocusPolicy(Qt::NoFocus);
    FCloseBox->setAccessibleName(tr("Close"));
    connect(FCloseBox, &QToolButton::clicked, this, [this] {
        if (FForm)
            FForm->close();
    });
    // The first fit is made by hand; later ones follow the form's resize events.
    FitToForm();
}

void TFormFrame::Place(QPoint topLeft)
{
    // Kept unclamped, so the frame can return when there is room: a 300 wide frame wanted at 600
    // sits at 500 in an 800 wide main window, and at 600 once that grows to 1000.
    FWanted = topLeft;
    const QWidget *main = parentWidget();
    // The main window stands for the screen: kept inside it, top left first.
    const int left = std::max(0, std::min(topLeft.x(), main->width() - width()));
    const int top = std::max(0, std::min(topLeft.y(), main->height() - height()));
    move(left, top);
}

void TFormFrame::SetActive(bool active)
{
    if (active == FActive)
        return;
    FActive = active;
    update(CaptionRect());
}

QRect TFormFrame::CaptionRect() const
{
    return {Border, Border, width() - 2 * Border, CaptionHeight};
}

Qt::Edges TFormFrame::EdgesAt(QPoint point) const
{
    // Only the right and bottom borders size the form; their shared corner gives both edges.
    Qt::Edges edges;
    if (point.x() >= width() - Border)
        edges |= Qt::RightEdge;
    if (point.y() >= height() - Border)
        edges |= Qt::BottomEdge;
    return edges;
}

void TFormFrame::FitToForm()
{
    if (!FForm)
        return;
    resize(FForm->size() + Extra());
    // The box is 17 pixels square, which leaves one pixel of caption above, below and to its
    // right.
    const int box = CaptionHeight - 2;
    FCloseBox->setGeometry(width() - Border - box - 1, Border + 1, box, box);
    Place(FWanted);
}

void TFormFrame::ResizeBy(QPoint delta)
{
    if (!FForm)
        return;
    // Starts from the size at the press, because delta is the whole distance since then and not
    // one step.
    QSize size = FPressedGeometry.size() - Extra();
    if (FDragged & Qt::RightEdge)
        size.rwidth() += delta.x();
    if (FDragged & Qt::BottomEdge)
        size.rheight() += delta.y();
    // With the frame at 100, 50 in an 800 by 600 main window, the form may grow to 692 by 523. The
    // minimum size is applied last, so it wins over the room.
    const QSize room = parentWidget()->size() - QSize(x(), y()) - Extra();
    size = size.boundedTo(room).expandedTo(FForm->minimumSize());
    FForm->SetClientSize(size.width(), size.height());
}

void TFormFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette colours = palette();
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect caption = CaptionRect();
    // The active colour group is used in both cases, so that the caption shows FActive and not the
    // main window's activation.
    painter.fillRect(caption, colours.color(QPalette::Active, FActive ? QPalette::Highlight : QPalette::Mid));
    painter.setPen(colours.color(QPalette::Active, FActive ? QPalette::HighlightedText : QPalette::WindowText));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QRect text = caption.adjusted(4, 0, -(FCloseBox->width() + 4), 0);
    const QString title = FForm ? FForm->windowTitle() : QString();
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, text.width()));
}

void TFormFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !FForm)
        return;
    FForm->BringToFront();
    // Measured in the parent's coordinates, as the frame's own move along with it during a drag.
    FPressedAt = mapToParent(event->position().toPoint());
    FPressedGeometry = geometry();
    FDragged = EdgesAt(event->position().toPoint());
    FMoving = !FDragged && CaptionRect().contains(event->position().toPoint());
}

void TFormFrame::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint delta = mapToParent(event->position().toPoint()) - FPressedAt;
    if (FMoving) {
        Place(FPressedGeometry.topLeft() + delta);
    } else if (FDragged) {
        ResizeBy(delta);
    } else {
        const Qt::Edges edges = EdgesAt(event->position().toPoint());
        setCursor(edges == (Qt::RightEdge | Qt::BottomEdge) ? Qt::SizeFDiagCursor
                  : edges & Qt::RightEdge                   ? Qt::SizeHorCursor
                  : edges & Qt::BottomEdge                  ? Qt::SizeVerCursor
                                                            : Qt::ArrowCursor);
    }
}

void TFormFrame::mouseReleaseEvent(QMouseEvent *)
{
    FMoving = false;
    FDragged = {};
}

void TFormFrame::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // The frame is part of the form: leaving it is leaving the form.
    if (FForm) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(FForm, &leave);
    }
}

bool TFormFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FForm && event->type() == QEvent::Resize)
        FitToForm();
    else if (watched == FForm && event->type() == QEvent::WindowTitleChange)
        update(CaptionRect());
    else if (watched == parentWidget() && event->type() == QEvent::Resize)
        Place(FWanted);
    return QWidget::eventFilter(watched, event);
}
