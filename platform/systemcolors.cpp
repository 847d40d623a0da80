/*
 * Looks up the application palette afresh on every call, so a changed palette shows in the next
 * answer.
 */
#include "systemcolors.h"

#include <QApplication>
#include <QPalette>

namespace SystemColors {

QColor BtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor Window()
{
    return QApplication::palette().color(QPalette::Base);
}

QColor WindowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

} // namespace SystemColors
