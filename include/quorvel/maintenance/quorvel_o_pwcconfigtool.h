// The cleaning procedures, in two families. QV_PWCConfigTool_... act on the library's own instance and save the
// working "PWCConfigTool.xml"; QV_GeneralConfigTool_... load the procedure file at the path they are given, act on it,
// save it back there where they edit, and keep nothing (a missing file reads as the defaults, and an edit creates it).
//
// Names are UTF-8 and zero-terminated; a null name or path is logged and gives false (0 for a count, -1 for an index).
// A clean type without a set gets an empty one, written with the next save. See CSerialize_PWCConfigTool.
#pragma once

#include <list>

#include "quorvel/export.h"
#include "quorvel/maintenance/serialize_pwcconfigtool.h"

extern "C" {

QV_API bool QV_PWCConfigTool_ShowUI();
/// Adds `delta` pulses to every ink tray height, with a floor of 0.
QV_API bool QV_PWCConfigTool_AdjustHeadHeight(int delta);
/// No record, also when the buffer is too small.
QV_API bool QV_PWCConfigTool_AvailableOperationList_Get(EPWCOperationType* buffer, int& count);
/// -1 when no procedure has the name.
QV_API int QV_PWCConfigTool_NameKey_2_Index(EPWCConfigCleanType type, const char* name);
/// The name in the current language, as wide text. False, logged, for a clean type without a set, an index outside
/// it, or a buffer too small (the length is then set to what is needed).
QV_API bool QV_PWCConfigTool_NameKey_Get(EPWCConfigCleanType type, int index, wchar_t* buffer, int& length);
/// True, and saved, also when no procedure has the old name.
QV_API bool QV_PWCConfigTool_NameKey_Update(EPWCConfigCleanType type, const char* oldName, const char* newName);
QV_API bool QV_PWCConfigTool_CleanParam_Exist(EPWCConfigCleanType type, const char* name);
QV_API bool QV_PWCConfigTool_CleanParam_Remove(EPWCConfigCleanType type, int index);
QV_API bool QV_PWCConfigTool_CleanParam_MoveUp(EPWCConfigCleanType type, const char* name);
QV_API bool QV_PWCConfigTool_CleanParam_MoveDown(EPWCConfigCleanType type, const char* name);
QV_API bool QV_PWCConfigTool_CleanParam_Add(EPWCConfigCleanType type, const char* name);
/// The copy goes to the end of the target set, under a name that no procedure there has.
QV_API bool QV_PWCConfigTool_CleanParam_Copy(EPWCConfigCleanType sourceType, int index, EPWCConfigCleanType targetType);
QV_API int QV_PWCConfigTool_CleanParam_Count(EPWCConfigCleanType type);
/// 0, logged, for an index outside the set.
QV_API int QV_PWCConfigTool_OperationParam_Count(EPWCConfigCleanType type, int procedure);
/// Hands out the step's own block, or null and 0 for a kind without one: the caller neither frees nor keeps it, and it
/// is valid until the procedure next changes. Writing through it changes the step in memory without saving it.
QV_API bool QV_PWCConfigTool_OperationParam_Get(EPWCConfigCleanType type, int procedure, int step,
                                                EPWCOperationType& kind, void*& block, int& length);
QV_API bool QV_PWCConfigTool_OperationParam_Set(EPWCConfigCleanType type, int procedure, int step,
                                                EPWCOperationType kind, const void* block, int length);
QV_API bool QV_PWCConfigTool_OperationParam_Add(EPWCConfigCleanType type, int procedure, EPWCOperationType kind,
                                                const void* block, int length);
QV_API bool QV_PWCConfigTool_OperationParam_Remove(EPWCConfigCleanType type, int procedure, int step);
QV_API bool QV_PWCConfigTool_OperationParam_MoveUp(EPWCConfigCleanType type, int procedure, int step);
QV_API bool QV_PWCConfigTool_OperationParam_MoveDown(EPWCConfigCleanType type, int procedure, int step);

/// False, without a record, when the buffer is too small.
QV_API bool QV_GeneralConfigTool_AvailableOperationList_Get(const char* path, EPWCOperationType* buffer, int& count);
QV_API bool QV_GeneralConfigTool_NameKey_Get(const char* path, EPWCConfigCleanType type, int index, wchar_t* buffer,
                                             int& length);
QV_API bool QV_GeneralConfigTool_NameKey_Update(const char* path, EPWCConfigCleanType type, const char* oldName,
                                                const char* newName);
QV_API bool QV_GeneralConfigTool_CleanParam_Exist(const char* path, EPWCConfigCleanType type, const char* name);
QV_API bool QV_GeneralConfigTool_CleanParam_Remove(const char* path, EPWCConfigCleanType type, int index);
QV_API bool QV_GeneralConfigTool_CleanParam_MoveUp(const char* path, EPWCConfigCleanType type, const char* name);
QV_API bool QV_GeneralConfigTool_CleanParam_MoveDown(const char* path, EPWCConfigCleanType type, const char* name);
QV_API bool QV_GeneralConfigTool_CleanParam_Add(const char* path, EPWCConfigCleanType type, const char* name);
QV_API bool QV_GeneralConfigTool_CleanParam_Copy(const char* path, EPWCConfigCleanType sourceType, int index,
                                                 EPWCConfigCleanType targetType);
/// 0 for a file that does not load, logged as "parser failure : " with the path.
QV_API int QV_GeneralConfigTool_CleanParam_Count(const char* path, EPWCConfigCleanType type);
QV_API int QV_GeneralConfigTool_OperationParam_Count(const char* path, EPWCConfigCleanType type, int procedure);
/// Copies the step's block into the buffer by the buffer-and-count rule, in bytes; a buffer too small gives false
/// without a record. The kind is set whenever the step exists.
QV_API bool QV_GeneralConfigTool_OperationParam_Get(const char* path, EPWCConfigCleanType type, int procedure, int step,
                                                    EPWCOperationType& kind, unsigned char* buffer, int& length);
QV_API bool QV_GeneralConfigTool_OperationParam_Set(const char* path, EPWCConfigCleanType type, int procedure, int step,
                                                    EPWCOperationType kind, const void* block, int length);
QV_API bool QV_GeneralConfigTool_OperationParam_Add(const char* path, EPWCConfigCleanType type, int procedure,
                                                    EPWCOperationType kind, const void* block, int length);
QV_API bool QV_GeneralConfigTool_OperationParam_Remove(const char* path, EPWCConfigCleanType type, int procedure,
                                                       int step);
QV_API bool QV_GeneralConfigTool_OperationParam_MoveUp(const char* path, EPWCConfigCleanType type, int procedure,
                                                       int step);
QV_API bool QV_GeneralConfigTool_OperationParam_MoveDown(const char* path, EPWCConfigCleanType type, int procedure,
                                                         int step);
}

/// The procedure's own steps, or null for an index outside the set. Valid until the procedure next changes.
QV_API const std::list<CPWCSubOperationParam*>* QV_PWCConfigTool_CleanParam_Get_2(EPWCConfigCleanType type, int index);
/// The library's own step, or null, without a record, where QV_PWCConfigTool_OperationParam_Get fails.
QV_API const CPWCSubOperationParam* QV_PWCConfigTool_OperationParam_Get_2(EPWCConfigCleanType type, int procedure,
                                                                          int step);
/// Gives the caller's step the kind and a copy of the block of the file's step.
QV_API bool QV_GeneralConfigTool_OperationParam_Get_2(const char* path, EPWCConfigCleanType type, int procedure,
                                                      int step, CPWCSubOperationParam& result);
