#pragma once

#include <QPlainTextEdit>
#include <QStringList>

/// A multi-line text box whose text is a list of lines.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent);
    Q_DISABLE_COPY_MOVE(TMemo)

    QStringList Lines() const;
    void SetLines(const QStringList &lines);
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
};
