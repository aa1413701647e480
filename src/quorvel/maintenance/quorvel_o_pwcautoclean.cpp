/*
 * Passes the cleaning settings for before and during printing to and from the QV_PWCAutoClean
 * object; getters copy a whole structure out and return true, while setters return the object's
 * own result.
 */
#include "quorvel/maintenance/serialize_pwcautoclean.h"

bool QV_PWCAutoClean_AutoCleanParam_BeforePrint_Get(SAutoCleanParam_BeforePrint& param) {
    param = QV_PWCAutoClean()->AutoCleanParam_BeforePrint_Get();
    return true;
}

bool QV_PWCAutoClean_AutoCleanParam_BeforePrint_Set(const SAutoCleanParam_BeforePrint& param) {
    return QV_PWCAutoClean()->AutoCleanParam_BeforePrint_Set(param);
}

bool QV_PWCAutoClean_AutoCleanParam_WhenPrint_Get(SAutoCleanParam_WhenPrint& param) {
    param = QV_PWCAutoClean()->AutoCleanParam_WhenPrint_Get();
    return true;
}

bool QV_PWCAutoClean_AutoCleanParam_WhenPrint_Set(const SAutoCleanParam_WhenPrint& param) {
    return QV_PWCAutoClean()->AutoCleanParam_WhenPrint_Set(param);
}
