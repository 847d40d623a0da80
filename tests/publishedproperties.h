#pragma once

#include <QMetaProperty>
#include <QTest>
#include <QVariant>

#include <initializer_list>

// A table of published properties: each row names one, in the order the class
// publishes them, with its default. An invalid default is checked elsewhere.
struct TPublished
{
    const char *Name;
    QVariant Default;
};

inline void PublishedRows(std::initializer_list<TPublished> rows)
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("previous");
    QTest::addColumn<QVariant>("expected");
    QByteArray previous;
    for (const TPublished &row : rows) {
        QTest::newRow(row.Name) << QByteArray(row.Name) << previous << row.Default;
        previous = row.Name;
    }
}

// Reads the row's property by name: declared after the row before, writable,
// and at its default.
inline void CheckPublished(const QObject &object)
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, previous);
    QFETCH(QVariant, expected);
    const QMetaObject *meta = object.metaObject();
    const int index = meta->indexOfProperty(name);
    QVERIFY2(index >= 0, name);
    if (!previous.isEmpty())
        QVERIFY2(meta->indexOfProperty(previous) < index, "published out of order");
    QVERIFY(meta->property(index).isWritable());
    if (expected.isValid())
        QCOMPARE(object.property(name), expected);
}
