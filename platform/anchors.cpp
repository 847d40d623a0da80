#include "anchors.h"

#include <QEvent>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace {

// Kept apart from the controls' published Anchors, which read and write it here.
const char AnchorsProperty[] = "_setup_anchors";

struct AnchorRule
{
    TAnchors Anchors;
    QRect Placed;      // the child's geometry when code last placed it
    QSize ParentSize;  // the parent's size at that moment
    QRect Applied;            // the geometry the keeper gave it last
    QSize AppliedParentSize;  // the parent's size at that moment
};

// Watches one parent and re-places its anchored children when it resizes.
// Code that moves a child is noticed by the child no longer being where the
// keeper left it; hidden widgets get no move events to tell.
class AnchorKeeper : public QObject
{
public:
    explicit AnchorKeeper(QWidget *parent)
        : QObject(parent)
        , FParent(parent)
    {
        parent->installEventFilter(this);
    }

    static AnchorKeeper *Find(QWidget *parent)
    {
        for (QObject *child : parent->children()) {
            if (auto *keeper = dynamic_cast<AnchorKeeper *>(child))
                return keeper;
        }
        return nullptr;
    }

    static AnchorKeeper *For(QWidget *parent)
    {
        if (AnchorKeeper *keeper = Find(parent))
            return keeper;
        return new AnchorKeeper(parent);
    }

    void Track(QWidget *child, TAnchors anchors)
    {
        if (!FRules.contains(child))
            connect(child, &QObject::destroyed, this, [this, child] { FRules.remove(child); });
        FRules[child] = AnchorRule{anchors, child->geometry(), FParent->size(), child->geometry(), FParent->size()};
    }

    void Apply()
    {
        for (auto rule = FRules.begin(); rule != FRules.end();) {
            QWidget *child = rule.key();
            if (child->parentWidget() != FParent) {
                rule = FRules.erase(rule);
                continue;
            }
            AnchorRule &r = rule.value();
            if (child->geometry() != r.Applied) {
                // Moved by code since: it was placed for the parent's size then.
                r.Placed = child->geometry();
                r.ParentSize = r.AppliedParentSize;
            }
            int left, width, top, height;
            Span(r.Anchors & akLeft, r.Anchors & akRight, r.Placed.x(), r.Placed.width(), r.ParentSize.width(),
                 FParent->width(), left, width);
            Span(r.Anchors & akTop, r.Anchors & akBottom, r.Placed.y(), r.Placed.height(), r.ParentSize.height(),
                 FParent->height(), top, height);
            r.Applied = QRect(left, top, qMax(0, width), qMax(0, height));
            r.AppliedParentSize = FParent->size();
            child->setGeometry(r.Applied);
            ++rule;
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FParent && event->type() == QEvent::Resize)
            Apply();
        return false;
    }

private:
    static void Span(bool near, bool far, int placedStart, int placedLength, int oldSize, int newSize,
                     int &start, int &length)
    {
        start = placedStart;
        length = placedLength;
        const int farGap = oldSize - placedStart - placedLength;
        if (near && far) {
            length = newSize - start - farGap;
        } else if (far) {
            start = newSize - farGap - length;
        } else if (!near && oldSize > 0) {
            // Keeps the centre at the same fraction of the parent.
            const double centre = (placedStart + placedLength / 2.0) / oldSize;
            start = int(centre * newSize - placedLength / 2.0);
        }
    }

    QWidget *FParent;
    QHash<QWidget *, AnchorRule> FRules;
};

} // namespace

namespace Anchors {

void Set(QWidget *child, TAnchors anchors)
{
    child->setProperty(AnchorsProperty, int(anchors));
    if (QWidget *parent = child->parentWidget())
        AnchorKeeper::For(parent)->Track(child, anchors);
}

void Realign(QWidget *parent)
{
    if (AnchorKeeper *keeper = AnchorKeeper::Find(parent))
        keeper->Apply();
}

TAnchors Get(const QWidget *child)
{
    const QVariant value = child->property(AnchorsProperty);
    return value.isValid() ? TAnchors(value.toInt()) : TAnchors(akLeft | akTop);
}

} // namespace Anchors
