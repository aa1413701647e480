/*
 * Passes ink-stripe and spit-slot settings to and from the QV_InkStripeConfig object; getters copy
 * a whole structure out and return true, while setters depend on the object's answer.
 */
#include "quorvel/maintenance/serialize_inkstripeconfig.h"
#include "quorvel/support/log.h"

bool QV_InkStripeParam_Get(SInkStripeParam& param) {
    param = QV_InkStripeConfig().InkStripeParam_Get();
    return true;
}

bool QV_InkStripeParam_Set(const SInkStripeParam& param) {
    return QV_CHECK(QV_InkStripeConfig().InkStripeParam_Set(param));
}

bool QV_SpitSlotParam_Get(SSpitSlotParam& param) {
    param = QV_InkStripeConfig().SpitSlotParam_Get();
    return true;
}

bool QV_SpitSlotParam_Set(const SSpitSlotParam& param) {
    return QV_CHECK(QV_InkStripeConfig().SpitSlotParam_Set(param));
}
