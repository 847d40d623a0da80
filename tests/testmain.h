#pragma once

// Placeholder until the program's application object exists; test programs
// use QTEST_MAIN meanwhile.
#include <QtTest>
