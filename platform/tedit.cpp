#include "tedit.h"

#include "systemcolors.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

const QChar NoChar(0);
const char16_t Backspace = 8;
const char16_t Enter = 13;
const char16_t Escape = 27;

} // namespace

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
    , FColor(SystemColors::Window())
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

void TEdit::SetColor(const QColor &color)
{
    FParentColor = false;
    FColor = color;
    ApplyColor();
}

void TEdit::SetParentColor(bool parentColor)
{
    if (parentColor == FParentColor)
        return;
    FParentColor = parentColor;
    ApplyColor();
}

void TEdit::ApplyColor()
{
    if (FParentColor && parentWidget())
        FColor = parentWidget()->palette().color(QPalette::Window);
    if (palette().color(QPalette::Base) == FColor)
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, FColor);
    setPalette(colours);
}

void TEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // Follows a parent that changes its colour or a move to another parent.
    if (FParentColor && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange))
        ApplyColor();
}

QChar TEdit::KeyChar(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace: return QChar(Backspace);
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(Enter);
    case Qt::Key_Escape: return QChar(Escape);
    default: break;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int key = event->key();
    // Ctrl+letter types a control code (Ctrl+V is 22), as on the card's home platform.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(char16_t(key - Qt::Key_A + 1));
    const QString text = event->text();
    if (text.size() == 1 && text.front().isPrint())
        return text.front();
    return NoChar;
}

QChar TEdit::FilterChar(QChar key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
    return key;
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    const QChar typed = KeyChar(event);
    if (!OnKeyPress || typed == NoChar) {
        // Keys that type nothing edit and move as usual. Shift+Insert and the
        // context menu paste without the filter, as the platform's edit box does.
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar key = FilterChar(typed);
    // Ctrl+H types the backspace code, which the line edit knows only as the Backspace key.
    const bool erasesByCode = key.unicode() == Backspace && event->key() != Qt::Key_Backspace;
    if (key == typed && !erasesByCode) {
        // Unchanged: the usual handling, so an admitted Ctrl+V still pastes.
        // A swallowed Ctrl+V (code 22) pastes nothing, like any swallowed key.
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (key == NoChar)
        return;
    if (key.unicode() == Backspace) {
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(key));
        QLineEdit::keyPressEvent(&erase);
    } else if (key.isPrint()) {
        QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
        QLineEdit::keyPressEvent(&replaced);
    }
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Text composed by an input method is typed text too: each character
    // passes the key filter.
    if (!OnKeyPress || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString admitted;
    for (const QChar typed : event->commitString()) {
        const QChar key = FilterChar(typed);
        if (key.isPrint())
            admitted += key;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(admitted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}
