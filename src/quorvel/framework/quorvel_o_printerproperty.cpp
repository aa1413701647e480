#include "quorvel/framework/quorvel_o_printerproperty.h"

#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_PrinterProperty_PrinterSubType_Current_Get(char* buffer, int& length) {
    return Guard(QV_HERE, false,
                 [&] { return CopyOut(QV_PrinterProperty()->PrinterSubType_Current_Get(), buffer, length); });
}

bool QV_PrinterProperty_PrinterSubType_Current_Set(const char* subType) {
    if (subType == nullptr) return QV_FAILURE();
    return Guard(QV_HERE, false, [&] { return QV_PrinterProperty()->PrinterSubType_Current_Set(subType); });
}

int QV_PrinterProperty_PrinterSubType_SupportCount_Get() {
    return QV_PrinterProperty()->PrinterSubType_SupportCount_Get();
}

bool QV_PrinterProperty_PrinterSubType_Support_Get(int index, char* buffer, int& length) {
    return Guard(QV_HERE, false,
                 [&] { return CopyOut(QV_PrinterProperty()->PrinterSubType_Support_Get(index), buffer, length); });
}
