#include "quorvel/motion/quorvel_o_sensorconfig.h"

#include "quorvel/support/log.h"

bool QV_SensorConfig_SensorIndex_Get(int* buffer, int& count) {
    return QV_CHECK(QV_SensorConfig().SensorIndex_Get(buffer, count));
}

bool QV_SensorConfig_SensorConfigParam_Get(SSensorConfigParam* buffer, int& count) {
    return QV_CHECK(QV_SensorConfig().SensorConfigParam_Get(buffer, count));
}

bool QV_SensorConfig_SensorConfigParam_Get_Single(int sensorIndex, SSensorConfigParam& param) {
    return QV_SensorConfig().SensorConfigParam_Get_2(sensorIndex, param);
}

bool QV_SensorConfig_SensorConfigParam_Update(const SSensorConfigParam& param) {
    return QV_CHECK(QV_SensorConfig().SensorConfigParam_Update(param));
}

bool QV_SensorConfig_SensorParam_ExistMedia_Get(SCertainSensorParam& param) {
    param = QV_SensorConfig().SensorParam_ExistMedia_Get();
    return true;
}

bool QV_SensorConfig_SensorParam_ExistMedia_Set(const SCertainSensorParam& param) {
    return QV_SensorConfig().SensorParam_ExistMedia_Set(param);
}

bool QV_SensorConfig_SensorParam_PrintStart_Get(SCertainSensorParam& param) {
    param = QV_SensorConfig().SensorParam_PrintStart_Get();
    return true;
}

bool QV_SensorConfig_SensorParam_PrintStart_Set(const SCertainSensorParam& param) {
    return QV_SensorConfig().SensorParam_PrintStart_Set(param);
}

bool QV_SensorConfig_SensorParam_ExistInk_Get(SCertainSensorParam& param) {
    param = QV_SensorConfig().SensorParam_ExistInk_Get();
    return true;
}

bool QV_SensorConfig_SensorParam_ExistInk_Set(const SCertainSensorParam& param) {
    return QV_SensorConfig().SensorParam_ExistInk_Set(param);
}

bool QV_SensorConfig_SensorParam_Emergency_Get(SCertainSensorParam& param) {
    param = QV_SensorConfig().SensorParam_Emergency_Get();
    return true;
}

bool QV_SensorConfig_SensorParam_Emergency_Set(const SCertainSensorParam& param) {
    return QV_SensorConfig().SensorParam_Emergency_Set(param);
}

bool QV_SensorConfig_AutoMediaPositionParam_Get(SAutoMediaPositionParam& param) {
    return QV_SensorConfig().AutoMediaPositionParam_Get(param);
}

bool QV_SensorConfig_AutoMediaPositionParam_Set(const SAutoMediaPositionParam& param) {
    return QV_SensorConfig().AutoMediaPositionParam_Set(param);
}
