#include "anchors.h"

#include <QEvent>
#include <QHash>
#include <QRect>
#include <QResizeEvent>
#include <QSize>
#include <QWidget>

namespace {

const char AnchorsProperty[] = "Anchors";

struct AnchorRule
{
    TAnchors Anchors;
    QRect Placed;      // the child's geometry when code last placed it
    QSize ParentSize;  // the parent's size at that moment
    QRect Applied;     // the geometry this keeper gave it last
};

// Watches one parent and its anchored children.
class AnchorKeeper : public QObject
{
public:
    explicit AnchorKeeper(QWidget *parent)
        : QObject(parent)
        , FParent(parent)
        , FLastSize(parent->size())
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
        if (!FRules.contains(child)) {
            child->installEventFilter(this);
            connect(child, &QObject::destroyed, this, [this, child] { FRules.remove(child); });
        }
        FRules[child] = AnchorRule{anchors, child->geometry(), FParent->size(), child->geometry()};
        FLastSize = FParent->size();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FParent && event->type() == QEvent::Resize)
            Apply(static_cast<QResizeEvent *>(event)->oldSize());
        else if (!FApplying && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            Remember(static_cast<QWidget *>(watched));
        return false;
    }

public:
    // `previousSize` is the parent's size before the resize being handled;
    // invalid when unknown (a realignment, a resize that waited for a show).
    void Apply(QSize previousSize)
    {
        if (!previousSize.isValid())
            previousSize = FLastSize;
        FApplying = true;
        for (auto rule = FRules.begin(); rule != FRules.end();) {
            QWidget *child = rule.key();
            if (child->parentWidget() != FParent) {
                rule = FRules.erase(rule);
                continue;
            }
            AnchorRule &r = rule.value();
            if (child->geometry() != r.Applied) {
                // Placed by code while hidden, which sends no move or resize
                // event: that placement counts, against the size before.
                r.Placed = child->geometry();
                r.ParentSize = previousSize;
            }
            int left, width, top, height;
            Span(r.Anchors & akLeft, r.Anchors & akRight, r.Placed.x(), r.Placed.width(),
                 r.ParentSize.width(), FParent->width(), left, width);
            Span(r.Anchors & akTop, r.Anchors & akBottom, r.Placed.y(), r.Placed.height(),
                 r.ParentSize.height(), FParent->height(), top, height);
            child->setGeometry(left, top, qMax(0, width), qMax(0, height));
            r.Applied = child->geometry();
            ++rule;
        }
        FApplying = false;
        FLastSize = FParent->size();
    }

private:
    void Remember(QWidget *child)
    {
        auto rule = FRules.find(child);
        if (rule != FRules.end() && child->parentWidget() == FParent) {
            rule->Placed = child->geometry();
            rule->ParentSize = FParent->size();
            rule->Applied = child->geometry();
        }
    }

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
    bool FApplying = false;
    QSize FLastSize; // the parent's size when last seen by this keeper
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
        keeper->Apply(QSize());
}

TAnchors Get(const QWidget *child)
{
    const QVariant value = child->property(AnchorsProperty);
    return value.isValid() ? TAnchors(value.toInt()) : TAnchors(akLeft | akTop);
}

} // namespace Anchors
