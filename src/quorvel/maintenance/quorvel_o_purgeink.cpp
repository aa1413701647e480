/*
 * Offers the purge-ink table as free functions that hand their arguments to the object behind
 * QV_PurgeInk. The display name takes one more step: it is copied into the caller's buffer, inside
 * Guard.
 */
#include "quorvel/maintenance/serialize_purgeink.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_PurgeInk_ColorCodeList_Get(EColorCode* buffer, int& count) {
    return QV_PurgeInk()->ColorCodeList_Get(buffer, count);
}

bool QV_PurgeInk_PurgeInfo_Update(EColorCode color, int index) {
    return QV_PurgeInk()->PurgeInfo_Update(color, index);
}

int QV_PurgeInk_ControlDeviceIndex_Get(EColorCode color) {
    return QV_PurgeInk()->ControlDeviceIndex_Get(color);
}

EColorCode QV_PurgeInk_ColorCode_Get(int index) {
    return QV_PurgeInk()->ColorCode_Get(index);
}

bool QV_PurgeInk_DisplayName_Get(EColorCode color, char* buffer, int& length) {
    return Guard(QV_HERE, false, [&] { return CopyOut(QV_PurgeInk()->DisplayName_Get(color), buffer, length); });
}
