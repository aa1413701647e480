// The print ways; see CSerialize_PrintWay. A type is named by its colour-set text, a print way by its key within its
// type, as narrow text compared byte for byte; the first of several counts. Texts come back as wide text. The edits of
// colour-group keys change memory only, until QV_PrintWay_Serialize.
#pragma once

#include "quorvel/export.h"
#include "quorvel/job/serialize_printway.h"

extern "C" {

/// Writes "PrintWayInfo.xml" from memory.
QV_API bool QV_PrintWay_Serialize();

QV_API int QV_PrintWay_PrintWayTypeInfo_Count_Get();
QV_API bool QV_PrintWay_PrintWayTypeInfo_ColorInfoString_Get(int typeIndex, wchar_t* buffer, int& length);

/// 0 when there is no such type.
QV_API int QV_PrintWay_PrintWayItemInfo_Count_Get(const char* colorInfoString);
QV_API bool QV_PrintWay_PrintWayKey_Get(const char* colorInfoString, int itemIndex, wchar_t* buffer, int& length);

/// 0 when there is no such type or print way.
QV_API int QV_PrintWay_ColorGroupCount_Get(const char* colorInfoString, const char* printWayKey);
QV_API bool QV_PrintWay_ColorGroupKey_Get(const char* colorInfoString, const char* printWayKey, int keyIndex,
                                          wchar_t* buffer, int& length);
QV_API bool QV_PrintWay_ColorGroupKey_Remove(const char* colorInfoString, const char* printWayKey, int keyIndex);
QV_API bool QV_PrintWay_ColorGroupKey_MoveUp(const char* colorInfoString, const char* printWayKey, int keyIndex);
QV_API bool QV_PrintWay_ColorGroupKey_MoveDown(const char* colorInfoString, const char* printWayKey, int keyIndex);
QV_API bool QV_PrintWay_ColorGroupKey_Add(const char* colorInfoString, const char* printWayKey,
                                          const char* colorGroupKey);
}
