/*
 * Free functions that forward to the object QV_SpitModeInfo() returns; the index look-up by color
 * and the color look-up by index are inverse questions.
 */
#include "quorvel/maintenance/serialize_spitmodeinfo.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_SpitModeInfo_ColorCodeList_Get(EColorCode* buffer, int& count) {
    return QV_SpitModeInfo()->ColorCodeList_Get(buffer, count);
}

bool QV_SpitModeInfo_SpitModeInfo_Update(EColorCode color, int index) {
    return QV_SpitModeInfo()->SpitModeInfo_Update(color, index);
}

int QV_SpitModeInfo_SpitModeIndex_Get(EColorCode color) {
    return QV_SpitModeInfo()->SpitModeIndex_Get(color);
}

EColorCode QV_SpitModeInfo_ColorCode_Get(int index) {
    return QV_SpitModeInfo()->ColorCode_Get(index);
}

bool QV_SpitModeInfo_DisplayName_Get(EColorCode color, char* buffer, int& length) {
    // Both the look-up and the copy into the caller's buffer run inside the lambda, so Guard
    // covers the two together.
    return Guard(QV_HERE, false, [&] { return CopyOut(QV_SpitModeInfo()->DisplayName_Get(color), buffer, length); });
}
