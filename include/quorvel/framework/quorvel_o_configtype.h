// The configuration profiles; see CSerialize_ConfigType. Names are zero-terminated wide texts.
#pragma once

#include "quorvel/export.h"
#include "quorvel/framework/serialize_configtype.h"

extern "C" {

QV_API int QV_ConfigType_Support_Count_Get();
QV_API bool QV_ConfigType_Support_Name_Get(int index, wchar_t* buffer, int& length);
QV_API bool QV_ConfigType_Support_Name_Exist(const wchar_t* name);
QV_API bool QV_ConfigType_Support_Name_Add(const wchar_t* name);
QV_API bool QV_ConfigType_Support_Name_Remove(const wchar_t* name);
QV_API bool QV_ConfigType_Support_Name_MoveUp(const wchar_t* name);
QV_API bool QV_ConfigType_Support_Name_MoveDown(const wchar_t* name);
QV_API bool QV_ConfigType_Current_Name_Get(wchar_t* buffer, int& length);
/// Posts message 32, with two zero arguments, once the switch has succeeded.
QV_API bool QV_ConfigType_Current_Name_Set(wchar_t* name);
}
