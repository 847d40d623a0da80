#pragma once

#include "tapplication.h"

#include <QTest>

// Like QTEST_MAIN, with the program's own application object.
#define SETUP_TEST_MAIN(TestObject)                                  \
    int main(int argc, char *argv[])                                 \
    {                                                                \
        TApplication application(argc, argv);                        \
        application.setAttribute(Qt::AA_Use96Dpi, true);             \
        TestObject test;                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                   \
        return QTest::qExec(&test, argc, argv);                      \
    }
