#pragma once

#include "events.h"

#include <QCheckBox>

/// A check box whose OnClick follows every change of its state, whether the
/// user clicked it or code set it.
class TCheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)

public:
    explicit TCheckBox(QWidget *parent);
    Q_DISABLE_COPY_MOVE(TCheckBox)

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    TNotifyEvent OnClick;
};
