// Hover to popup: from a marker's mouse-enter to its popup on screen, at the
// first showing (which builds the popup) and at later ones, against a tool
// window with the same kinds of children built directly with Qt widgets.
// Prints "name milliseconds" lines per sample, wall time and the thread's
// processor time ("name_cpu"); the two sides alternate.
#include "boardhighlight.h"
#include "popupform.h"
#include "radiopanel.h"
#include "settle.h"
#include "tapplication.h"
#include "template.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

// Nanoseconds of processor time this thread has used: on a machine shared with
// others, wall time also counts the time the thread waited for a core.
qint64 ThreadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Showing
{
    double WallMs = -1;
    double CpuMs = -1;
};

// Times from an action to the window on screen: its Expose event handled.
class ExposeClock : public QObject
{
public:
    // The window is asked for at each event: a popup has none before it is built.
    Showing Measure(const std::function<void()> &action, std::function<QWidget *()> window)
    {
        FWindow = std::move(window);
        FExposed = false;
        qApp->installEventFilter(this);
        FCpuStart = ThreadCpuNanoseconds();
        FClock.start();
        action();
        while (!FExposed && FClock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
        qApp->removeEventFilter(this);
        if (!FExposed)
            return {};
        return {double(FExposedAt) / 1e6, double(FCpuExposedAt - FCpuStart) / 1e6};
    }

    // Handles the expose itself, so the moment taken is after the window has
    // painted its content, not before.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (FExposed || event->type() != QEvent::Expose)
            return false;
        const QWidget *window = FWindow();
        if (!window || window->windowHandle() != watched || !window->windowHandle()->isExposed())
            return false;
        watched->event(event);
        FExposed = true;
        FExposedAt = FClock.nsecsElapsed();
        FCpuExposedAt = ThreadCpuNanoseconds();
        return true;
    }

private:
    std::function<QWidget *()> FWindow;
    bool FExposed = false;
    qint64 FExposedAt = 0;
    qint64 FCpuStart = 0;
    qint64 FCpuExposedAt = 0;
    QElapsedTimer FClock;
};

Showing TimeShowing(const std::function<void()> &action, std::function<QWidget *()> window)
{
    ExposeClock clock;
    return clock.Measure(action, std::move(window));
}


void Report(const char *name, const Showing &showing)
{
    std::printf("%s %.4f\n%s_cpu %.4f\n", name, showing.WallMs, name, showing.CpuMs);
    std::fflush(stdout);
}

// What the program's popup holds, so that the baseline holds as much.
int PanelChildren = 0;
QStringList MemoLines;

void RunProgramSide(int laterShowings)
{
    auto form = std::make_unique<TMainForm>();
    MainForm = form.get();
    TApplication::Instance()->SetMainForm(form.get());
    // The Help window would come up in the middle of the measurement.
    TApplication::Instance()->SetOnIdle(nullptr);
    form->show();
    TBoardHighlight *marker = form->IRQBoardHighlight;
    Settle([&] { return form->windowHandle()->isExposed() && marker->BitmapsReady(); });
    PanelChildren = int(form->IRQPanel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size());
    MemoLines = form->IRQPanel->Lines();

    Report("popup_first_app", TimeShowing([&] { marker->MouseEnter(0); }, [&] { return marker->Popup(); }));
    for (int i = 0; i < laterShowings; ++i) {
        marker->Popup()->close();
        Settle([&] { return marker->Popup()->isHidden() && !marker->Lit(); });
        Report("popup_later_app", TimeShowing([&] { marker->MouseEnter(0); }, [&] { return marker->Popup(); }));
    }
    MainForm = nullptr;
    TApplication::Instance()->SetMainForm(nullptr);
}

// A panel like the settings panels: jumper-like check boxes, their labels and a combo box.
QWidget *BuildBaselinePanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setGeometry(0, 0, 218, 135);
    auto *combo = new QComboBox(panel);
    combo->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")});
    combo->setGeometry(57, 88, 105, 21);
    for (int i = 1; i < PanelChildren; ++i) {
        QWidget *child = i % 2 ? static_cast<QWidget *>(new QCheckBox(panel))
                               : static_cast<QWidget *>(new QLabel(QString::number(i), panel));
        child->setGeometry(8 + 9 * i, i % 2 ? 24 : 60, 18, 34);
    }
    return panel;
}

QWidget *BuildBaselineWindow(QWidget *owner)
{
    auto *window = new QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint);
    window->setWindowTitle(QStringLiteral("IRQ Level"));
    window->resize(218, 135 + 58 + 51);
    window->move(100, 100);
    BuildBaselinePanel(window);
    auto *status = new QStatusBar(window);
    status->setSizeGripEnabled(false);
    status->setGeometry(0, 225, 218, 19);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(QStringLiteral("Button"), window);
        button->setGeometry(6 + 76 * i, 200, 58, 25);
    }
    auto *memo = new QPlainTextEdit(window);
    memo->setReadOnly(true);
    memo->setGeometry(6, 136, 206, 58);
    memo->setPlainText(MemoLines.join(u'\n'));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void RunBaselineSide(int laterShowings)
{
    auto owner = std::make_unique<QWidget>();
    owner->resize(879, 635);
    owner->show();
    Settle([&] { return owner->windowHandle() && owner->windowHandle()->isExposed(); });

    QWidget *window = nullptr;
    Report("popup_first_baseline", TimeShowing([&] { window = BuildBaselineWindow(owner.get()); }, [&] { return window; }));
    for (int i = 0; i < laterShowings; ++i) {
        window->close();
        Settle([&] { return window->isHidden(); });
        Report("popup_later_baseline", TimeShowing([&] { window->show(); window->raise(); }, [&] { return window; }));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    const int laterShowings = 3;
    for (int round = 0; round < rounds; ++round) {
        // The program's side goes first in round 0: it tells the baseline what its popup holds.
        if (round % 2 == 0) {
            RunProgramSide(laterShowings);
            RunBaselineSide(laterShowings);
        } else {
            RunBaselineSide(laterShowings);
            RunProgramSide(laterShowings);
        }
    }
    return 0;
}
