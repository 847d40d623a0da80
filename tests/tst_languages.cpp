/*
 * Checks that the program speaks the language its environment asks for, in its windows, its
 * command line output and its PDF sheet. The translators installed on the application at the start
 * are shared by the tests that follow, and one test takes them out for a while and puts them back.
 * The window tests open the main form with its popups, walk the object tree or measure each
 * control, and compare what they find. The command line tests start the program as a separate
 * process and compare its output with translations looked up in this process, so both have to
 * settle on the same language.
 */
#include "boardhighlight.h"
#include "commandline.h"
#include "helpform.h"
#include "jumpersheet.h"
#include "languages.h"
#include "mainformfixture.h"
#include "popupform.h"
#include "setupaccessibility.h"
#include "setupsupporter.h"
#include "techform.h"
#include "programrun.h"
#include "testmain.h"
#include "tstatusbar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>

// Runs once a language: SETUP_TEST_LANGUAGE names the one the environment
// (LANGUAGE, LC_MESSAGES, ...) asks for, "en" where it asks for English or C.
namespace {

QString ExpectedLanguage()
{
    // The fallback applies when the variable is unset. A variable that is set but empty gives an
    // empty string, which does not count as English.
    return qEnvironmentVariable("SETUP_TEST_LANGUAGE", QStringLiteral("en"));
}

bool English()
{
    return ExpectedLanguage() == QLatin1String("en");
}

QList<QTranslator *> InstalledTranslators()
{
    // The search goes through the application's child objects, so it finds translators by their
    // parent and not by whether they are in use. A translator taken out with removeTranslator
    // still appears here.
    return QCoreApplication::instance()->findChildren<QTranslator *>();
}

// One visible text of a window: where it sits and what it says.
struct Text
{
    // The path from the main form, built from object names and child positions, with an ending
    // such as ":title" for a widget's property. It lets a text in one language be paired with the
    // same text in the other.
    QString Where;
    QString Value;
};

void AddText(QList<Text> &texts, const QString &where, const QString &value)
{
    // Blank texts are left out. A translation that is blank where the English is not therefore
    // makes the two lists differ in length.
    if (!value.trimmed().isEmpty())
        texts.append({where, value});
}

// Every text a user sees or a screen reader speaks, in tree order.
void CollectTexts(const QObject *object, const QString &path, QList<Text> &texts)
{
    // The casts below are separate tests, not a chain, because one object can give several texts:
    // a button adds its tool tip and spoken name here and its caption further down.
    if (const auto *widget = qobject_cast<const QWidget *>(object)) {
        if (widget->isWindow())
            AddText(texts, path + QStringLiteral(":title"), widget->windowTitle());
        AddText(texts, path + QStringLiteral(":name"), widget->accessibleName());
        AddText(texts, path + QStringLiteral(":description"), widget->accessibleDescription());
        AddText(texts, path + QStringLiteral(":tip"), widget->toolTip());
        // What a screen reader is told, the components' own accessible kinds included.
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget))) {
            AddText(texts, path + QStringLiteral(":spoken-name"), accessible->text(QAccessible::Name));
            AddText(texts, path + QStringLiteral(":spoken-description"), accessible->text(QAccessible::Description));
        }
    }
    if (const auto *label = qobject_cast<const QLabel *>(object))
        AddText(texts, path, label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(object))
        AddText(texts, path, button->text());
    if (const auto *box = qobject_cast<const QComboBox *>(object)) {
        // Every entry of the list is taken, not just the current one, since the user sees them all
        // on opening the box.
        for (int i = 0; i < box->count(); ++i)
            AddText(texts, path + QStringLiteral(":item%1").arg(i), box->itemText(i));
    }
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(object))
        AddText(texts, path, memo->toPlainText());
    if (const auto *rich = qobject_cast<const QTextEdit *>(object))
        AddText(texts, path, rich->toPlainText());
    if (const auto *bar = qobject_cast<const QStatusBar *>(object))
        AddText(texts, path, bar->currentMessage());
    // Actions are not widgets, so they skip the block above and give their text alone.
    if (const auto *action = qobject_cast<const QAction *>(object); action && !action->isSeparator())
        AddText(texts, path, action->text());
    const QObjectList children = object->children();
    for (int i = 0; i < children.size(); ++i) {
        // The position is part of the path because siblings may share a name or have none. An
        // unnamed label that is the fifth child of the form becomes "MainForm/QLabel#4".
        const QObject *child = children.at(i);
        const QString name =
            child->objectName().isEmpty() ? QString::fromLatin1(child->metaObject()->className()) : child->objectName();
        CollectTexts(child, path + QLatin1Char('/') + name + QLatin1Char('#') + QString::number(i), texts);
    }
}

// The window with every popup built and open, an address typed that the card
// cannot take (so the feedback label speaks) and a filter ticked.
bool OpenEverything(TMainForm &form)
{
    // Both forms must exist before going on, because they are shown through their pointers below.
    if (!StartMainForm(form, [&] { return form.SetSup->HelpForm() && form.SetSup->TechForm(); }))
        return false;
    // The popups are opened before the address is typed, so that the popup whose status text is
    // awaited at the end is already there.
    for (TBoardHighlight *highlight : form.findChildren<TBoardHighlight *>())
        highlight->ShowPopup();
    form.TypeBaseAddress(QStringLiteral("2A1"));
    form.TickFilter(3);
    form.SetSup->HelpForm()->show();
    form.SetSup->TechForm()->show();
    // The message may come later than the typing, so this polls for it. The popup pointer is
    // tested on each pass, and running out of time gives false instead of a null access.
    return QTest::qWaitFor([&] {
        const auto *status = form.BaseBoardHighlight->Popup() ? form.BaseBoardHighlight->Popup()->PopupStatus : nullptr;
        return status && !status->currentMessage().isEmpty();
    });
}

// Builds a fresh form on each call, so the texts are in whatever language is installed at that
// moment. If the window did not open, the list is empty and the caller's size check fails. The
// texts are copied strings and outlive the form.
QList<Text> TextsOfOpenWindow()
{
    TMainForm form;
    const bool opened = OpenEverything(form);
    QList<Text> texts;
    if (opened)
        CollectTexts(&form, QStringLiteral("MainForm"), texts);
    ForgetMainForm();
    return texts;
}

// Words that the language writes as English does: names, abbreviations and
// the few words both share.
bool SameInBoth(const QString &word)
{
    // The comparison is case-sensitive and takes whole runs of letters: "hex" passes but "Hex"
    // does not. The single letters cover what is left of codes once the digits are gone, as "A" in
    // "2A0" and "F" in "F3".
    static const QStringList everywhere{"IRQ", "DQ",  "RL",  "QUENLOR", "PDF", "COM",
                                        "LPT", "IDE", "hex", "OK",      "A",   "F"};
    static const QHash<QString, QStringList> shared{{"de", {"Filter", "Start", "Interrupt"}}, {"fr", {"Options"}}};
    // A language without an entry in the table gets an empty list, so just the words common to all
    // languages are excused.
    return everywhere.contains(word) || shared.value(ExpectedLanguage()).contains(word);
}

bool HasEnglishWords(const QString &text)
{
    static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
    // The ampersand goes first, or "E&xit" would be read as the two words "E" and "xit". "IRQ 5"
    // holds one excused word and gives false; "&File" gives "File" and so true.
    for (const QRegularExpressionMatch &match : words.globalMatch(QString(text).remove(QLatin1Char('&')))) {
        if (!SameInBoth(match.captured()))
            return true;
    }
    return false;
}

QString WithoutAccelerator(const QString &text)
{
    // A doubled ampersand is drawn as a real one and has to survive, so it is parked as a control
    // character while the single ones are removed. "Save && E&xit" becomes "Save & Exit".
    return QString(text)
        .replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The widest line of a text in a widget's font.
int TextWidth(const QWidget *widget, const QString &text)
{
    int widest = 0;
    // Accelerator marks take no width when drawn, so they are removed before measuring.
    for (const QString &line : WithoutAccelerator(text).split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Where each control draws its text, as its style lays it out.
int RoomForText(const QWidget *widget)
{
    // The caller must pass a check box, push button, combo box or label. Anything else reaches the
    // label code at the end with a null pointer.
    if (const auto *check = qobject_cast<const QCheckBox *>(widget)) {
        QStyleOptionButton option;
        // The option takes over the widget's size, state and font metrics, which is what the style
        // needs to work out the rectangle.
        option.initFrom(check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    }
    const auto *label = qobject_cast<const QLabel *>(widget);
    // The margin lies on both sides and counts twice, the indent on one side and counts once. An
    // indent of -1 means that Qt chooses it and is taken as 0: contents 100 wide with margin 2 and
    // indent -1 leave 96.
    return label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
}

// Every single-line text of the window's visible controls that is wider
// than the room its control gives it.
QStringList ClippedTexts(const QWidget *window)
{
    QStringList clipped;
    auto check = [&](const QWidget *widget, const QString &text) {
        // A text exactly as wide as its room fits; one pixel more is reported.
        const int width = TextWidth(widget, text);
        const int room = RoomForText(widget);
        if (width > room)
            clipped << QStringLiteral("%1 \"%2\": %3 px in %4").arg(widget->objectName(), text).arg(width).arg(room);
    };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // Visibility is asked relative to the window, so controls on hidden parts are passed over.
        // Without a width there is no room to measure.
        if (!widget->isVisibleTo(window) || widget->width() <= 0)
            continue;
        // Labels that wrap are left out, because a long text there goes onto another line. A menu
        // bar is judged as a whole further down, by the width it asks for against the width it
        // has.
        if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->wordWrap())
            check(label, label->text());
        else if (const auto *button = qobject_cast<const QCheckBox *>(widget))
            check(button, button->text());
        else if (const auto *button = qobject_cast<const QPushButton *>(widget))
            check(button, button->text());
        else if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
            // Any entry may become the chosen one, so each must fit the edit field, whichever is
            // shown now.
            for (int i = 0; i < box->count(); ++i)
                check(box, box->itemText(i));
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget);
                   bar && bar->sizeHint().width() > bar->width())
            clipped << QStringLiteral("menu bar: %1 px in %2").arg(bar->sizeHint().width()).arg(bar->width());
    }
    return clipped;
}

// The program with the test's own language settings.
ProgramRun RunProgram(const QStringList &arguments)
{
    // The rest of the environment is passed on, so the child sees the same language variables as
    // this process. The display variables are removed because the calls made here have to work
    // without a window system.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    return RunToEnd(process, arguments);
}

} // namespace

// Qt Test runs the slots in the order declared, with initTestCase first. A slot whose name ends in
// _data supplies the rows for the test of the same name.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void choosesShippedLanguage_data();
    void choosesShippedLanguage();
    void loadsOnlyForAShippedLanguage();
    void everyWindowTranslated();
    void nothingClipped();
    void longHintEndsInEllipsis_data();
    void longHintEndsInEllipsis();
    void commandLineSpeaksTheLanguage();
    void sheetSpeaksTheLanguage();
};

void TestLanguages::initTestCase()
{
    InstallSetupAccessibility();
    // Done once for the whole run. The later tests rely on the translators staying installed.
    Languages::Install();
}

void TestLanguages::choosesShippedLanguage_data()
{
    // An empty result stands for the program's own English, for which no translation is chosen.
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German with a region") << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("locale name") << QStringList{"fr_CA.UTF-8"} << "fr";
    // English counts as a match and ends the search, so German in second place is not taken.
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("POSIX locale") << QStringList{"POSIX"} << "";
    // Italian has no translation and is passed over, and the search goes on to the next
    // preference.
    QTest::newRow("unshipped, then French") << QStringList{"it-IT", "fr-FR"} << "fr";
    QTest::newRow("nothing shipped") << QStringList{"pt-BR", "ja"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestLanguages::choosesShippedLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    // The preferences are handed in, so these rows give the same result whatever language the run
    // itself asks for.
    QCOMPARE(Languages::Chosen(preferred), chosen);
}

void TestLanguages::loadsOnlyForAShippedLanguage()
{
    if (English()) {
        // Nothing is looked up or kept for the program's own language.
        QVERIFY(InstalledTranslators().isEmpty());
        QCOMPARE(TMainForm::tr("&File"), QStringLiteral("&File"));
        return;
    }
    // The first translator is the one whose language is compared, so the order in which the two
    // become children of the application matters.
    QCOMPARE(InstalledTranslators().size(), 2);
    QCOMPARE(InstalledTranslators().constFirst()->language(), ExpectedLanguage());
    // Asking for a difference from the source text is enough to show that a translation was found,
    // and keeps this test free of the words of each language.
    QVERIFY(TMainForm::tr("&File") != QLatin1String("&File"));
    // Qt's own dialogs speak it too.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
}

void TestLanguages::everyWindowTranslated()
{
    if (English())
        QSKIP("The texts are the translations' sources");
    // The translated texts are gathered before the translators are removed. The second call then
    // builds a new form, which gives the same tree in English.
    const QList<Text> translated = TextsOfOpenWindow();
    const QList<QTranslator *> translators = InstalledTranslators();
    for (QTranslator *translator : translators)
        QCoreApplication::removeTranslator(translator);
    // Nothing is checked until the translators are back. A failed check returns at once and would
    // leave the remaining tests running in English.
    const QList<Text> english = TextsOfOpenWindow();
    for (QTranslator *translator : translators)
        QCoreApplication::installTranslator(translator);

    // Without this floor, two windows that failed to open would give two empty lists, which are
    // equal and would pass.
    QVERIFY(translated.size() > 100);
    QCOMPARE(translated.size(), english.size());
    QStringList untranslated;
    for (qsizetype i = 0; i < english.size(); ++i) {
        // The pairs are matched by position, so the paths must agree before the values can be
        // compared.
        QCOMPARE(translated.at(i).Where, english.at(i).Where);
        // An unchanged text is reported only if it holds a word that should differ. "OK" may stay
        // as it is, while an unchanged "Cancel" is listed. All such texts are gathered so that one
        // run shows them together.
        if (HasEnglishWords(english.at(i).Value) && translated.at(i).Value == english.at(i).Value)
            untranslated << english.at(i).Where + QStringLiteral(": ") + english.at(i).Value;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void TestLanguages::nothingClipped()
{
    TMainForm form;
    QVERIFY(OpenEverything(form));
    QStringList clipped = ClippedTexts(&form);
    // Popups and forms that are windows of their own are searched for as children of the main
    // form, and measured if they are on screen.
    for (QWidget *window : form.findChildren<QWidget *>()) {
        if (window->isWindow() && window->isVisible())
            clipped << ClippedTexts(window);
    }
    // Comes before the last check, which returns from the test when it fails.
    ForgetMainForm();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestLanguages::longHintEndsInEllipsis_data()
{
    // Each row fills one column and leaves the other empty. The filled one decides which popup the
    // test opens.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("irq");
    // A free block and a busy serial port: the longest hints of each popup.
    QTest::newRow("address") << "300"
                             << "";
    QTest::newRow("interrupt") << ""
                               << "IRQ4";
}

void TestLanguages::longHintEndsInEllipsis()
{
    QFETCH(QString, address);
    QFETCH(QString, irq);
    TMainForm form;
    QVERIFY(StartMainForm(form, [&] { return form.SetSup->HelpForm(); }));
    TBoardHighlight *highlight = address.isEmpty() ? form.IRQBoardHighlight : form.BaseBoardHighlight;
    highlight->ShowPopup();
    if (!address.isEmpty())
        form.TypeBaseAddress(address);
    else
        QVERIFY(form.PickIRQLevel(irq));
    // The cast gives access to the text as drawn and to its rectangle, which a plain status bar
    // does not offer.
    auto *status = qobject_cast<TStatusBar *>(highlight->Popup()->PopupStatus);
    QVERIFY(status);
    QTRY_VERIFY(!status->currentMessage().isEmpty());
    const QString hint = status->currentMessage();
    const QString shown = status->ShownMessage();
    // The tool tip and the accessible name must carry the whole hint, even where the drawn text is
    // cut short.
    QCOMPARE(status->toolTip(), hint);
    QCOMPARE(status->accessibleName(), hint);
    const int room = status->MessageRect().width();
    QVERIFY2(status->fontMetrics().horizontalAdvance(shown) <= room, qPrintable(shown));
    // The outcome depends on the language and the font, so both cases are allowed for. A hint too
    // wide must be a beginning of the full text followed by one ellipsis character: "Interrupt i…"
    // is accepted for "Interrupt in use".
    if (status->fontMetrics().horizontalAdvance(hint) > room) {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(hint.startsWith(shown.chopped(1)));
    } else {
        QCOMPARE(shown, hint);
    }
    ForgetMainForm();
}

void TestLanguages::commandLineSpeaksTheLanguage()
{
    const ProgramRun help = RunProgram({QStringLiteral("--help")});
    QCOMPARE(help.ExitCode, 0);
    // Joined lines: the help wraps its descriptions.
    const QString helpText = help.Out.simplified();
    // These strings are lookup keys and must match the program's source texts letter for letter.
    // With a key that is not found, tr returns the English.
    for (const char *line : {"Show this help and exit.", "Write the jumper sheet as PDF and exit without a window."})
        QVERIFY2(helpText.contains(CommandLine::tr(line)), qPrintable(help.Out));
    // Qt's own part of the help.
    QVERIFY2(help.Out.startsWith(QCoreApplication::translate("QCommandLineParser", "Usage: %1").section(' ', 0, 0)),
             qPrintable(help.Out));
    // A missing translation would give English on both sides and pass the checks above. This line
    // catches that.
    if (!English())
        QVERIFY(!help.Out.contains(QLatin1String("Show this help")));

    const ProgramRun jumpers = RunProgram({QStringLiteral("--jumpers"), QStringLiteral("--filters"), QStringLiteral("3")});
    QCOMPARE(jumpers.ExitCode, 0);
    // Filter 3 has to show twice: as the number in the list of filters and as the closed jumper
    // F3.
    QVERIFY2(jumpers.Out.contains(TMainForm::tr("Filters on: %1").arg(3)), qPrintable(jumpers.Out));
    QVERIFY2(jumpers.Out.contains(JumperSheet::tr("%1 closed").arg(QStringLiteral("F3"))), qPrintable(jumpers.Out));

    // A refusal, in the language, with the card's own list.
    const ProgramRun refused = RunProgram({QStringLiteral("--jumpers"), QStringLiteral("--irq"), QStringLiteral("8")});
    // A refused value ends with code 2, and its message goes to the error stream.
    QCOMPARE(refused.ExitCode, 2);
    // Each arg call fills the lowest marker left, so the order of the three matters. The text
    // begins "--irq 8: the card has no IRQ 8", and the list that follows lacks 8.
    const QString expected = CommandLine::tr("--irq %1: the card has no IRQ %2; it offers %3")
                                 .arg(QStringLiteral("8"))
                                 .arg(8)
                                 .arg(QStringLiteral("none, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15"));
    QVERIFY2(refused.Err.contains(expected), qPrintable(refused.Err));
}

void TestLanguages::sheetSpeaksTheLanguage()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    // The address given is 2A1, yet the page is expected to name 2A0 as the actual one.
    QCOMPARE(RunProgram({QStringLiteral("--sheet"), pdf, QStringLiteral("--address"), QStringLiteral("2A1")}).ExitCode,
             0);
    QProcess text;
    // Needs the pdftotext tool on the search path. The dash sends the text to standard output; if
    // the tool cannot be started, the wait below returns false and the test fails.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    // Compatibility forms undo the ligatures the PDF's text may hold ("ﬀ")
    // and its no-break spaces.
    auto plain = [](const QString &words) { return words.normalized(QString::NormalizationForm_KC).simplified(); };
    // The page and the expected words go through the same clean-up. Line breaks become single
    // spaces, so a phrase that wraps on the page is still found.
    const QString page = plain(QString::fromUtf8(text.readAllStandardOutput()));
    for (const QString &expected :
         {JumperSheet::tr("%1 Jumper Settings").arg(QStringLiteral("QUENLOR DQ-8800-RL")),
          JumperSheet::tr("open: both pins bare"), TMainForm::tr("Actual: %1").arg(QStringLiteral("2A0")),
          TMainForm::tr("&Base Address").remove(QLatin1Char('&'))})
        QVERIFY2(page.contains(plain(expected)), qPrintable(expected + QStringLiteral(" in ") + page));
}

SETUP_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
