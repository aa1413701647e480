// The settings of the calibration patterns, and the measured results.
#pragma once

#include "quorvel/calibration/xoffset_filter.h"
