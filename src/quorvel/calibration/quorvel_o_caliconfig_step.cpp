#include "quorvel/calibration/serialize_caliconfig_step.h"
#include "quorvel/support/log.h"

bool QV_CaliConfig_Step_Common_Get(SStepConfig_CommonParam& param) {
    param = QV_CaliConfig_Step().StepConfig_CommonParam_Get();
    return true;
}

bool QV_CaliConfig_Step_Common_Set(const SStepConfig_CommonParam& param) {
    return QV_CHECK(QV_CaliConfig_Step().StepConfig_CommonParam_Set(param));
}

bool QV_CaliConfig_Step_Prepare_Get(SStepConfig_Prepare& param) {
    param = QV_CaliConfig_Step().StepConfig_Prepare_Get();
    return true;
}

bool QV_CaliConfig_Step_Prepare_Set(const SStepConfig_Prepare& param) {
    return QV_CHECK(QV_CaliConfig_Step().StepConfig_Prepare_Set(param));
}

bool QV_CaliConfig_Step_Normal_Get(SStepConfig_Normal& param) {
    param = QV_CaliConfig_Step().StepConfig_Normal_Get();
    return true;
}

bool QV_CaliConfig_Step_Normal_Set(const SStepConfig_Normal& param) {
    return QV_CHECK(QV_CaliConfig_Step().StepConfig_Normal_Set(param));
}

bool QV_CaliConfig_Step_CaliPassNum_SupportList_Get(int* buffer, int& count) {
    return QV_CaliConfig_Step().CaliPassNum_SupportList_Get(buffer, count);
}
