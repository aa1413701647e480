#include "quorvel/job/quorvel_o_printway.h"

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"

using namespace quorvel;

// The functions that may allocate keep what is thrown to themselves, with "failure" in their own name.

namespace {

/// The type of a colour-set text; null, with "failure", for none. A null text is logged at the caller's site.
CPrintWayTypeInfo* TypeOf(const char* colorInfoString, const Site& site) {
    if (colorInfoString == nullptr) {
        Fail(site);
        return nullptr;
    }
    return QV_PrintWay()->PrintWayTypeInfo_By_ColorInfoString(colorInfoString);
}

/// The print way of a key in that type; null, with the lookup's record, for none. A null text is logged at the
/// caller's site.
CPrintWayItemInfo* ItemOf(const char* colorInfoString, const char* printWayKey, const Site& site) {
    CPrintWayTypeInfo* type = TypeOf(colorInfoString, site);
    if (type == nullptr) return nullptr;
    if (printWayKey == nullptr) {
        Fail(site);
        return nullptr;
    }
    try {
        return &type->PrintWayItemInfo_Get(printWayKey);
    } catch (int) {
        return nullptr;
    }
}

}  // namespace

bool QV_PrintWay_Serialize() {
    return QV_PrintWay()->Serialize();
}

int QV_PrintWay_PrintWayTypeInfo_Count_Get() {
    return QV_PrintWay()->PrintWayTypeInfo_Count_Get();
}

bool QV_PrintWay_PrintWayTypeInfo_ColorInfoString_Get(int typeIndex, wchar_t* buffer, int& length) try {
    if (typeIndex < 0 || typeIndex >= QV_PrintWay()->PrintWayTypeInfo_Count_Get()) return QV_FAILURE();
    // The catalogue hands its types out read-only, but it owns them as changeable objects.
    auto& type = const_cast<CPrintWayTypeInfo&>(QV_PrintWay()->PrintWayTypeInfo_ByIndex(typeIndex));
    return QV_CHECK(CopyOutWide(type.ColorInfoString_Get(), buffer, length));
} catch (...) {
    return QV_FAILURE();
}

int QV_PrintWay_PrintWayItemInfo_Count_Get(const char* colorInfoString) try {
    const CPrintWayTypeInfo* type = TypeOf(colorInfoString, QV_HERE);
    return type != nullptr ? CountOf(type->PrintWayItemInfoList_Get()) : 0;
} catch (...) {
    QV_FAILURE();
    return 0;
}

bool QV_PrintWay_PrintWayKey_Get(const char* colorInfoString, int itemIndex, wchar_t* buffer, int& length) try {
    const CPrintWayTypeInfo* type = TypeOf(colorInfoString, QV_HERE);
    if (type == nullptr || !HasIndex(type->PrintWayItemInfoList_Get(), itemIndex)) return QV_FAILURE();
    return QV_CHECK(CopyOutWide(type->PrintWayItemInfoList_Get()[itemIndex]->Key_Get(), buffer, length));
} catch (...) {
    return QV_FAILURE();
}

int QV_PrintWay_ColorGroupCount_Get(const char* colorInfoString, const char* printWayKey) try {
    const CPrintWayItemInfo* item = ItemOf(colorInfoString, printWayKey, QV_HERE);
    return item != nullptr ? CountOf(item->ColorGroupKeyList_Get()) : 0;
} catch (...) {
    QV_FAILURE();
    return 0;
}

bool QV_PrintWay_ColorGroupKey_Get(const char* colorInfoString, const char* printWayKey, int keyIndex, wchar_t* buffer,
                                   int& length) try {
    const CPrintWayItemInfo* item = ItemOf(colorInfoString, printWayKey, QV_HERE);
    if (item == nullptr || !HasIndex(item->ColorGroupKeyList_Get(), keyIndex)) return QV_FAILURE();
    return QV_CHECK(CopyOutWide(item->ColorGroupKeyList_Get()[keyIndex], buffer, length));
} catch (...) {
    return QV_FAILURE();
}

bool QV_PrintWay_ColorGroupKey_Remove(const char* colorInfoString, const char* printWayKey, int keyIndex) try {
    CPrintWayItemInfo* item = ItemOf(colorInfoString, printWayKey, QV_HERE);
    return QV_CHECK(item != nullptr && item->ColorGroupKey_Remove(keyIndex));
} catch (...) {
    return QV_FAILURE();
}

bool QV_PrintWay_ColorGroupKey_MoveUp(const char* colorInfoString, const char* printWayKey, int keyIndex) try {
    CPrintWayItemInfo* item = ItemOf(colorInfoString, printWayKey, QV_HERE);
    return QV_CHECK(item != nullptr && item->ColorGroupKey_MoveUp(keyIndex));
} catch (...) {
    return QV_FAILURE();
}

bool QV_PrintWay_ColorGroupKey_MoveDown(const char* colorInfoString, const char* printWayKey, int keyIndex) try {
    CPrintWayItemInfo* item = ItemOf(colorInfoString, printWayKey, QV_HERE);
    return QV_CHECK(item != nullptr && item->ColorGroupKey_MoveDown(keyIndex));
} catch (...) {
    return QV_FAILURE();
}

bool QV_PrintWay_ColorGroupKey_Add(const char* colorInfoString, const char* printWayKey,
                                   const char* colorGroupKey) try {
    CPrintWayItemInfo* item = ItemOf(colorInfoString, printWayKey, QV_HERE);
    if (item == nullptr || colorGroupKey == nullptr) return QV_FAILURE();
    return item->ColorGroupKey_Add(colorGroupKey);
} catch (...) {
    return QV_FAILURE();
}
