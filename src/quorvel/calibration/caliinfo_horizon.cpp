/*
 * Hands out the unit offsets of one entry; a null buffer succeeds at once and nothing is copied.
 */
#include "quorvel/calibration/caliinfo_horizon_manager.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

bool CCaliInfo_Horizon::HorizonCaliInfo_Get(SHorizonCaliInfo_Unit* buffer, int count) const {
    if (buffer == nullptr) return true;
    int copied = count;
    return QV_CHECK_BUFFER(quorvel::CopyOut(UnitList, buffer, copied));
}
