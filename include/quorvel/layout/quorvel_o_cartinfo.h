// The cart units; see CSerialize_CartUnit.
#pragma once

#include "quorvel/export.h"
#include "quorvel/layout/serialize_cartunit.h"

extern "C" {

QV_API bool QV_CartInfo_CartHeadBaseInfo_Get(SCartHeadBaseInfo& info);
/// Fills `info` with the record of info.UnitId. False, with `info` unchanged, for an unknown unit.
QV_API bool QV_CartInfo_Get_ByUnitId(SCartUnitInfo& info);
/// None for an unknown unit, without a record.
QV_API EColorCode QV_CartInfo_ColorCode_ByUnitId(int unitId);
/// Without `save` only memory changes, until QV_CartInfo_Save2File or another save.
QV_API bool QV_CartInfo_ColorCode_Set(int unitId, EColorCode colour, bool save);
QV_API bool QV_CartInfo_Save2File();
/// The spread of the units' X offsets, in mm; 0.0 without units.
QV_API double QV_CartInfo_MaxOffset_X_mm_Get();
/// Of a whole head, in dots per inch.
QV_API int QV_CartInfo_HeadResolution_Y_Get();
/// A buffer that is too small gives false and leaves the count as it was.
QV_API bool QV_CartInfo_AllUnitId_Get(int* ids, int& count);
}
