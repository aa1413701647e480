#include "quorvel/motion/quorvel_o_autovoltage.h"

#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_AutoVoltage_Enable_Get() {
    return QV_AutoVoltage()->Enable_Get();
}

bool QV_AutoVoltage_UseVoltageCurve_Get() {
    return QV_AutoVoltage()->UseVoltageCurve_Get();
}

bool QV_AutoVoltage_UseVoltageCurve_Set(bool use) {
    return QV_AutoVoltage()->UseVoltageCurve_Set(use);
}

bool QV_AutoVoltage_HeadBaseVoltage_Set(int headId, const SVoltage_VS_Offset* offsets, int count) {
    if (offsets == nullptr || count < 1) {
        QV_ERROR(" voltageCount = ", count, " baseVoltage = ", static_cast<const void*>(offsets));
        return false;
    }
    const auto set = [&] {  // The member only reads the pairs.
        return QV_AutoVoltage()->HeadBaseVoltage_Set(headId, const_cast<SVoltage_VS_Offset*>(offsets), count);
    };
    return QV_CHECK(Guard(QV_HERE, false, set));
}

bool QV_AutoVoltage_HeadBaseVoltage_Get(int headId, SVoltage_VS_Offset* buffer, int& count) {
    return QV_CHECK(QV_AutoVoltage()->HeadBaseVoltage_Get(headId, buffer, count));
}
