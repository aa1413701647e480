// The feathering options; see CSerialize_FeatherOption.
#pragma once

#include "quorvel/export.h"
#include "quorvel/job/serialize_featheroption.h"

extern "C" {

QV_API EFeatherMode QV_FeatherMode_Get();
QV_API bool QV_FeatherMode_Set(EFeatherMode mode);
QV_API bool QV_FeatherMode_SupportList_Get(EFeatherMode* buffer, int& count);

QV_API EFeatherNozzleType QV_FeatherNozzleType_Get();
QV_API bool QV_FeatherNozzleType_Set(EFeatherNozzleType type);
QV_API bool QV_FeatherNozzleType_SupportList_Get(EFeatherNozzleType* buffer, int& count);

QV_API int QV_FeatherNozzlePercent_Get();
QV_API bool QV_FeatherNozzlePercent_Set(int percent);
QV_API bool QV_FeatherNozzlePercent_SupportList_Get(int* buffer, int& count);
}
