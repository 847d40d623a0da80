#pragma once

#include <QLabel>

namespace LabelTypes {
Q_NAMESPACE

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

} // namespace LabelTypes

/// The layout names these types and values without their namespace, which
/// exists only for Qt's meta-object system.
using LabelTypes::TAlignment;
using LabelTypes::TTextLayout;
using enum LabelTypes::TAlignment;
using enum LabelTypes::TTextLayout;

/// A static text with the platform's horizontal alignment and vertical layout.
/// With AutoSize it fits itself to its caption whenever the caption changes.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(LabelTypes::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(LabelTypes::TTextLayout Layout READ Layout WRITE SetLayout)

public:
    explicit TLabel(QWidget *parent);
    Q_DISABLE_COPY_MOVE(TLabel)

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout);

private:
    void ApplyAlignment();
    void FitToCaption();

    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    TTextLayout FLayout = tlTop;
};
