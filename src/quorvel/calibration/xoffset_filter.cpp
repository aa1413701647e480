/*
 * Returns the X offset in millimetres, taken from the static calibration value when that exceeds
 * 0.1 and otherwise from the basic configuration.
 */
#include "quorvel/calibration/xoffset_filter.h"

#include "quorvel/job/serialize_basicconfig.h"
#include "quorvel/support/log.h"

float CXOffset_Filter::ms_xOffset_mm_4Calibration = 0;

float CXOffset_Filter::XOffset_mm_Get() {
    if (ms_xOffset_mm_4Calibration > 0.1F) {
        QV_INFO("ms_xOffset_mm_4Calibration = ", ms_xOffset_mm_4Calibration);
        return ms_xOffset_mm_4Calibration;
    }
    return QV_BasicConfig()->XOffset_mm_Get();
}
