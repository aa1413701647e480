// The journal of printed jobs. `index` counts from 0, the oldest record. A getter given an index outside the journal
// logs "failure" and returns 0 or false.
#pragma once

#include "quorvel/export.h"

class CSerialize_PrintHistory;

extern "C" {

/// For the library's own use: the class is not exported.
QV_API CSerialize_PrintHistory* QV_PrintHistory();

QV_API int QV_PrintHistory_RecordCount_Get();
/// Records a job at the local time, and saves. While the journal holds its maximum (1000 unless the file says
/// otherwise) or more, the oldest record is dropped first. A NaN or infinite area or length is refused.
QV_API bool QV_PrintHistory_Record_Add(const char* jobFullPath, int passNum, bool cancelled, float printArea,
                                       float printedLength_m);

QV_API int QV_PrintHistory_Property_PrintTime_Year_Get(int index);
QV_API int QV_PrintHistory_Property_PrintTime_Month_Get(int index);
QV_API int QV_PrintHistory_Property_PrintTime_Day_Get(int index);
QV_API int QV_PrintHistory_Property_PrintTime_Hour_Get(int index);
QV_API int QV_PrintHistory_Property_PrintTime_Minute_Get(int index);
QV_API int QV_PrintHistory_Property_PrintTime_Second_Get(int index);
/// As wide text. A bad index leaves the length alone.
QV_API bool QV_PrintHistory_Property_JobFullPath_Get(int index, wchar_t* buffer, int& length);
QV_API int QV_PrintHistory_Property_PassNum_Get(int index);
QV_API bool QV_PrintHistory_Property_Cancelled_Get(int index);
/// Square metres.
QV_API float QV_PrintHistory_Property_PrintedArea_m2_Get(int index);
QV_API float QV_PrintHistory_Property_PrintedLength_m_Get(int index);
}
