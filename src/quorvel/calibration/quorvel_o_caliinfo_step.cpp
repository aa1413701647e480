#include "quorvel/calibration/quorvel_o_caliinfo_step.h"
#include "quorvel/support/log.h"

bool QV_CaliInfo_Step_BaseStepParam_Get(SSingleStepParam& param) {
    param = QV_CaliInfo_Step().BaseStepParam_Get();
    return true;
}

bool QV_CaliInfo_Step_BaseStepParam_Set(const SSingleStepParam& param) {
    return QV_CHECK(QV_CaliInfo_Step().BaseStepParam_Set(param));
}

bool QV_CaliInfo_Step_StepParam_Get(int headNozzle, SSingleStepParam& param) {
    return QV_CHECK(QV_CaliInfo_Step().StepParam_Get(headNozzle, param));
}

bool QV_CaliInfo_Step_StepParam_Set(const SSingleStepParam& param) {
    // One record for a false and a throw alike.
    return QV_CHECK(quorvel::Guard(false, [&] { return QV_CaliInfo_Step().StepParam_Set(param); }));
}

bool QV_CaliInfo_Step_StepParam_Reset(int headNozzle) {
    return QV_CHECK(QV_CaliInfo_Step().StepParam_Reset(headNozzle));
}

double QV_CaliInfo_Step_PulsePerHeadNozzle() {
    return QV_CaliInfo_Step().PulsePerHeadNozzle();
}

double QV_CaliInfo_Step_PulsePerInch() {
    return QV_CaliInfo_Step().PulsePerInch();
}
