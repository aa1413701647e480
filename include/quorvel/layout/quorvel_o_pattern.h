// What the calibration screens ask of the colour group that patterns are drawn with, the one keyed "Pattern_Layout"
// (see CColorGroupInfo), together with the cart units, the head layout lines and the vertical calibration results.
// Without that group each function fails, after the lookup's record.
#pragma once

#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"

extern "C" {

/// One more than the largest colour index; 0 without the group.
QV_API int QV_Pattern_ColorCount_Get();
/// The colour's units, in the group's order. A buffer that is too small gives false and the count needed, without a
/// record; without the group, false with the count unchanged.
QV_API bool QV_Pattern_UnitIdList_Get(int colorIndex, int* unitIds, int& count);
/// See QV_Pattern_UnitId2UnitName_2. A buffer that is too small gives false with the length unchanged, after "buffer is
/// too small."; a unit without a name gives false with the length unchanged.
QV_API bool QV_Pattern_UnitId2UnitName(int unitId, char* name, int& length);
/// The ink of the colour's first unit; None when the colour has no units or the cart lacks the unit. A first unit id
/// of -1 stands for no unit, and is not looked up among the cart units.
QV_API EColorCode QV_Pattern_ColorCode_ByIndex(int colorIndex);
/// The colour index of the cart's first unit of that ink; -1 when that unit is not in the group, even if a later unit
/// of the ink is. A first unit id of -1 stands for no unit, and is not looked up in the group.
QV_API int QV_Pattern_ColorIndex_ByCode(EColorCode colour);
/// The name of the colour's first cart unit: K2. The buffer is handled as by QV_Pattern_UnitId2UnitName. A first unit
/// id of -1 stands for no unit: false, with the length unchanged.
QV_API bool QV_Pattern_ColorName_Get(int colorIndex, char* name, int& length);
/// The inks of the group's units, each once, ascending. A buffer that is too small gives false and the count needed;
/// without the group or with a unit that the cart lacks, false with the count unchanged.
QV_API bool QV_Pattern_RipColorInfoList_Get(EColorCode* colours, int& count);
/// The most heads that a colour has; 0 without units.
QV_API int QV_Pattern_MaxHeadCountOfColor();
/// The first unit of the colour on that layout line, in the order of the head layout lines; -1 if none.
QV_API int QV_Pattern_FirstUnitId_Get(int colorIndex, int lineIndex);
/// How far apart the heads lie in Y, in mm: over the first unit of each head of each colour, the largest minus the
/// smallest of its cart Y offset plus its vertical calibration result. A head whose unit is missing from the group or
/// the cart counts for nothing; 0.0 when no head counts.
QV_API double QV_Pattern_HeadYOffset_mm_Max_Get();
/// The length of a unit plus QV_Pattern_HeadYOffset_mm_Max_Get, in mm.
QV_API double QV_CartInfo_CartHeight_mm_Get();
}

/// The name of a unit in the group: its cart name, the head index + 1, "-", the unit index + 1, so K2-1 for a unit of
/// ink K on head index 1, unit index 0. Empty, after a record, for a unit that the cart or the group lacks.
QV_API std::string QV_Pattern_UnitId2UnitName_2(int unitId);
