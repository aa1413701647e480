#include "quorvel/job/quorvel_o_featheroption.h"

EFeatherMode QV_FeatherMode_Get() {
    return QV_FeatherOption().FeatherMode_Get();
}

bool QV_FeatherMode_Set(EFeatherMode mode) {
    return QV_FeatherOption().FeatherMode_Set(mode);
}

bool QV_FeatherMode_SupportList_Get(EFeatherMode* buffer, int& count) {
    return QV_FeatherOption().FeatherMode_SupportList_Get(buffer, count);
}

EFeatherNozzleType QV_FeatherNozzleType_Get() {
    return QV_FeatherOption().FeatherNozzleType_Get();
}

bool QV_FeatherNozzleType_Set(EFeatherNozzleType type) {
    return QV_FeatherOption().FeatherNozzleType_Set(type);
}

bool QV_FeatherNozzleType_SupportList_Get(EFeatherNozzleType* buffer, int& count) {
    return QV_FeatherOption().FeatherNozzleType_SupportList_Get(buffer, count);
}

int QV_FeatherNozzlePercent_Get() {
    return QV_FeatherOption().FeatherNozzlePercent_Get();
}

bool QV_FeatherNozzlePercent_Set(int percent) {
    return QV_FeatherOption().FeatherNozzlePercent_Set(percent);
}

bool QV_FeatherNozzlePercent_SupportList_Get(int* buffer, int& count) {
    return QV_FeatherOption().FeatherNozzlePercent_SupportList_Get(buffer, count);
}
