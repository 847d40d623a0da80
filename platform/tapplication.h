#pragma once

#include "events.h"
#include "tmessagebox.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

class QTimer;

/// The application object: main form, idle event, message boxes and the standard
/// report of exceptions that escape an event handler.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;
    Q_DISABLE_COPY_MOVE(TApplication)

    static TApplication *Instance();

    QWidget *MainForm() const { return FMainForm; }
    void SetMainForm(QWidget *form) { FMainForm = form; }

    const TIdleEvent &OnIdle() const { return FOnIdle; }
    /// Runs `handler` whenever the event queue has drained, until it is
    /// cleared; not before the main form, once shown, is first on screen.
    void SetOnIdle(TIdleEvent handler);

    /// Every box of the program goes through here.
    static int MessageBox(const QString &text, const QString &caption, unsigned flags);
    static void SetMessageBoxResponder(TMessageBoxResponder responder);
    static TMessageBoxResponder &Responder();

    /// Shows the exception being handled in a warning box; call it from a catch block.
    static void HandleException(QObject *sender);

    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RunIdle();
    void ResumeIdle();
    bool HoldIdleUntilExposed();

    QPointer<QWidget> FMainForm;
    TIdleEvent FOnIdle;
    QTimer *FIdleTimer = nullptr;
};
