// The printing module: the only code that links Qt's print support, so that
// the program pays for it only when it prints.
#include "sheetprinting.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

class QtSheetPrinting : public SheetPrinting
{
public:
    void OpenPreview(QWidget *parent, const QString &title, const PaintPage &paint) override
    {
        auto *preview = new QPrintPreviewDialog(parent);
        // open() returns at once and no pointer to the dialog is kept, so it has to free itself on
        // closing.
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->setObjectName(QStringLiteral("PrintPreview"));
        preview->setWindowTitle(title);
        preview->printer()->setPageOrientation(QPageLayout::Portrait);
        // The lambda holds its own copy of `paint`: the signal can come after this call has
        // returned, when the caller's reference may be gone.
        QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                         [paint](QPrinter *printer) { paint(*printer); });
        preview->open();
    }

    bool PrintToPdf(const QString &path, const QPageLayout &layout, const PaintPage &paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(layout);
        return paint(printer);
    }
};

} // namespace

// C linkage keeps the symbol unmangled, so that it can be resolved by CreateSheetPrintingName.
extern "C" Q_DECL_EXPORT SheetPrinting *CreateSheetPrinting()
{
    // Owned by the module: each call gives the same object, which callers must not delete.
    static QtSheetPrinting printing;
    return &printing;
}
