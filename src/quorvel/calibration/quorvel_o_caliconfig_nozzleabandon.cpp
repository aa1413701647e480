#include "quorvel/calibration/quorvel_o_caliconfig_nozzleabandon.h"
#include "quorvel/support/log.h"

bool QV_CaliConfig_NozzleAbandon_Serialize() {
    return QV_CaliConfig_NozzleAbandon()->Serialize();
}

int QV_CaliConfig_NozzleAbandon_UNA_UnitCount_Get() {
    return QV_CaliConfig_NozzleAbandon()->UNA_UnitCount_Get();
}

int QV_CaliConfig_NozzleAbandon_UNA_Index2UnitId(int index) {
    return QV_CaliConfig_NozzleAbandon()->UNA_Index2UnitId(index);
}

bool QV_CaliConfig_NozzleAbandon_UNA_Index2AbandonNozzleIndex(int index, int* buffer, int& count) {
    return QV_CaliConfig_NozzleAbandon()->UNA_Index2AbandonNozzleIndex(index, buffer, count);
}

bool QV_CaliConfig_NozzleAbandon_UNA_Param_Clear(bool save) {
    return QV_CaliConfig_NozzleAbandon()->UNA_Param_Clear(save);
}

bool QV_CaliConfig_NozzleAbandon_UNA_Param_Get(int unitId, int* buffer, int& count) {
    return quorvel::Guard(QV_HERE, false,
                          [&] { return QV_CaliConfig_NozzleAbandon()->UNA_Param_Get(unitId, buffer, count); });
}

bool QV_CaliConfig_NozzleAbandon_UNA_Param_Set(int unitId, const int* indices, int n, bool save) {
    return quorvel::Guard(QV_HERE, false,
                          [&] { return QV_CaliConfig_NozzleAbandon()->UNA_Param_Set(unitId, indices, n, save); });
}

bool QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Add(int unitId, int nozzleIndex, bool save) {
    return quorvel::Guard(QV_HERE, false, [&] {
        return QV_CaliConfig_NozzleAbandon()->UNA_Param_NozzleIndex_Add(unitId, nozzleIndex, save);
    });
}

bool QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Remove(int unitId, int nozzleIndex, bool save) {
    return QV_CaliConfig_NozzleAbandon()->UNA_Param_NozzleIndex_Remove(unitId, nozzleIndex, save);
}

bool QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Contain(int unitId, int nozzleIndex) {
    return QV_CaliConfig_NozzleAbandon()->UNA_Param_NozzleIndex_Contain(unitId, nozzleIndex);
}
