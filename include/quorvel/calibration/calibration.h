// The settings of the calibration patterns, and the measured results.
#pragma once

#include "quorvel/calibration/quorvel_o_caliinfo_vertical.h"
#include "quorvel/calibration/serialize_caliconfig_checknozzle.h"
#include "quorvel/calibration/serialize_caliconfig_horizon.h"
#include "quorvel/calibration/serialize_caliconfig_linelocation.h"
#include "quorvel/calibration/serialize_caliconfig_mechanical.h"
#include "quorvel/calibration/serialize_caliconfig_nozzleabandon.h"
#include "quorvel/calibration/serialize_caliconfig_pattern.h"
#include "quorvel/calibration/serialize_caliconfig_step.h"
#include "quorvel/calibration/serialize_caliinfo_horizon.h"
#include "quorvel/calibration/serialize_caliinfo_step.h"
#include "quorvel/calibration/serialize_caliinfo_vertical.h"
#include "quorvel/calibration/xoffset_filter.h"
