// The head layout lines; see CSerialize_HeadLayoutInfo.
#pragma once

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/layout/serialize_headlayoutinfo.h"

extern "C" {

QV_API int QV_HeadLayoutInfo_LineCount_Get();
QV_API int QV_HeadLayoutInfo_HeadCount_Get(int lineIndex);
/// A buffer that is too small gives false and the count needed.
QV_API bool QV_HeadLayoutInfo_LineInfo_Get(int lineIndex, SHeadLayoutInfo* infos, int& count);
/// The name of the cart unit at unit 0 of the head: K2. A buffer that is too small gives false and the length needed,
/// without a record; a place without a record or a cart unit gives false with the length unchanged.
QV_API bool QV_HeadLayoutInfo_ColorName_Get(int lineIndex, int headIndex, char* name, int& length);
/// The colours of the line's cart units, each once, in ascending order. False, with the count unchanged, for a line
/// without units or a unit that the cart lacks; a buffer that is too small gives false and the count needed.
QV_API bool QV_HeadLayoutInfo_ColorCodeList_ByLineIndex(int lineIndex, EColorCode* colours, int& count);
}
