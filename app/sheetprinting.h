#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// What the printing module does. The module is the one part of the program
// that links Qt's print support; it is loaded at the first print.
class SheetPrinting
{
public:
    // Paints the page on a printer; false when it could not.
    using PaintPage = std::function<bool(QPagedPaintDevice &)>;

    virtual ~SheetPrinting() = default;
    // Qt's print preview, window-modal over `parent`; prints from its print
    // dialog. Returns at once.
    virtual void OpenPreview(QWidget *parent, const QString &title, const PaintPage &paint) = 0;
    // Prints through a printer that writes a PDF file, with `layout`.
    virtual bool PrintToPdf(const QString &path, const QPageLayout &layout, const PaintPage &paint) = 0;
};

// The module's entry, by this name.
using CreateSheetPrintingFunction = SheetPrinting *(*)();
inline constexpr char CreateSheetPrintingName[] = "CreateSheetPrinting";

// Loads the module from `folder` (an absolute path) the first time and
// keeps it; null with `error` set when it cannot.
SheetPrinting *LoadSheetPrintingFrom(const QString &folder, QString *error);
// The same from where the program is installed: its own folder, then the
// private library folder beside it.
SheetPrinting *LoadSheetPrinting(QString *error);
