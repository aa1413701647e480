/*
 * Free functions that forward to the object QV_PWCControllerParam() returns, adding no check or
 * log of their own; arguments and results pass through unchanged.
 */
#include "quorvel/maintenance/serialize_pwccontrollerparam.h"

bool QV_PWCControllerParam_HeadProtectParam_Get(SHeadProtectParam& param) {
    // The getter's result is assigned into the caller's struct, and true is returned whatever
    // values the object holds.
    param = QV_PWCControllerParam()->HeadProtectParam_Get();
    return true;
}

bool QV_PWCControllerParam_HeadProtectParam_Set(const SHeadProtectParam& param, bool save) {
    return QV_PWCControllerParam()->HeadProtectParam_Set(param, save);
}

bool QV_PWCControllerParam_ShowUI_HeadProtect_Get() {
    return QV_PWCControllerParam()->ShowUI_HeadProtect_Get();
}

bool QV_PWCControllerParam_ShowUI_HeadProtect_Set(bool show) {
    return QV_PWCControllerParam()->ShowUI_HeadProtect_Set(show);
}

bool QV_PWCControllerParam_RunAutoHeadProtectProcessor_Get() {
    return QV_PWCControllerParam()->RunAutoHeadProtectProcessor_Get();
}

bool QV_PWCControllerParam_RunAutoHeadProtectProcessor_Set(bool run) {
    return QV_PWCControllerParam()->RunAutoHeadProtectProcessor_Set(run);
}
