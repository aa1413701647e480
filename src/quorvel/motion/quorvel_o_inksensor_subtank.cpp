#include "quorvel/motion/quorvel_o_inksensor_subtank.h"

bool QV_InkSensor_SubTank_InkTankParamList_Get(SInkTankParam* buffer, int& count) {
    return QV_InkSensor_SubTank()->InkTankParamList_Get(buffer, count);
}

bool QV_InkSensor_SubTank_InkTankParamList_Set(const SInkTankParam* records, int count) {
    return QV_InkSensor_SubTank()->InkTankParamList_Set(records, count);
}
