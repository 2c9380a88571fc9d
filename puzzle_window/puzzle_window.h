// The puzzle window: the start-up window and the picture library it deals from.
#pragma once

#include "frmImages.h"
#include "frmLEVEL1.h"
