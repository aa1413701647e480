#include "quorvel/job/quorvel_o_bnoption.h"

#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_BNOption_PrinterCommonInfo_Get(SPrinterCommonInfo& info) {
    info = QV_BNOption()->PrinterCommonInfo_Get();
    return true;
}

bool QV_BNOption_PrinterCommonInfo_Set(const SPrinterCommonInfo& info) {
    return QV_BNOption()->PrinterCommonInfo_Set(info);
}

EPrinterSupportBits QV_BNOption_PrinterSupportBits_Get() {
    return QV_BNOption()->PrinterSupportBits_Get();
}

bool QV_PrinterName_Get(char* buffer, int& length) {
    return QV_BNOption()->PrinterName_Get(buffer, length);
}

bool QV_JobBit_SupportList_Get(int* buffer, int& count) {
    return CopyOut(QV_BNOption()->JobBit_SupportList_Get(), buffer, count);
}

bool QV_BNOption_ColorCount_SupportList_Get(int* buffer, int& count) {
    return Guard(QV_HERE, false, [&] { return QV_BNOption()->ColorCount_SupportList_Get(buffer, count); });
}

bool QV_BNOption_YAxisPosition_SupportList_Get(EAxisPosition* buffer, int& count) {
    return QV_BNOption()->YAxisPosition_SupportList_Get(buffer, count);
}

bool QV_BNOption_WaveFormList_Get(EWaveformMode* buffer, int& count) {
    return Guard(QV_HERE, false, [&] { return QV_BNOption()->WaveFormList_Get(buffer, count); });
}

bool QV_BNOption_UIWaveFormList_Get(EWaveformMode* buffer, int& count) {
    return QV_CHECK(CopyOut(QV_BNOption()->UIWaveFormList_Get(), buffer, count));
}
