#pragma once

#include "events.h"

#include <QComboBox>

/// An editable drop-down list: the user picks an item or types a text. Both
/// raise OnChange; a typed text selects no item (ItemIndex -1). Setting the
/// item index from code raises nothing.
class TComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit TComboBox(QWidget *parent);
    Q_DISABLE_COPY_MOVE(TComboBox)

    QString Text() const { return currentText(); }
    void SetText(const QString &text) { setEditText(text); }
    QStringList Items() const;
    /// Replaces the items; no item is selected afterwards and the text stays.
    void SetItems(const QStringList &items);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }

    TNotifyEvent OnChange;

private:
    void Typed();
    void Change();
};
