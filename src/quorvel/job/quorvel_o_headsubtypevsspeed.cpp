#include "quorvel/job/quorvel_o_headsubtypevsspeed.h"

#include "quorvel/job/serialize_basicconfig.h"

int QV_SpeedValue_SpeedMin_Get() {
    return QV_HeadSubTypeVsSpeed()->SpeedMin_Get();
}

int QV_SpeedValue_SpeedMax_Get() {
    return QV_HeadSubTypeVsSpeed()->SpeedMax_Get();
}

int QV_SpeedValue_Selected_Get(EPrintSpeedMode mode) {
    return QV_HeadSubTypeVsSpeed()->SpeedValue_Selected_Get(mode);
}

int QV_SpeedValue_Selected_Job() {
    return QV_HeadSubTypeVsSpeed()->SpeedValue_Selected_Get(QV_BasicConfig()->PrintSpeedMode_Get());
}

bool QV_SpeedValue_Selected_Set(EPrintSpeedMode mode, int value) {
    return QV_HeadSubTypeVsSpeed()->SpeedValue_Selected_Set(mode, value);
}

int QV_HeadSubType_Count_Get() {
    return QV_HeadSubTypeVsSpeed()->HeadSubType_Count_Get();
}

bool QV_HeadSubType_Name_Get(int index, char* buffer, int& length) {
    return QV_HeadSubTypeVsSpeed()->HeadSubType_Name_Get(index, buffer, length);
}

int QV_HeadSubType_SelectedIndex_Get() {
    return QV_HeadSubTypeVsSpeed()->HeadSubType_SelectedIndex_Get();
}

bool QV_HeadSubType_SelectedIndex_Set(int index) {
    return QV_HeadSubTypeVsSpeed()->HeadSubType_SelectedIndex_Set(index);
}
