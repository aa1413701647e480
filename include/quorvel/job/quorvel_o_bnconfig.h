// The data-processing configuration; see CSerialize_BNConfig.
#pragma once

#include "quorvel/export.h"
#include "quorvel/job/serialize_bnconfig.h"

extern "C" {

/// Writes "BNConfig.xml" from memory.
QV_API bool QV_BNConfig_Serialize();

QV_API bool QV_BNConfig_OemCompanyName_Get(wchar_t* buffer, int& length);

/// As narrow text. A too small buffer also logs "failure".
QV_API bool QV_BNConfig_HotFolderPath_Get(char* buffer, int& length);
/// Stores `path` up to its terminating zero; `length` is not read.
QV_API bool QV_BNConfig_HotFolderPath_Set(const char* path, int length);

QV_API bool QV_BNConfig_XGotoOrigion_WhenEndPrint_Get();
QV_API bool QV_BNConfig_XGotoOrigion_WhenEndPrint_Set(bool value);
QV_API bool QV_BNConfig_Show_InkMultiple_Of_AllInk_Get();
QV_API bool QV_BNConfig_IsOnePass_Get();
QV_API bool QV_BNConfig_ShowUI_StepCorrection_Get();
QV_API bool QV_BNConfig_ShowUI_StepCorrection_Set(bool value);
QV_API bool QV_BNConfig_ShowUI_BidirCorrection_Get();
QV_API bool QV_BNConfig_ShowUI_BidirCorrection_Set(bool value);
QV_API bool QV_BNConfig_StepJobLastWhite_Get();
QV_API bool QV_BNConfig_StepJobLastWhite_Set(bool value);
QV_API bool QV_BNConfig_MediaTypeOnImportantSetting_Get();
QV_API bool QV_BNConfig_MediaTypeOnImportantSetting_Set(bool value);
QV_API bool QV_BNConfig_ShowSpecialAxis_Get();
QV_API bool QV_BNConfig_ShowSpecialAxis_Set(bool value);
QV_API bool QV_BNConfig_DeleteFileAfterPrint_Get();
QV_API bool QV_BNConfig_DeleteFileAfterPrint_Set(bool value);
}
