// The side logo painter: a vertical gradient of horizontal bands with a caption written upward.
#pragma once

#include "cLogo.h"
