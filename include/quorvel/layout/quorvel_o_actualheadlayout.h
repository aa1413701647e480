// The actual head layout, and the spacings of heads and groups that the cart units' X offsets make; see
// CSerialize_ActualHeadLayoutInfo and CSerialize_CartUnit. A spacing is measured between unit 0 of the heads concerned.
#pragma once

#include "quorvel/export.h"
#include "quorvel/layout/serialize_actualheadlayoutinfo.h"

extern "C" {

/// Whether some group has two heads or more, so that a head spacing can be set.
QV_API bool QV_ActualHeadLayout_ShowUIHeadSpace();
QV_API int QV_ActualHeadLayout_GroupCount_Get();
QV_API int QV_ActualHeadLayout_HeadCount_Get(int groupIndex);
QV_API int QV_ActualHeadLayout_UnitCount_Get(int groupIndex, int headIndex);
/// -1 for a place without a record.
QV_API int QV_ActualHeadLayout_UnitId_Get(int groupIndex, int headIndex, int unitIndex);
/// False, with `info` unchanged, for an unknown unit.
QV_API bool QV_ActualHeadLayout_UnitInfo_Get(int unitId, SActualHeadLayoutInfo_Unit& info);

/// From head 0 to head 1 of the group, in mm; 0.0 for a group of fewer than two heads.
QV_API double QV_ActualHeadLayout_HeadSpace_mm_Get(int groupIndex);
/// Moves head h of the group, for h from 1, to h * space_mm from head 0, unit by unit, saving "CartUnitInfo.xml" once
/// per moved unit. Every head is taken to have as many units as head 0. Fails for a group of fewer than two heads or a
/// spacing that is not finite; a place or cart unit that is missing fails the call there, and the moves already made
/// stay, in memory and on disk.
QV_API bool QV_ActualHeadLayout_HeadSpace_mm_Set(int groupIndex, double space_mm);

/// From group 0 to the group, in mm; 0.0 for group 0 or below.
QV_API double QV_ActualHeadLayout_GroupSpace_mm_Get(int groupIndex);
/// Moves every unit of the group (groups 1 and up) by the same distance, so that it lies space_mm from group 0,
/// saving "CartUnitInfo.xml" once per moved unit. Other groups stay. Fails as QV_ActualHeadLayout_HeadSpace_mm_Set
/// does, but before anything moves when the present spacing cannot be measured.
QV_API bool QV_ActualHeadLayout_GroupSpace_mm_Set(int groupIndex, double space_mm);
}
