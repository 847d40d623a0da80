#pragma once

#include "events.h"

#include <QColor>
#include <QLineEdit>

/// A one-line edit box whose OnChange follows every change of the text, also
/// from code, and whose OnKeyPress sees each typed character first and may
/// replace it or swallow it (by setting it to QChar(0)).
class TEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)

public:
    explicit TEdit(QWidget *parent);
    Q_DISABLE_COPY_MOVE(TEdit)

    QString Text() const { return text(); }
    void SetText(const QString &text) { setText(text); }
    QColor Color() const { return FColor; }
    /// An own colour ends following the parent's.
    void SetColor(const QColor &color);
    bool ParentColor() const { return FParentColor; }
    /// Shows the parent's background colour in place of the own one.
    void SetParentColor(bool parentColor);

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

    /// The character a key press types, as the window system reports it to a
    /// key filter; QChar(0) for keys that type none (arrows, Delete, Home ...).
    static QChar KeyChar(const QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QChar FilterChar(QChar key);
    void ApplyColor();

    QColor FColor;
    bool FParentColor = false;
};
