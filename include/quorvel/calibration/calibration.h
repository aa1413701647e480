// The settings of the calibration patterns, and the measured results.
#pragma once

#include "quorvel/calibration/quorvel_o_caliinfo_vertical.h"
#include "quorvel/calibration/serialize_caliinfo_vertical.h"
#include "quorvel/calibration/xoffset_filter.h"
