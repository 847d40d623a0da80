#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

#include <utility>

// Damaged copies of a working stand-in driver library, as a broken
// installation, a failed download or a planted file would leave them.
namespace BrokenLibrary {

inline constexpr char LinuxName[] = "libQLDEVDRV.so";

inline QByteArray FileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Named contents made from the working library `library`.
inline QList<std::pair<const char *, QByteArray>> Contents(const QByteArray &library)
{
    QByteArray scrambled = library;
    for (qsizetype i = 64; i < scrambled.size(); i += 7)
        scrambled[i] = char(scrambled[i] ^ 0x5A);
    return {
        {"empty file", QByteArray()},
        {"text", QByteArray("#!/bin/sh\necho not a library\n")},
        {"ELF header only", library.left(64)},
        {"cut in the program headers", library.left(100)},
        {"cut at a third", library.left(library.size() / 3)},
        {"cut in half", library.left(library.size() / 2)},
        {"scrambled after the header", scrambled},
    };
}

// A data table with one "content" column: each damaged copy of the working
// library file `workingLibrary`.
inline void AddContentRows(const QString &workingLibrary)
{
    const QByteArray library = FileContent(workingLibrary);
    QVERIFY(library.startsWith("\x7f" "ELF"));
    QTest::addColumn<QByteArray>("content");
    for (const auto &[name, content] : Contents(library))
        QTest::newRow(name) << content;
}

} // namespace BrokenLibrary
