#include "quorvel/motion/quorvel_o_zaxisparam.h"

bool QV_ZAxisParam_Exist_HeadUpDown_Get() {
    return QV_ZAxisParam()->Exist_HeadUpDown_Get();
}

bool QV_ZAxisParam_Exist_HeadUpDown_Set(bool exist) {
    return QV_ZAxisParam()->Exist_HeadUpDown_Set(exist);
}

bool QV_ZAxisParam_MoveZBeforePrint_Get() {
    return QV_ZAxisParam()->MoveZBeforePrint_Get();
}

bool QV_ZAxisParam_MoveZBeforePrint_Set(bool move) {
    return QV_ZAxisParam()->MoveZBeforePrint_Set(move);
}

int QV_ZAxisParam_OriginPos_pulse_Get() {
    return QV_ZAxisParam()->OriginPos_pulse_Get();
}

bool QV_ZAxisParam_OriginPos_pulse_Set(int position) {
    return QV_ZAxisParam()->OriginPos_pulse_Set(position);
}

float QV_ZAxisParam_MaximumPos_mm_Get() {
    return QV_ZAxisParam()->MaximumPos_mm_Get();
}

bool QV_ZAxisParam_MaximumPos_mm_Set(float position) {
    return QV_ZAxisParam()->MaximumPos_mm_Set(position);
}

float QV_ZAxisParam_PrintHeight_mm_Get() {
    return QV_ZAxisParam()->PrintHeight_mm_Get();
}

bool QV_ZAxisParam_PrintHeight_mm_Set(float height) {
    return QV_ZAxisParam()->PrintHeight_mm_Set(height);
}

int QV_ZAxisParam_PulsePerInch_Z_Get() {
    return QV_ZAxisParam()->PulsePerInch_Z_Get();
}

bool QV_ZAxisParam_PulsePerInch_Z_Set(int pulses) {
    return QV_ZAxisParam()->PulsePerInch_Z_Set(pulses);
}

float QV_ZAxisParam_MeasureHeight_Position_Offset_X_mm_Get() {
    return QV_ZAxisParam()->MeasureHeight_Position_Offset_X_mm_Get();
}

bool QV_ZAxisParam_MeasureHeight_Position_Offset_X_mm_Set(float offset) {
    return QV_ZAxisParam()->MeasureHeight_Position_Offset_X_mm_Set(offset);
}

float QV_ZAxisParam_MeasureHeight_Position_Offset_Y_mm_Get() {
    return QV_ZAxisParam()->MeasureHeight_Position_Offset_Y_mm_Get();
}

bool QV_ZAxisParam_MeasureHeight_Position_Offset_Y_mm_Set(float offset) {
    return QV_ZAxisParam()->MeasureHeight_Position_Offset_Y_mm_Set(offset);
}
