#include "pciform.h"

#include "anchors.h"
#include "tbutton.h"
#include "tmemo.h"
#include "windowsystem.h"

namespace {
// The size the window system gives a new window.
const QSize NewWindowSize(320, 240);
} // namespace

TPCIForm::TPCIForm(QWidget *owner)
    : TForm(owner)
    , PCIMemo(new TMemo(this))
    , CloseButton(new TButton(this))
{
    setObjectName(QStringLiteral("PCIForm"));
    SetStayOnTop(true);
    SetOuterSize(NewWindowSize.width(), NewWindowSize.height());

    PCIMemo->setObjectName(QStringLiteral("PCIMemo"));
    PCIMemo->setGeometry(8, 8, 305, 89);
    // 10 points at 96 dots per inch, whole pixels.
    PCIMemo->setFont(UiFont(QStringLiteral("Tahoma"), 13, QFont::Bold));
    PCIMemo->SetReadOnly(true);

    // Centred on the new window's outer width and, unlike the support window,
    // not centred again after the fit: the established look of this window.
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry((Width() - 73) / 2, 105, 73, 25);
    CloseButton->SetCancel(true);
    CloseButton->setText(tr("Close"));
    setTabOrder(CloseButton, PCIMemo);
    // First in the tab order: the window opens with the keyboard on Close.
    CloseButton->setFocus();

    FitToControls();
    Anchors::Set(PCIMemo, akLeft | akTop | akRight | akBottom);
    Anchors::Set(CloseButton, akBottom);
}
