// Feeds arbitrary bytes to the RTF reader: it must finish, without a crash or
// a sanitizer report, whatever the input.
#include "rtfreader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Fonts need a GUI application; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_rtfreader";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTextDocument document;
    RtfReader::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &document);
    // Reading twice into the same document replaces the first result.
    const QString once = document.toPlainText();
    RtfReader::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &document);
    if (document.toPlainText() != once)
        std::abort();
    return 0;
}
