#pragma once

#include <QString>

class QWidget;

// Sets the widget's accessible description and tells screen readers the new
// text. Qt's AT-SPI bridge reports a description change with a reference to
// the object as the event's data, where readers expect the text; Orca speaks
// only that data, so it stayed silent. On the bridge's own bus connection a
// second, well-formed event follows Qt's. Setting the same text tells nothing.
void SetAccessibleDescription(QWidget *widget, const QString &description);
