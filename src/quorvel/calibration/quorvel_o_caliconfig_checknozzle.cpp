#include "quorvel/calibration/quorvel_o_caliconfig_checknozzle.h"
#include "quorvel/support/log.h"

// Each call loads an object of its own, so that it sees the file as it is now.

bool QV_CaliConfig_CheckNozzle_CheckNozzleParam_Get(SCaliParam_CheckNozzle& param) {
    CSerialize_CaliConfig_CheckNozzle config;
    if (!config.Deserialize()) return QV_FAILURE();
    return config.CheckNozzleParam_Get(param);
}

bool QV_CaliConfig_CheckNozzle_CheckNozzleParam_Set(const SCaliParam_CheckNozzle& param) {
    CSerialize_CaliConfig_CheckNozzle config;
    if (!config.Deserialize()) return QV_FAILURE();
    return config.CheckNozzleParam_Set(param);
}
