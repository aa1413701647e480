#include "quorvel/motion/quorvel_o_movecommonparam.h"

// A friend class rather than a friend function: a DLL cannot import a function that a class befriends.
struct SAxisEnableParamAccess {
    static SAxisEnableParam* Of(CSerialize_MoveCommonParam& param) { return &param.m_AxisEnableParam; }
};

SAxisEnableParam* QV_MoveCommonParam_AxisEnableParam_Ref() {
    return SAxisEnableParamAccess::Of(*QV_MoveCommonParam());
}

bool QV_MoveCommonParam_AxisEnableParam_Get(SAxisEnableParam& enable) {
    enable = QV_MoveCommonParam()->AxisEnableParam_Get();
    return true;
}

bool QV_MoveCommonParam_AxisEnableParam_Set(const SAxisEnableParam& enable) {
    return QV_MoveCommonParam()->AxisEnableParam_Set(enable);
}

bool QV_MoveCommonParam_XAccTimeRange_Get(SXAccTimeRange& range) {
    range = QV_MoveCommonParam()->XAccTimeRange_Get();
    return true;
}

bool QV_MoveCommonParam_XAccTimeRange_Set(const SXAccTimeRange& range) {
    return QV_MoveCommonParam()->XAccTimeRange_Set(range);
}

bool QV_MoveCommonParam_AxisSpeedFreqRange_Get(EMotorIdType motor, SAxisSpeedFreqRange& range) {
    return QV_MoveCommonParam()->AxisSpeedFreqRange_Get(motor, range);
}

bool QV_MoveCommonParam_AxisSpeedFreqRange_Set(EMotorIdType motor, const SAxisSpeedFreqRange& range) {
    return QV_MoveCommonParam()->AxisSpeedFreqRange_Set(motor, range);
}

bool QV_MoveCommonParam_ZeroMotorBoardDirection_Get(SZeroMotorBoardDirection& direction) {
    direction = QV_MoveCommonParam()->ZeroMotorBoardDirection_Get();
    return true;
}

bool QV_MoveCommonParam_ZeroMotorBoardDirection_Set(const SZeroMotorBoardDirection& direction) {
    return QV_MoveCommonParam()->ZeroMotorBoardDirection_Set(direction);
}

bool QV_MoveCommonParam_MotorOriginType_Get(SMotorOriginType& origin) {
    origin = QV_MoveCommonParam()->MotorOriginType_Get();
    return true;
}

bool QV_MoveCommonParam_MotorOriginType_Set(const SMotorOriginType& origin) {
    return QV_MoveCommonParam()->MotorOriginType_Set(origin);
}

bool QV_MoveCommonParam_MotorMoveParam_Get(EMotorParamType type, SMotorMoveParam& param) {
    return QV_MoveCommonParam()->MotorMoveParam_Get(type, param);
}

bool QV_MoveCommonParam_MotorMoveParam_Set(EMotorParamType type, SMotorMoveParam& param) {
    return QV_MoveCommonParam()->MotorMoveParam_Set(type, param);
}
