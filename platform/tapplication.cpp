/*
 * Runs the program's idle handler, its message boxes and its reports of escaped exceptions. The
 * idle handler hangs on a zero-interval timer: RunIdle calls it or, while the visible main form is
 * not yet exposed, stops the timer and leaves it to eventFilter to queue ResumeIdle on the expose
 * event. MessageBox packs its arguments into a request for the replaceable responder, which starts
 * out as ShowRealBox. Exceptions caught in notify and RunIdle end in HandleException, so their
 * reports take the same path.
 */
#include "tapplication.h"

#include "windowsystem.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <exception>

using namespace MessageBoxFlags;

namespace {

// The icon is one value within the masked field, so the whole field is compared, not single bits.
QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSpec
{
    QString Text;
    int Answer;
    QMessageBox::ButtonRole Role;
};

// ShowRealBox relies on the order: index 1 is what MB_DEFBUTTON2 selects and the last entry is
// what Esc answers, so Esc in a Yes/No box gives IDNO.
QList<ButtonSpec> ButtonsOf(unsigned flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{TApplication::tr("OK"), IDOK, QMessageBox::AcceptRole},
                {TApplication::tr("Cancel"), IDCANCEL, QMessageBox::RejectRole}};
    case MB_YESNO:
        return {{TApplication::tr("&Yes"), IDYES, QMessageBox::YesRole},
                {TApplication::tr("&No"), IDNO, QMessageBox::NoRole}};
    case MB_RETRYCANCEL:
        return {{TApplication::tr("&Retry"), IDRETRY, QMessageBox::AcceptRole},
                {TApplication::tr("Cancel"), IDCANCEL, QMessageBox::RejectRole}};
    default: return {{TApplication::tr("OK"), IDOK, QMessageBox::AcceptRole}};
    }
}

int ShowRealBox(const TMessageBoxRequest &request)
{
    QMessageBox box(IconOf(request.Flags), request.Caption, request.Text);
    if (request.Flags & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const QList<ButtonSpec> specs = ButtonsOf(request.Flags);
    QList<QPushButton *> buttons;
    for (const ButtonSpec &spec : specs)
        buttons.append(box.addButton(spec.Text, spec.Role));
    // MB_YESNO with MB_DEFBUTTON2 gives index 1, the No button; a box with only OK stays at 0,
    // which keeps the index inside the list.
    const int defaultIndex = (request.Flags & MB_DEFBUTTON2) && specs.size() > 1 ? 1 : 0;
    box.setDefaultButton(buttons[defaultIndex]);
    // Esc and the close box give Cancel where there is one, else the only answer.
    box.setEscapeButton(buttons.size() > 1 ? buttons.last() : buttons.first());
    if (request.Flags & MB_SETFOREGROUND) {
        // Raising and activating need a window that is already shown, so show() comes before
        // exec() here.
        box.show();
        box.raise();
        box.activateWindow();
    }
    box.exec();
    const int index = buttons.indexOf(static_cast<QPushButton *>(box.clickedButton()));
    return index >= 0 ? specs[index].Answer : (specs.size() > 1 ? IDCANCEL : IDOK);
}

// Rethrows the exception in flight to learn its type, so it must run inside a catch block: a bare
// throw with no active exception terminates the program.
QString CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return TApplication::tr("Unknown exception.");
    }
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Before the first window asks for a face.
    RegisterLayoutFaces();
}

TApplication::~TApplication() = default;

TApplication *TApplication::Instance()
{
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

void TApplication::SetOnIdle(TIdleEvent handler)
{
    FOnIdle = std::move(handler);
    if (!FIdleTimer) {
        // A zero-time timer fires once the queue has no other work.
        FIdleTimer = new QTimer(this);
        FIdleTimer->setInterval(0);
        connect(FIdleTimer, &QTimer::timeout, this, &TApplication::RunIdle);
    }
    if (FOnIdle)
        FIdleTimer->start();
    else
        FIdleTimer->stop();
}

void TApplication::RunIdle()
{
    if (!FOnIdle) {
        FIdleTimer->stop();
        return;
    }
    if (HoldIdleUntilExposed())
        return;
    bool done = true;
    // A copy: the handler may replace or clear itself.
    const TIdleEvent handler = FOnIdle;
    try {
        handler(this, done);
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::ResumeIdle()
{
    if (!FOnIdle)
        return;
    // The timer starts before the pass because RunIdle may stop it again, to wait for exposure or
    // because the handler clears itself; starting it afterwards would undo that stop.
    FIdleTimer->start();
    RunIdle();
}

bool TApplication::HoldIdleUntilExposed()
{
    // Under X the queue drains before the main form is exposed: an idle pass
    // then would hold back its first paint.
    QWindow *window = FMainForm && FMainForm->isVisible() ? FMainForm->windowHandle() : nullptr;
    if (!window || window->isExposed())
        return false;
    FIdleTimer->stop();
    // With the timer stopped, the expose event seen by this filter brings the idle passes back.
    // Installing the same filter again on one window does not double it.
    window->installEventFilter(this);
    return true;
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        // Posted, so the pass follows this first frame at once: a zero
        // timer waited behind the frame's follow-up work (the menus'
        // updates, activation, a second expose's repaint).
        QMetaObject::invokeMethod(this, &TApplication::ResumeIdle, Qt::QueuedConnection);
    }
    return QApplication::eventFilter(watched, event);
}

TMessageBoxResponder &TApplication::Responder()
{
    static TMessageBoxResponder responder = ShowRealBox;
    return responder;
}

// An empty responder restores the real box, so Responder() stays callable.
void TApplication::SetMessageBoxResponder(TMessageBoxResponder responder)
{
    Responder() = responder ? std::move(responder) : TMessageBoxResponder(ShowRealBox);
}

int TApplication::MessageBox(const QString &text, const QString &caption, unsigned flags)
{
    return Responder()(TMessageBoxRequest{text, caption, flags});
}

void TApplication::HandleException(QObject *sender)
{
    Q_UNUSED(sender);
    const QString caption = QCoreApplication::applicationName();
    MessageBox(CurrentExceptionMessage(), caption, MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The exception ends here, so the event loop carries on once the report is closed.
        HandleException(receiver);
        return true;
    }
}
