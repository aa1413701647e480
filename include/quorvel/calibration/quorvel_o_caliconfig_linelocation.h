// The line-location calibration; see CSerialize_CaliConfig_LineLocation.
#pragma once

#include "quorvel/calibration/serialize_caliconfig_linelocation.h"
#include "quorvel/export.h"

extern "C" {

QV_API bool QV_CaliConfig_LineLocation_ShowUI_LineLocation_Get();
QV_API int QV_CaliConfig_LineLocation_UnitId_Standard_Get();
QV_API bool QV_CaliConfig_LineLocation_UnitId_Standard_Set(int unitId);
QV_API int QV_CaliConfig_LineLocation_UnitId_Calibration_Get();
QV_API bool QV_CaliConfig_LineLocation_UnitId_Calibration_Set(int unitId);

/// Turns the measured offset of the calibrated unit's line, in pixels of one unit's Y resolution, into a front-to-back
/// correction, -offset / resolution * 25.4 mm, and adds it to the vertical result of every unit in the calibrated
/// unit's head group, then saves "CaliInfo_Vertical.xml" once. An offset below 0.001 pixel in size changes nothing.
/// Fails, with nothing changed, for a Y resolution of 0, a calibrated unit that the actual head layout lacks, and a
/// correction or offset that is not finite; a failed save keeps the new offsets in memory.
QV_API bool QV_CaliConfig_LineLocation_Update(double offset_pixel);
}
