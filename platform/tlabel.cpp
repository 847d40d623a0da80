/*
 * Setters store their value and apply it at once: both alignments merge into one Qt alignment,
 * while a new caption or AutoSize value refits the label.
 */
#include "tlabel.h"

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    // Captions are plain text, never markup.
    setTextFormat(Qt::PlainText);
    ApplyAlignment();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == FAlignment)
        return;
    FAlignment = alignment;
    ApplyAlignment();
}

void TLabel::SetLayout(TTextLayout layout)
{
    if (layout == FLayout)
        return;
    FLayout = layout;
    ApplyAlignment();
}

void TLabel::SetAutoSize(bool autoSize)
{
    if (autoSize == FAutoSize)
        return;
    FAutoSize = autoSize;
    FitToCaption();
}

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    FitToCaption();
}

void TLabel::ApplyAlignment()
{
    // Indexed by the enum values, so the order must match theirs: taRightJustify is 1 and picks
    // AlignRight.
    static const Qt::Alignment Horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    static const Qt::Alignment Vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    setAlignment(Horizontal[FAlignment] | Vertical[FLayout]);
}

void TLabel::FitToCaption()
{
    if (FAutoSize)
        resize(sizeHint());
}
