#pragma once

/// The setup component set: the one header a card screen includes. It holds
/// the components, the window-system layer under them (the application
/// object, forms, controls, main menu) and the driver binding; the conflict
/// advisor has its own, SetupAdvisor.h.

// The window-system layer.
#include "anchors.h"
#include "component.h"
#include "controltypes.h"
#include "events.h"
#include "exceptions.h"
#include "systemcolors.h"
#include "tapplication.h"
#include "tbutton.h"
#include "tcheckbox.h"
#include "tcombobox.h"
#include "tcontrol.h"
#include "tcustompanel.h"
#include "tedit.h"
#include "tform.h"
#include "tgraphiccontrol.h"
#include "tlabel.h"
#include "tmainmenu.h"
#include "tmemo.h"
#include "tmenuitem.h"
#include "tmessagebox.h"
#include "tpicture.h"
#include "trefusinggraphiccontrol.h"
#include "windowsystem.h"

// The binding of the card maker's driver library, which the supporter uses.
#include "llqldevdrv.h"

// The components.
#include "boardhighlight.h"
#include "boardimage.h"
#include "calibentry.h"
#include "helpform.h"
#include "jumperpicture.h"
#include "pciform.h"
#include "popupform.h"
#include "popuphint.h"
#include "radiopanel.h"
#include "setupaccessibility.h"
#include "setupsupporter.h"
#include "setuptypes.h"
#include "techform.h"
#include "twojumper.h"
