#pragma once

/// The setup component set: the one header a card screen includes.
#include "boardhighlight.h"
#include "boardimage.h"
#include "calibentry.h"
#include "helpform.h"
#include "pciform.h"
#include "popupform.h"
#include "popuphint.h"
#include "radiopanel.h"
#include "setupsupporter.h"
#include "setuptypes.h"
#include "techform.h"
#include "twojumper.h"
