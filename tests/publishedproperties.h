#pragma once

#include "anchors.h"
#include "controltypes.h"

#include <QMetaProperty>
#include <QTest>
#include <QVariant>

#include <initializer_list>
#include <vector>

// A table of published properties: each row names one, in the order the class
// publishes them, with its default. An invalid default is checked elsewhere.
struct TPublished
{
    const char *Name;
    QVariant Default;
};

inline void PublishedRows(const std::vector<TPublished> &rows)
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

// A graphic control's own rows, then those it publishes from its base.
inline std::vector<TPublished> WithGraphicControlRows(std::initializer_list<TPublished> own)
{
    std::vector<TPublished> rows(own);
    rows.insert(rows.end(), {
                                {"Align", QVariant::fromValue(alNone)},
                                {"Anchors", QVariant::fromValue(TAnchors(akLeft | akTop))},
                                {"Enabled", true},
                                {"Constraints", QVariant::fromValue(TSizeConstraints())},
                                {"ParentShowHint", true},
                                {"ShowHint", false},
                                {"Hint", QString()},
                                {"Visible", true},
                            });
    return rows;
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
