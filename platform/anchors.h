#pragma once

#include <QFlags>

class QWidget;

enum TAnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)

/// Re-places a child when its parent resizes: both sides anchored stretch it,
/// one side keeps that distance, neither keeps its relative position. The
/// distances are those of the moment the child was last placed by code.
namespace Anchors {
void Set(QWidget *child, TAnchors anchors);
TAnchors Get(const QWidget *child);
/// Re-places the anchored children of `parent` now, also while it is hidden
/// (a hidden widget gets its resize event only when shown).
void Realign(QWidget *parent);
} // namespace Anchors
