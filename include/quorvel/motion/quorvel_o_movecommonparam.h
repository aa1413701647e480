// The motion parameters; see CSerialize_MoveCommonParam.
#pragma once

#include "quorvel/export.h"
#include "quorvel/motion/serialize_movecommonparam.h"

extern "C" {

QV_API bool QV_MoveCommonParam_AxisEnableParam_Get(SAxisEnableParam& enable);
QV_API bool QV_MoveCommonParam_AxisEnableParam_Set(const SAxisEnableParam& enable);
// QV_MoveCommonParam_AxisEnableParam_Ref(), declared with the class: the library's own flags, for as long as the
// library is loaded. What is written through it changes memory only, and reaches the file with the next save of this
// file.

QV_API bool QV_MoveCommonParam_XAccTimeRange_Get(SXAccTimeRange& range);
QV_API bool QV_MoveCommonParam_XAccTimeRange_Set(const SXAccTimeRange& range);

/// False, without a record, if the motor has no range.
QV_API bool QV_MoveCommonParam_AxisSpeedFreqRange_Get(EMotorIdType motor, SAxisSpeedFreqRange& range);
QV_API bool QV_MoveCommonParam_AxisSpeedFreqRange_Set(EMotorIdType motor, const SAxisSpeedFreqRange& range);

QV_API bool QV_MoveCommonParam_ZeroMotorBoardDirection_Get(SZeroMotorBoardDirection& direction);
QV_API bool QV_MoveCommonParam_ZeroMotorBoardDirection_Set(const SZeroMotorBoardDirection& direction);

QV_API bool QV_MoveCommonParam_MotorOriginType_Get(SMotorOriginType& origin);
QV_API bool QV_MoveCommonParam_MotorOriginType_Set(const SMotorOriginType& origin);

QV_API bool QV_MoveCommonParam_MotorMoveParam_Get(EMotorParamType type, SMotorMoveParam& param);
QV_API bool QV_MoveCommonParam_MotorMoveParam_Set(EMotorParamType type, SMotorMoveParam& param);
}
