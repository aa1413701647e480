// The data-processing options; see CSerialize_BNOption.
#pragma once

#include "quorvel/export.h"
#include "quorvel/job/serialize_bnoption.h"

extern "C" {

/// Always true.
QV_API bool QV_BNOption_PrinterCommonInfo_Get(SPrinterCommonInfo& info);
QV_API bool QV_BNOption_PrinterCommonInfo_Set(const SPrinterCommonInfo& info);
QV_API EPrinterSupportBits QV_BNOption_PrinterSupportBits_Get();

/// A too small buffer logs "buffer is too small." and leaves the length as it was.
QV_API bool QV_PrinterName_Get(char* buffer, int& length);

QV_API bool QV_JobBit_SupportList_Get(int* buffer, int& count);
/// An empty list gives a count of 0 and true, whatever the buffer.
QV_API bool QV_BNOption_ColorCount_SupportList_Get(int* buffer, int& count);
QV_API bool QV_BNOption_YAxisPosition_SupportList_Get(EAxisPosition* buffer, int& count);
/// The modes of the waveform list's pairs.
QV_API bool QV_BNOption_WaveFormList_Get(EWaveformMode* buffer, int& count);
/// The modes that the user interface offers. A too small buffer also logs "failure".
QV_API bool QV_BNOption_UIWaveFormList_Get(EWaveformMode* buffer, int& count);
}
