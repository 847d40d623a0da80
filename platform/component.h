#pragma once

#include <QChar>
#include <QString>

class QObject;

/// Helpers that give any QObject the component notions the setup controls rely on:
/// a Tag, exact class-name checks, owner-unique names and the design/loading states.
namespace Component {

int Tag(const QObject *component);
void SetTag(QObject *component, int tag);

/// True when the object's class is exactly `className` (descendants do not count).
bool IsClass(const QObject *object, const char *className);

/// Identifiers are ASCII: a letter or underscore, then letters, digits and underscores.
bool IsIdentStart(QChar c);
bool IsIdentChar(QChar c);
bool IsValidIdent(const QString &name);
/// Stem followed by the smallest number from 1 that no component under `owner`
/// carries yet; names compare without regard to case.
QString UniqueName(const QObject *owner, const QString &stem);
/// Names `component` after checking that the name is an identifier and free under
/// `owner`; throws EComponentError otherwise, as the platform's naming does.
void SetName(QObject *component, const QObject *owner, const QString &name);
bool NameTaken(const QObject *owner, const QString &name, const QObject *except = nullptr);

bool Designing(const QObject *component);
void SetDesigning(QObject *component, bool designing);
bool Loading(const QObject *component);
void SetLoading(QObject *component, bool loading);

} // namespace Component
