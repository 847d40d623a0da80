/*
 * Lays out the support window once, in the constructor: the controls get fixed positions, the form
 * is fitted to them, and the anchors that govern later resizing come after that.
 */
#include "techform.h"

#include "anchors.h"
#include "tbutton.h"
#include "tmemo.h"

TTechForm::TTechForm(QWidget *owner)
    : TForm(owner)
    , TechMemo(new TMemo(this))
    , CloseButton(new TButton(this))
{
    setObjectName(QStringLiteral("TechForm"));
    setWindowTitle(tr("Technical Support"));
    SetStayOnTop(true);

    TechMemo->setObjectName(QStringLiteral("TechMemo"));
    TechMemo->setGeometry(8, 8, 305, 89);
    TechMemo->SetReadOnly(true);

    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(165, 105, 73, 25);
    CloseButton->SetCancel(true);
    CloseButton->setText(tr("Close"));
    setTabOrder(CloseButton, TechMemo);
    // First in the tab order: the window opens with the keyboard on Close.
    CloseButton->setFocus();

    // Has to precede the centring below, which reads width(): in a form 321 wide, the 73 wide
    // button lands at (321 - 73) / 2 = 124.
    FitToControls();
    Anchors::Set(TechMemo, akLeft | akTop | akRight | akBottom);
    CloseButton->move((width() - CloseButton->width()) / 2, CloseButton->y());
    Anchors::Set(CloseButton, akBottom);
}
