/*
 * Builds a window from fixed positions and fills its page with generated RTF. The constructor
 * creates the controls before arranging them, because the fitting reads the geometry they were
 * given. InstructionsRtf does not touch the window: it joins escaped text and control words into
 * bytes, which take effect once passed to SetDocument. Each showing centres the window on its
 * owner and focuses the button, whose click hides the window and sends an event to the first board
 * image in the owner's client area.
 */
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
    setWindowTitle(tr("Instructions for Settings utility"));
    SetStayOnTop(true);
    CreateControls();
    ArrangeControls();
}

void THelpForm::CreateControls()
{
    HelpLabel->setObjectName(QStringLiteral("HelpLabel"));
    HelpLabel->setText(tr("How to use this program"));
    // 12 points at 96 dots per inch.
    HelpLabel->setFont(UiFont(QStringLiteral("Verdana"), 16, QFont::Bold));
    HelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Across the top; the page starts below it at 24.
    HelpLabel->setGeometry(0, 0, width(), std::min(HelpLabel->sizeHint().height(), 24));
    Anchors::Set(HelpLabel, akLeft | akTop | akRight);

    HelpRich->setObjectName(QStringLiteral("HelpRich"));
    HelpRich->setAccessibleName(tr("Instructions"));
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
    StartButton->setText(tr("Start"));
    StartButton->OnClick = Bind(this, &THelpForm::StartButtonClick);
    // The page was created before the button and would come first in the tab order; this puts it
    // after the button.
    setTabOrder(StartButton, HelpRich);
}

void THelpForm::ArrangeControls()
{
    // The client width is taken from the page's 305 pixels, so this has to run before the page is
    // anchored and follows the window instead.
    SetClientSize(HelpRich->width(), height());
    FitToControls();
    // A margin below the button.
    SetClientSize(width(), height() + 8);
    Anchors::Set(HelpRich, akLeft | akTop | akRight | akBottom);
    // In a client 305 pixels wide the 173 pixel button goes to x = 66, (305 - 173) / 2.
    StartButton->move((width() - StartButton->width()) / 2, StartButton->y());
    Anchors::Set(StartButton, akBottom);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize scaled = ScaledClientSize(size(), screen->geometry().size());
        SetClientSize(scaled.width(), scaled.height());
    }
}

QSize THelpForm::ScaledClientSize(QSize clientSize, QSize screenSize)
{
    // The smaller ratio decides, so the growth suits both directions. On a 1280 x 1024 screen the
    // ratios are 2.28 down and 1.6 across, so a width of 305 becomes 488; on 640 x 400 both are
    // below 1 and the size stays.
    const double factor = std::max(1.0, std::min(screenSize.height() / 450.0, screenSize.width() / 800.0));
    // Halves go to the even neighbour, as the default rounding mode has it.
    return QSize(int(std::nearbyint(clientSize.width() * factor)), int(std::nearbyint(clientSize.height() * factor)));
}

QByteArray THelpForm::InstructionsRtf(const QString &companyName, const QString &cardName, bool series, bool multiPort,
                                      bool cardList)
{
    QByteArray rtf;
    // Colours are addressed by their position in the table: \cf0 is dark grey, \cf1 yellow, \cf2
    // blue and \cf3 red, so reordering the entries recolours the groups below. \fs counts half
    // points: \fs32 is 16 points.
    rtf += R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
           R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
           R"(\viewkind4\uc1\pard\f0\fs32\cf0)"
           + CrLf;
    const QString title = series ? tr("%1 %2 Series Settings Program") : tr("%1 %2 Settings Program");
    // Both names go in with one arg call, so a company name that contains "%2" is not itself
    // filled in.
    rtf += RtfGroup(R"(\b)", title.arg(companyName, cardName)) + R"(\par\par\fs24)" + CrLf;
    rtf += RtfParagraph(tr("This program will help you configure the option jumpers and settings associated with "
                           "this product. You should have the product in-hand when first using this program."));
    rtf += RtfParagraph(tr("%1 provide information on configuring jumpers and switches."),
                        {RtfGroup(R"(\cf1\fs24\b)", tr("Yellow circles"))});
    rtf += RtfParagraph(tr("%1 are informational only. They provide information on standard and optional features "
                           "of the product family."),
                        {RtfGroup(R"(\cf2\fs24\b)", tr("Blue circles"))});
    rtf += RtfParagraph(tr("%1 handle calibration and types of configuration that require actually controlling the "
                           "hardware device. Run this settings program again once the card is installed. Repeat the "
                           "%2 (using the same settings) to configure this program, then perform the %3."),
                        {RtfGroup(R"(\cf3\fs24\b)", tr("Red circles")), RtfGroup(R"(\cf1)", tr("setup circles")),
                         RtfGroup(R"(\cf3)", tr("calibration circles"))});
    rtf += RtfParagraph(tr("Mouse over the highlight circles to see configuration or information popups for %1, %2, "
                           "and %3. Click a highlight circle to make its popup remain on-screen. You can have all or "
                           "as many of these popups onscreen at the same time as you desire."),
                        {RtfGroup(R"(\cf1)", tr("setup")), RtfGroup(R"(\cf2)", tr("features")),
                         RtfGroup(R"(\cf3)", tr("calibration"))});
    if (multiPort) {
        // The dash is passed as a bare control word, since RtfGroup would escape it into visible
        // text. Its trailing space ends the word and is not shown.
        rtf += RtfParagraph(tr("%1 Make sure to set the jumpers for each option group %2 the configuration options "
                               "for each port are handled identically; this program only shows the setup once, but "
                               "you need to perform this setup for each group of options on your device."),
                            {RtfGroup(R"(\fs32\b)", tr("Note:")), QByteArrayLiteral(R"(\emdash )")});
    }
    if (cardList) {
        rtf += RtfParagraph(
            tr("To see a list of %1 cards installed, click \"Display %1 Cards Installed\" under the File menu.")
                .arg(cardName));
    }
    rtf += "}";
    return rtf;
}

QByteArray THelpForm::RtfGroup(const QByteArray &controlWords, const QString &text)
{
    // The space ends the last control word, and the braces confine the formatting to this text:
    // \cf1 with "setup" gives {\cf1 setup}. Latin-1 cannot hold every character, so others must
    // already be escaped when toLatin1 runs.
    return "{" + controlWords + " " + RtfReader::EscapeText(text).toLatin1() + "}";
}

QByteArray THelpForm::RtfParagraph(const QString &text, const QList<QByteArray> &groups)
{
    // Escaped before the groups go in: their control words must stay as they are.
    QByteArray rtf = RtfReader::EscapeText(text).toLatin1();
    // Counts down so that "%1" cannot match the start of "%10" when a paragraph has ten or more
    // groups.
    for (qsizetype i = groups.size(); i > 0; --i)
        rtf.replace("%" + QByteArray::number(i), groups.at(i - 1));
    return rtf + R"(\par\par)" + CrLf;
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
    // Sized in device pixels: at a ratio of 1.5 a strip is 48 pixels high. Setting the same ratio
    // on the image lets the rendering go on in window coordinates.
    QImage strip(QSize(width(), StripHeight) * ratio, QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio);
    // Each band is drawn at the image's top left corner, so one strip serves the whole height.
    for (int top = 0; top < height(); top += StripHeight)
        render(&strip, QPoint(), QRegion(0, top, width(), StripHeight));
}

void THelpForm::StartButtonClick(QObject *)
{
    hide();
    if (QWidget *board = FirstBoardImage()) {
        // The event can live on the stack because sendEvent delivers it before returning.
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
    // Looks at direct children and takes the first match in their order. Windows are passed over,
    // as an owned window is also in the child list.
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
        // QRect's right edge is inclusive, hence the + 1: in an area from 0 to 1919 a frame 400
        // wide may start at 1520 at most. The outer max wins when the frame is wider than the
        // area, keeping its left edge in view.
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    }
    move(frame.topLeft());
}
