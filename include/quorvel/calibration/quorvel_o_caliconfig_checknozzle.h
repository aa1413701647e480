// The check-nozzle pattern; see CSerialize_CaliConfig_CheckNozzle.
#pragma once

#include "quorvel/calibration/serialize_caliconfig_checknozzle.h"
#include "quorvel/export.h"

extern "C" {

/// Loads the file afresh. If it does not load, "failure" and false, and `param` is left alone.
QV_API bool QV_CaliConfig_CheckNozzle_CheckNozzleParam_Get(SCaliParam_CheckNozzle& param);
/// Loads the file afresh and saves it with these parameters and its own unit records. A file that does not load is
/// neither changed nor created.
QV_API bool QV_CaliConfig_CheckNozzle_CheckNozzleParam_Set(const SCaliParam_CheckNozzle& param);
}
