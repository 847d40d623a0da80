#pragma once

/// The conflict advisor: the one header a card screen includes for the hints
/// on its address block and interrupt line (Qt Core only; link
/// SetupCtrls::Advisor).
#include "conflicthints.h"
#include "hexaddress.h"
#include "hostresources.h"
#include "standardpc.h"
