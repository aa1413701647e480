// The Ricoh head waveform; see CSerialize_RicohWave. Nothing here saves.
#pragma once

#include "quorvel/export.h"
#include "quorvel/motion/serialize_ricohwave.h"

extern "C" {

/// The head indices of CSerialize_RicohWave::HeadIndexList_Get. A buffer that is too small is also logged.
QV_API bool QV_RicohWave_HeadIndexList_Get(int* buffer, int& count);
/// The unit indices of the head; none if it has no unit.
QV_API bool QV_RicohWave_UnitIndexList_Get(int headIndex, int* buffer, int& count);
/// -1 if there is no such unit.
QV_API int QV_RicohWave_UnitId_Get(int headIndex, int unitIndex);

QV_API bool QV_RicohWave_ShowUI();
QV_API float QV_RicohWave_MinVoltage_v();
QV_API float QV_RicohWave_MaxVoltage_v();
QV_API float QV_RicohWave_MaxTime_us();
}
