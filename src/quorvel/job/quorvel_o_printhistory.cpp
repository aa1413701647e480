#include "quorvel/job/quorvel_o_printhistory.h"

#include "quorvel/job/serialize_printhistory.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

/// The field of a record, or its type's zero for a bad index.
template <class T>
T Property(int index, T SPrintHistoryRecord::*field) {
    const SPrintHistoryRecord* record = QV_PrintHistory()->Record_Get(index);
    return record != nullptr ? record->*field : T{};
}

}  // namespace

int QV_PrintHistory_RecordCount_Get() {
    return QV_PrintHistory()->RecordCount_Get();
}

bool QV_PrintHistory_Record_Add(const char* jobFullPath, int passNum, bool cancelled, float printArea,
                                float printedLength_m) {
    if (jobFullPath == nullptr) return QV_FAILURE();
    return Guard(QV_HERE, false, [&] {
        return QV_PrintHistory()->PrintHistoryRecord_Add(jobFullPath, passNum, cancelled, printArea, printedLength_m);
    });
}

int QV_PrintHistory_Property_PrintTime_Year_Get(int index) {
    return Property(index, &SPrintHistoryRecord::PrintTime_Year);
}

int QV_PrintHistory_Property_PrintTime_Month_Get(int index) {
    return Property(index, &SPrintHistoryRecord::PrintTime_Month);
}

int QV_PrintHistory_Property_PrintTime_Day_Get(int index) {
    return Property(index, &SPrintHistoryRecord::PrintTime_Day);
}

int QV_PrintHistory_Property_PrintTime_Hour_Get(int index) {
    return Property(index, &SPrintHistoryRecord::PrintTime_Hour);
}

int QV_PrintHistory_Property_PrintTime_Minute_Get(int index) {
    return Property(index, &SPrintHistoryRecord::PrintTime_Minute);
}

int QV_PrintHistory_Property_PrintTime_Second_Get(int index) {
    return Property(index, &SPrintHistoryRecord::PrintTime_Second);
}

bool QV_PrintHistory_Property_JobFullPath_Get(int index, wchar_t* buffer, int& length) {
    return Guard(QV_HERE, false, [&] { return QV_PrintHistory()->Property_JobFullPath_Get(index, buffer, length); });
}

int QV_PrintHistory_Property_PassNum_Get(int index) {
    return Property(index, &SPrintHistoryRecord::PassNum);
}

bool QV_PrintHistory_Property_Cancelled_Get(int index) {
    return Property(index, &SPrintHistoryRecord::Cancelled);
}

float QV_PrintHistory_Property_PrintedArea_m2_Get(int index) {
    return Property(index, &SPrintHistoryRecord::PrintArea);
}

float QV_PrintHistory_Property_PrintedLength_m_Get(int index) {
    return Property(index, &SPrintHistoryRecord::PrintedLength_m);
}
