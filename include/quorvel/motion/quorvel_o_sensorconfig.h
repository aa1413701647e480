// The sensors; see CSerialize_SensorConfig.
#pragma once

#include "quorvel/export.h"
#include "quorvel/motion/serialize_sensorconfig.h"

extern "C" {

/// A buffer that is too small is also logged.
QV_API bool QV_SensorConfig_SensorIndex_Get(int* buffer, int& count);
QV_API bool QV_SensorConfig_SensorConfigParam_Get(SSensorConfigParam* buffer, int& count);
/// The first entry with that sensor input. False, without a record, if there is none.
QV_API bool QV_SensorConfig_SensorConfigParam_Get_Single(int sensorIndex, SSensorConfigParam& param);
/// True also when no entry has the motor and role of `param`, and then nothing is written: motion modules rely on
/// that.
QV_API bool QV_SensorConfig_SensorConfigParam_Update(const SSensorConfigParam& param);

QV_API bool QV_SensorConfig_SensorParam_ExistMedia_Get(SCertainSensorParam& param);
QV_API bool QV_SensorConfig_SensorParam_ExistMedia_Set(const SCertainSensorParam& param);
QV_API bool QV_SensorConfig_SensorParam_PrintStart_Get(SCertainSensorParam& param);
QV_API bool QV_SensorConfig_SensorParam_PrintStart_Set(const SCertainSensorParam& param);
QV_API bool QV_SensorConfig_SensorParam_ExistInk_Get(SCertainSensorParam& param);
QV_API bool QV_SensorConfig_SensorParam_ExistInk_Set(const SCertainSensorParam& param);
QV_API bool QV_SensorConfig_SensorParam_Emergency_Get(SCertainSensorParam& param);
QV_API bool QV_SensorConfig_SensorParam_Emergency_Set(const SCertainSensorParam& param);

QV_API bool QV_SensorConfig_AutoMediaPositionParam_Get(SAutoMediaPositionParam& param);
QV_API bool QV_SensorConfig_AutoMediaPositionParam_Set(const SAutoMediaPositionParam& param);
}
