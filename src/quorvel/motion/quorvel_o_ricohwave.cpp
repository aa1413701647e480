#include "quorvel/motion/quorvel_o_ricohwave.h"

#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_RicohWave_HeadIndexList_Get(int* buffer, int& count) {
    SBufferData<int> heads;
    if (!QV_RicohWave()->HeadIndexList_Get(heads)) return QV_FAILURE();
    return QV_CHECK(CopyOut(heads, buffer, count));
}

bool QV_RicohWave_UnitIndexList_Get(int headIndex, int* buffer, int& count) {
    SBufferData<int> units;
    if (!QV_RicohWave()->UnitIndexList_Get(headIndex, units)) return QV_FAILURE();
    return QV_CHECK(CopyOut(units, buffer, count));
}

int QV_RicohWave_UnitId_Get(int headIndex, int unitIndex) {
    return QV_RicohWave()->UnitId_Get(headIndex, unitIndex);
}

bool QV_RicohWave_ShowUI() {
    return QV_RicohWave()->RicohWaveCommon_Get().ShowUI;
}

float QV_RicohWave_MinVoltage_v() {
    return QV_RicohWave()->RicohWaveCommon_Get().MinVoltage_v;
}

float QV_RicohWave_MaxVoltage_v() {
    return QV_RicohWave()->RicohWaveCommon_Get().MaxVoltage_v;
}

float QV_RicohWave_MaxTime_us() {
    return QV_RicohWave()->RicohWaveCommon_Get().MaxTime_us;
}
