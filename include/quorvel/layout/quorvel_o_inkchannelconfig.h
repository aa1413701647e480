// The ink-channel configurations; see CSerialize_InkChannelConfig. A configuration index outside the list fails with a
// record.
#pragma once

#include "quorvel/export.h"
#include "quorvel/layout/serialize_inkchannelconfig.h"

extern "C" {

QV_API int QV_InkChannelConfig_ConfigCount_Get();
/// As wide text. A buffer that is too small gives false and the length needed.
QV_API bool QV_InkChannelConfig_ConfigName_Get(int configIndex, wchar_t* name, int& length);
/// 0 when head 0 has no channel.
QV_API int QV_InkChannelConfig_HeadCount_Get(int configIndex);
QV_API int QV_InkChannelConfig_UnitCount_Get(int configIndex, int headIndex);
/// False, with `info` unchanged, when no channel lies at the place.
QV_API bool QV_InkChannelConfig_InkChannelInfo_Get(int configIndex, int headIndex, int unitIndex,
                                                   SInkChannelInfo& info);
}
