#include "tcombobox.h"

#include <QLineEdit>

TComboBox::TComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Not setEditable(): that builds the drop-down list at once, and most
    // lists are never opened. This way Qt builds it at the first opening.
    setLineEdit(new QLineEdit(this));
    // Typed text stays as typed: no inline completion, no new items on Enter.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Picking covers the list, the arrow keys and the wheel; code changes of
    // the index emit currentIndexChanged only and stay silent here.
    connect(this, &QComboBox::activated, this, &TComboBox::Change);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::Typed);
}

QStringList TComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TComboBox::SetItems(const QStringList &items)
{
    const QString text = currentText();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    setEditText(text);
}

void TComboBox::Typed()
{
    if (currentIndex() != -1) {
        // Dropping the selection would also empty the text field: keep what was typed.
        QLineEdit *edit = lineEdit();
        const QString text = edit->text();
        const int cursor = edit->cursorPosition();
        setCurrentIndex(-1);
        edit->setText(text);
        edit->setCursorPosition(cursor);
    }
    Change();
}

void TComboBox::Change()
{
    if (OnChange)
        OnChange(this);
}
