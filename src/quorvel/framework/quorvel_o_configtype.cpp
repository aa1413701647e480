/*
 * Exposes the list of configuration types and the current choice as free functions that forward to
 * the object behind QV_ConfigType(). The functions that take a name or a buffer run inside Guard,
 * with false as the fallback result. They keep no state and check no arguments of their own, so
 * the rules for names, indexes and buffers are those of that object.
 */
#include "quorvel/framework/quorvel_o_configtype.h"

#include "quorvel/support/log.h"

using namespace quorvel;

int QV_ConfigType_Support_Count_Get() {
    return QV_ConfigType()->Support_Count_Get();
}

bool QV_ConfigType_Support_Name_Get(int index, wchar_t* buffer, int& length) {
    // The lambda captures by reference, so a length changed by the callee reaches the caller.
    return Guard(QV_HERE, false, [&] { return QV_ConfigType()->Support_Name_Get(index, buffer, length); });
}

bool QV_ConfigType_Support_Name_Exist(const wchar_t* name) {
    return Guard(QV_HERE, false, [&] { return QV_ConfigType()->Support_Name_Exist(name); });
}

bool QV_ConfigType_Support_Name_Add(const wchar_t* name) {
    return Guard(QV_HERE, false, [&] { return QV_ConfigType()->Support_Name_Add(name); });
}

bool QV_ConfigType_Support_Name_Remove(const wchar_t* name) {
    return Guard(QV_HERE, false, [&] { return QV_ConfigType()->Support_Name_Remove(name); });
}

bool QV_ConfigType_Support_Name_MoveUp(const wchar_t* name) {
    return Guard(QV_HERE, false, [&] { return QV_ConfigType()->Support_Name_MoveUp(name); });
}

bool QV_ConfigType_Support_Name_MoveDown(const wchar_t* name) {
    return Guard(QV_HERE, false, [&] { return QV_ConfigType()->Support_Name_MoveDown(name); });
}

bool QV_ConfigType_Current_Name_Get(wchar_t* buffer, int& length) {
    return Guard(QV_HERE, false, [&] { return QV_ConfigType()->Current_Name_Get(buffer, length); });
}

bool QV_ConfigType_Current_Name_Set(wchar_t* name) {
    return Guard(QV_HERE, false, [&] { return QV_ConfigType()->Current_Name_Set(name); });
}
