#include "helpform.h"

#include "anchors.h"
#include "rtfreader.h"
#include "showfirsthighlightevent.h"
#include "tbutton.h"
#include "windowsystem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

const QByteArray CrLf("\r\n");

} // namespace

THelpForm::THelpForm(QWidget *owner)
    : TForm(owner)
    , HelpRich(new QTextEdit(this))
    , HelpLabel(new QLabel(this))
    , StartButton(new TButton(this))
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Instructions for Settings utility"));
    SetStayOnTop(true);
    CreateControls();
    ArrangeControls();
}

void THelpForm::CreateControls()
{
    HelpLabel->setObjectName(QStringLiteral("HelpLabel"));
    HelpLabel->setText(QStringLiteral("How to use this program"));
    // 12 points at 96 dots per inch.
    HelpLabel->setFont(UiFont(QStringLiteral("Verdana"), 16, QFont::Bold));
    HelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Across the top; the page starts below it at 24.
    HelpLabel->setGeometry(0, 0, width(), std::min(HelpLabel->sizeHint().height(), 24));
    Anchors::Set(HelpLabel, akLeft | akTop | akRight);

    HelpRich->setObjectName(QStringLiteral("HelpRich"));
    HelpRich->setAccessibleName(QStringLiteral("Instructions"));
    HelpRich->setGeometry(0, 24, 305, 73);
    HelpRich->setReadOnly(true);
    HelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpRich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = HelpRich->palette();
    colours.setColor(QPalette::Base, QColor(0xDD, 0xDD, 0xDD));
    HelpRich->setPalette(colours);

    StartButton->setObjectName(QStringLiteral("StartButton"));
    StartButton->SetDefault(true);
    StartButton->SetCancel(true);
    StartButton->setGeometry(0, 105, 173, 25);
    StartButton->setText(QStringLiteral("Start"));
    StartButton->OnClick = Bind(this, &THelpForm::StartButtonClick);
    setTabOrder(StartButton, HelpRich);
}

void THelpForm::ArrangeControls()
{
    SetClientSize(HelpRich->width(), height());
    FitToControls();
    // A margin below the button.
    SetClientSize(width(), height() + 8);
    Anchors::Set(HelpRich, akLeft | akTop | akRight | akBottom);
    StartButton->move((width() - StartButton->width()) / 2, StartButton->y());
    Anchors::Set(StartButton, akBottom);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize scaled = ScaledClientSize(size(), screen->geometry().size());
        SetClientSize(scaled.width(), scaled.height());
    }
}

QSize THelpForm::ScaledClientSize(QSize clientSize, QSize screenSize)
{
    const double factor = std::max(1.0, std::min(screenSize.height() / 450.0, screenSize.width() / 800.0));
    // Halves go to the even neighbour, as the default rounding mode has it.
    return QSize(int(std::nearbyint(clientSize.width() * factor)), int(std::nearbyint(clientSize.height() * factor)));
}

QByteArray THelpForm::InstructionsRtf(const QString &companyName, const QString &cardName, bool series, bool multiPort,
                                      bool cardList)
{
    const QByteArray company = RtfReader::EscapeText(companyName).toLatin1();
    const QByteArray card = RtfReader::EscapeText(cardName).toLatin1();

    QByteArray rtf;
    rtf += R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
           R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
           R"(\viewkind4\uc1\pard\f0\fs32\cf0)"
           + CrLf + R"({\b )";
    rtf += company + " " + card;
    if (series)
        rtf += " Series";
    rtf += R"( Settings Program}\par\par\fs24)" + CrLf;
    rtf += "This program will help you configure the option jumpers and settings associated with this product. "
           R"(You should have the product in-hand when first using this program.\par\par)"
           + CrLf;
    rtf += R"({\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.\par\par)" + CrLf;
    rtf += R"({\cf2\fs24\b Blue circles} are informational only. )"
           R"(They provide information on standard and optional features of the product family.\par\par)"
           + CrLf;
    rtf += R"({\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually )"
           "controlling the hardware device. Run this settings program again once the card is installed. ";
    rtf += R"(Repeat the {\cf1 setup circles} (using the same settings) to configure this program, )"
           R"(then perform the {\cf3 calibration circles}.\par\par)"
           + CrLf;
    rtf += "Mouse over the highlight circles to see configuration or information popups for "
           R"({\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. )"
           "Click a highlight circle to make its popup remain on-screen. ";
    rtf += R"(You can have all or as many of these popups onscreen at the same time as you desire.\par\par)" + CrLf;
    if (multiPort) {
        rtf += R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  )"
               "the configuration options for each port are handled identically; ";
        rtf += "this program only shows the setup once, but you need to perform this setup for each group of "
               R"(options on your device.\par\par)"
               + CrLf;
    }
    if (cardList) {
        rtf += "To see a list of " + card + " cards installed, click \"Display " + card
               + R"( Cards Installed" under the File menu.\par\par)" + CrLf;
    }
    rtf += "}";
    return rtf;
}

void THelpForm::SetDocument(const QByteArray &rtf)
{
    RtfReader::Read(rtf, HelpRich->document());
    // Open at the title, not where loading left the cursor.
    HelpRich->moveCursor(QTextCursor::Start);
}

void THelpForm::PrepareShowing()
{
    if (isVisible())
        return;
    const qreal ratio = devicePixelRatioF();
    // The format of the window's own surface, so the glyphs are cached as it
    // draws them; strip by strip, so the scratch picture stays small.
    constexpr int StripHeight = 32;
    QImage strip(QSize(width(), StripHeight) * ratio, QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio);
    for (int top = 0; top < height(); top += StripHeight)
        render(&strip, QPoint(), QRegion(0, top, width(), StripHeight));
}

void THelpForm::StartButtonClick(QObject *)
{
    hide();
    if (QWidget *board = FirstBoardImage()) {
        TShowFirstHighlightEvent event(0, 0);
        QCoreApplication::sendEvent(board, &event);
    }
}

QWidget *THelpForm::FirstBoardImage() const
{
    QWidget *owner = parentWidget();
    if (!owner)
        return nullptr;
    QWidget *client = ClientArea(owner);
    for (QObject *child : client->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        // By class name, so that the Help window needs no board image code.
        if (control && !control->isWindow() && control->inherits("TBoardImage"))
            return control;
    }
    return nullptr;
}

void THelpForm::showEvent(QShowEvent *event)
{
    TForm::showEvent(event);
    CentreOnOwner();
    // Every opening starts on Start, so Enter and Esc act at once.
    StartButton->setFocus();
}

void THelpForm::CentreOnOwner()
{
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    if (const QScreen *screen = owner->screen()) {
        // Kept on the screen, title bar first.
        const QRect area = screen->availableGeometry();
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    }
    move(frame.topLeft());
}
