#pragma once

#include "tform.h"

#include <QByteArray>

class QLabel;
class QTextEdit;
class TButton;

/// The "How to use this program" window: a title, one page of instructions and
/// a Start button that hides the window and opens the board's first popup.
class THelpForm : public TForm
{
    Q_OBJECT

public:
    explicit THelpForm(QWidget *owner);
    Q_DISABLE_COPY_MOVE(THelpForm)

    QTextEdit *HelpRich;
    QLabel *HelpLabel;
    TButton *StartButton;

    void StartButtonClick(QObject *sender);

    /// Replaces the page with an RTF document.
    void SetDocument(const QByteArray &rtf);
    /// Lays the page out and draws the hidden window once off screen, so that
    /// its showing finds the text shaped and the glyphs drawn.
    void PrepareShowing();

    /// The instruction page for a card. The names are inserted as plain text,
    /// so no name can end or restyle the document.
    static QByteArray InstructionsRtf(const QString &companyName, const QString &cardName, bool series,
                                      bool multiPort, bool cardList);
    /// The client size for a screen: grown with the screen beyond 800 x 450,
    /// never shrunk.
    static QSize ScaledClientSize(QSize clientSize, QSize screenSize);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();
    // "{\\b text}": a run of text in the given control words.
    static QByteArray RtfGroup(const QByteArray &controlWords, const QString &text);
    // A translated paragraph whose %1, %2 ... stand for the given groups.
    static QByteArray RtfParagraph(const QString &text, const QList<QByteArray> &groups = {});
    void ArrangeControls();
    void CentreOnOwner();
    QWidget *FirstBoardImage() const;
};
