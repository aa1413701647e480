// The colour groups; see CSerialize_ColorGroupInfo and CColorGroupInfo. A key names a group exactly; one that no
// group has, or a null pointer, fails with a record.
#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/layout/serialize_colorgroupinfo.h"

extern "C" {

QV_API int QV_ColorGroup_Count_Get();
/// False for an index outside the list.
QV_API bool QV_ColorGroup_IsContainBy(int index, const char* text);
/// A buffer that is too small gives false and the length needed; an index outside the list, false with the length
/// unchanged.
QV_API bool QV_ColorGroup_Key_Get(int index, char* key, int& length);
QV_API bool QV_ColorGroup_ColorInfoString_Get(const char* key, char* text, int& length);
/// The key while the group has no display name.
QV_API bool QV_ColorGroup_DisplayName_Get(const char* key, char* name, int& length);
QV_API bool QV_ColorGroup_IsMirror_X_Get(const char* key);
QV_API bool QV_ColorGroup_IsMirror_Y_Get(const char* key);
/// None for an unknown key, after "colorGroupKey = " and the key.
QV_API EScanDirection_Y QV_ColorGroup_YScanDir_Get(const char* key);
/// The colours of the group's units whose data are the host's own (see QV_ColorGroup_CustomColor_Get_Vector).
QV_API bool QV_ColorGroup_CustomColorRipInfo_Get(const char* key, EColorCode* colours, int& count);
/// Makes every group consistent and saves: see CSerialize_ColorGroupInfo::ColorConsistency.
QV_API bool QV_ColorGroup_ColorConsistency();
}

/// Replaces `colours` by the colours of the group's units whose ColorDataSource is Custom, each once, ascending. False,
/// with `colours` unchanged, for an unknown key or a unit that the cart lacks.
QV_API bool QV_ColorGroup_CustomColor_Get_Vector(std::string key, std::vector<EColorCode>& colours);
