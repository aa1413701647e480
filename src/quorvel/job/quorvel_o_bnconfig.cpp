#include "quorvel/job/quorvel_o_bnconfig.h"

#include <string>

#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_BNConfig_Serialize() {
    return QV_BNConfig()->Serialize();
}

bool QV_BNConfig_OemCompanyName_Get(wchar_t* buffer, int& length) {
    return Guard(QV_HERE, false, [&] { return QV_BNConfig()->OemCompanyName_Get(buffer, length); });
}

// The path is copied, which may throw: the two keep that to themselves, with "failure" in their own name.

bool QV_BNConfig_HotFolderPath_Get(char* buffer, int& length) try {
    std::string path;
    QV_BNConfig()->HotFolderPath_Get(path);
    return QV_CHECK(CopyOut(path, buffer, length));
} catch (...) {
    return QV_FAILURE();
}

bool QV_BNConfig_HotFolderPath_Set(const char* path, int /*length*/) try {
    if (path == nullptr) return QV_FAILURE();
    return QV_CHECK(QV_BNConfig()->HotFolderPath_Set(path));
} catch (...) {
    return QV_FAILURE();
}

bool QV_BNConfig_XGotoOrigion_WhenEndPrint_Get() {
    return QV_BNConfig()->XGotoOrigion_WhenEndPrint_Get();
}

bool QV_BNConfig_XGotoOrigion_WhenEndPrint_Set(bool value) {
    return QV_BNConfig()->XGotoOrigion_WhenEndPrint_Set(value);
}

bool QV_BNConfig_Show_InkMultiple_Of_AllInk_Get() {
    return QV_BNConfig()->Show_InkMultiple_Of_AllInk_Get();
}

bool QV_BNConfig_IsOnePass_Get() {
    return QV_BNConfig()->IsOnePass_Get();
}

bool QV_BNConfig_ShowUI_StepCorrection_Get() {
    return QV_BNConfig()->ShowUI_StepCorrection_Get();
}

bool QV_BNConfig_ShowUI_StepCorrection_Set(bool value) {
    return QV_BNConfig()->ShowUI_StepCorrection_Set(value);
}

bool QV_BNConfig_ShowUI_BidirCorrection_Get() {
    return QV_BNConfig()->ShowUI_BidirCorrection_Get();
}

bool QV_BNConfig_ShowUI_BidirCorrection_Set(bool value) {
    return QV_BNConfig()->ShowUI_BidirCorrection_Set(value);
}

bool QV_BNConfig_StepJobLastWhite_Get() {
    return QV_BNConfig()->StepJobLastWhite_Get();
}

bool QV_BNConfig_StepJobLastWhite_Set(bool value) {
    return QV_BNConfig()->StepJobLastWhite_Set(value);
}

bool QV_BNConfig_MediaTypeOnImportantSetting_Get() {
    return QV_BNConfig()->MediaTypeOnImportantSetting_Get();
}

bool QV_BNConfig_MediaTypeOnImportantSetting_Set(bool value) {
    return QV_BNConfig()->MediaTypeOnImportantSetting_Set(value);
}

bool QV_BNConfig_ShowSpecialAxis_Get() {
    return QV_BNConfig()->ShowSpecialAxis_Get();
}

bool QV_BNConfig_ShowSpecialAxis_Set(bool value) {
    return QV_BNConfig()->ShowSpecialAxis_Set(value);
}

bool QV_BNConfig_DeleteFileAfterPrint_Get() {
    return QV_BNConfig()->DeleteFileAfterPrint_Get();
}

bool QV_BNConfig_DeleteFileAfterPrint_Set(bool value) {
    return QV_BNConfig()->DeleteFileAfterPrint_Set(value);
}
