#include "quorvel/job/quorvel_o_basicconfig.h"

#include "quorvel/calibration/xoffset_filter.h"
#include "quorvel/support/log.h"

bool QV_BasicConfig_BasicCommonParam_Get(SBasicCommonParam& param) {
    param = QV_BasicConfig()->BasicCommonParam_Get();
    return true;
}

bool QV_BasicConfig_BasicCommonParam_Set(const SBasicCommonParam& param) {
    return QV_BasicConfig()->BasicCommonParam_Set(param);
}

bool QV_BasicConfig_OriginParam_Y_Get(SOriginParam_Y& param) {
    param = QV_BasicConfig()->OriginParam_Y_Get();
    return true;
}

bool QV_BasicConfig_OriginParam_Y_Set(const SOriginParam_Y& param) {
    return QV_BasicConfig()->OriginParam_Y_Set(param);
}

EPrintSpeedMode QV_BasicConfig_PrintSpeedMode_Get() {
    return QV_BasicConfig()->PrintSpeedMode_Get();
}

bool QV_BasicConfig_PrintSpeedMode_Set(EPrintSpeedMode mode) {
    return QV_CHECK(QV_BasicConfig()->PrintSpeedMode_Set(mode));
}

float QV_BasicConfig_XOrigin_mm_Get() {
    return QV_BasicConfig()->XOrigin_mm_Get();
}

bool QV_BasicConfig_XOrigin_mm_Set(float value) {
    return QV_CHECK(QV_BasicConfig()->XOrigin_mm_Set(value));
}

float QV_BasicConfig_XOffset_mm_Get() {
    return CXOffset_Filter::XOffset_mm_Get();
}

bool QV_BasicConfig_XOffset_mm_Set(float value) {
    return QV_BasicConfig()->XOffset_mm_Set(value);
}

float QV_BasicConfig_XOffset_mm_4Calibration_Get() {
    return CXOffset_Filter::ms_xOffset_mm_4Calibration;
}

bool QV_BasicConfig_XOffset_mm_4Calibration_Set(float value) {
    CXOffset_Filter::ms_xOffset_mm_4Calibration = value;
    return true;
}

EScanMode_X QV_BasicConfig_XScanMode_Get() {
    return QV_BasicConfig()->XScanMode_Get();
}

bool QV_BasicConfig_XScanMode_Set(EScanMode_X mode) {
    return QV_CHECK(QV_BasicConfig()->XScanMode_Set(mode));
}

int QV_BasicConfig_SimulatePrint_Step_Get() {
    return QV_BasicConfig()->SimulatePrint_Step_Get();
}

bool QV_BasicConfig_SimulatePrint_Step_Set(int step) {
    return QV_BasicConfig()->SimulatePrint_Step_Set(step);
}

float QV_BasicConfig_AddJobHeight_Head_mm_Get() {
    return QV_BasicConfig()->AddJobHeight_Head_mm_Get();
}

bool QV_BasicConfig_AddJobHeight_Head_mm_Set(float value) {
    return QV_BasicConfig()->AddJobHeight_Head_mm_Set(value);
}

float QV_BasicConfig_AddJobHeight_Tail_mm_Get() {
    return QV_BasicConfig()->AddJobHeight_Tail_mm_Get();
}

bool QV_BasicConfig_AddJobHeight_Tail_mm_Set(float value) {
    return QV_BasicConfig()->AddJobHeight_Tail_mm_Set(value);
}

bool QV_BasicConfig_EnableUV_Get() {
    return QV_BasicConfig()->EnableUV_Get();
}

bool QV_BasicConfig_EnableUV_Set(bool enable) {
    return QV_BasicConfig()->EnableUV_Set(enable);
}

bool QV_BasicConfig_UseRipFileSetting_Get() {
    return QV_BasicConfig()->UseRipFileSetting_Get();
}

bool QV_BasicConfig_UseRipFileSetting_Set(bool use) {
    return QV_BasicConfig()->UseRipFileSetting_Set(use);
}
