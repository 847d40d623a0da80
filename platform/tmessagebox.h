#pragma once

#include <QString>

#include <functional>

/// Message-box flags and answers with the values the setup components were built
/// around, so callers can state a box exactly (e.g. MB_RETRYCANCEL | MB_ICONWARNING).
namespace MessageBoxFlags {
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_TYPEMASK = 0xF;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONMASK = 0xF0;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_SETFOREGROUND = 0x10000;
constexpr unsigned MB_TOPMOST = 0x40000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDRETRY = 4;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
} // namespace MessageBoxFlags

struct TMessageBoxRequest
{
    QString Text;
    QString Caption;
    unsigned Flags = 0;
};

/// Answers a message box. The default shows a real modal box; tests install their
/// own so that nothing waits on a modal loop.
using TMessageBoxResponder = std::function<int(const TMessageBoxRequest &)>;
