// The nozzle-abandon calibration; see CSerialize_CaliConfig_NozzleAbandon.
#pragma once

#include "quorvel/calibration/serialize_caliconfig_nozzleabandon.h"
#include "quorvel/export.h"

extern "C" {

/// Writes the file, with the edits that were made without saving.
QV_API bool QV_CaliConfig_NozzleAbandon_Serialize();

// As the members of the same names.
QV_API int QV_CaliConfig_NozzleAbandon_UNA_UnitCount_Get();
QV_API int QV_CaliConfig_NozzleAbandon_UNA_Index2UnitId(int index);
QV_API bool QV_CaliConfig_NozzleAbandon_UNA_Index2AbandonNozzleIndex(int index, int* buffer, int& count);
QV_API bool QV_CaliConfig_NozzleAbandon_UNA_Param_Clear(bool save);
QV_API bool QV_CaliConfig_NozzleAbandon_UNA_Param_Get(int unitId, int* buffer, int& count);
QV_API bool QV_CaliConfig_NozzleAbandon_UNA_Param_Set(int unitId, const int* indices, int n, bool save);
QV_API bool QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Add(int unitId, int nozzleIndex, bool save);
QV_API bool QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Remove(int unitId, int nozzleIndex, bool save);
QV_API bool QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Contain(int unitId, int nozzleIndex);
}
