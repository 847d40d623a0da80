/*
 * Gives plain QObjects a tag, checked names and two state marks without a common base class. The
 * tag is a dynamic property and the name is the object name, so both live in the object, while the
 * designing and loading marks are memberships in two static sets. SetName runs the identifier
 * check and the tree walk of NameTaken before it stores a name; UniqueName repeats that walk for
 * each candidate.
 */
#include "component.h"

#include "exceptions.h"

#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QVariant>

#include <algorithm>

namespace {
const char TagProperty[] = "Tag";
// Kept outside the objects: asked at every paint, where a property lookup by
// name would cost more than the paint itself.
QSet<const QObject *> &DesigningSet()
{
    static QSet<const QObject *> set;
    return set;
}

QSet<const QObject *> &LoadingSet()
{
    static QSet<const QObject *> set;
    return set;
}

bool InSet(const QSet<const QObject *> &set, const QObject *component)
{
    // The empty test spares hashing the pointer when nothing is marked.
    return !set.isEmpty() && set.contains(component);
}

void Mark(QSet<const QObject *> &set, QObject *component, bool on)
{
    // Setting a state twice changes nothing and adds no second connection.
    if (on == set.contains(component))
        return;
    if (!on) {
        set.remove(component);
        return;
    }
    set.insert(component);
    // Drops the pointer when the object dies; otherwise a new object at the same address would
    // inherit the mark.
    QObject::connect(component, &QObject::destroyed, [&set, component] { set.remove(component); });
}
} // namespace

namespace Component {

int Tag(const QObject *component)
{
    // An object never tagged yields an invalid QVariant, which toInt turns into 0.
    return component ? component->property(TagProperty).toInt() : 0;
}

void SetTag(QObject *component, int tag)
{
    component->setProperty(TagProperty, tag);
}

bool IsClass(const QObject *object, const char *className)
{
    return object && qstrcmp(object->metaObject()->className(), className) == 0;
}

bool IsIdentStart(QChar c)
{
    // isLetter alone would accept letters of every script; the bound keeps it to ASCII.
    return c == u'_' || (c.unicode() < 128 && c.isLetter());
}

bool IsIdentChar(QChar c)
{
    return IsIdentStart(c) || (c.unicode() < 128 && c.isDigit());
}

bool IsValidIdent(const QString &name)
{
    if (name.isEmpty() || !IsIdentStart(name.front()))
        return false;
    return std::all_of(name.begin(), name.end(), IsIdentChar);
}

bool NameTaken(const QObject *owner, const QString &name, const QObject *except)
{
    // Asked for every control a window names as it is built, over all that
    // the window already holds: a walk that lists nothing, and a length
    // check before the case-blind comparison (equal names are as long).
    if (!owner)
        return false;
    for (const QObject *child : owner->children()) {
        if (child != except) {
            const QString childName = child->objectName();
            if (childName.size() == name.size() && childName.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        // Goes below `except` too: only that object is exempt, not its descendants. `owner` itself
        // is never compared.
        if (NameTaken(child, name, except))
            return true;
    }
    return false;
}

QString UniqueName(const QObject *owner, const QString &stem)
{
    // With button1 and Button3 present, stem "Button" gives "Button2".
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number);
        if (!NameTaken(owner, name))
            return name;
    }
}

void SetName(QObject *component, const QObject *owner, const QString &name)
{
    if (!name.isEmpty() && !IsValidIdent(name))
        throw EComponentError(QStringLiteral("'%1' is not a valid component name").arg(name).toStdString());
    // An empty name skips the check, since it would match any unnamed child. Exempting `component`
    // lets it change only the case of its name. A throw leaves the old name in place.
    if (!name.isEmpty() && NameTaken(owner, name, component))
        throw EComponentError(QStringLiteral("A component named %1 already exists").arg(name).toStdString());
    component->setObjectName(name);
}

bool Designing(const QObject *component)
{
    return InSet(DesigningSet(), component);
}

void SetDesigning(QObject *component, bool designing)
{
    Mark(DesigningSet(), component, designing);
}

bool Loading(const QObject *component)
{
    return InSet(LoadingSet(), component);
}

void SetLoading(QObject *component, bool loading)
{
    Mark(LoadingSet(), component, loading);
}

} // namespace Component
