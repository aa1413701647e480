// The stored motion settings turned into the values that a motor board takes.
#pragma once

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/motion/serialize_movecommonparam.h"

/// The parameters of one motor move, as a motor board takes them.
struct SMotorParam {
    EMotorIdType MotorId;
    int MaxFreq;
    int MinFreq;
    int PwmCount;
    int AccelerateTime_10ns;  ///< The acceleration time in units of 10 ns.
};
static_assert(sizeof(SMotorParam) == 20);

/// Holds one motor move. Until it is given another it holds motor None, 30000 to 50 Hz, no PWM and 400 ms.
class QV_API CMotorParamProcessor {
public:
    CMotorParamProcessor();
    explicit CMotorParamProcessor(const SMotorParam& param);
    CMotorParamProcessor& operator=(const CMotorParamProcessor& other);

    bool MotorParam_Set(const SMotorParam& param);
    bool MotorParam_Get(SMotorParam& param) const;
    const SMotorParam& MotorParam_Get() const;

private:
    SMotorParam m_MotorParam;
};

/// Conversions between the motion settings of QV_MoveCommonParam(), read at each call, and what a motor board
/// takes. Only the motors X, Y, Z and M5 have an axis: any other motor, or a parameter set that drives none ("None",
/// "M4", "M6"), fails with a record that names it.
///
/// A direction is positive when it leads away from the axis's origin side. A distance above 0 leads away from the
/// origin, one below 0 toward it, and a distance of 0 gives direction 1.
class QV_API CMotorParamStorage {
public:
    /// Hold nothing and do nothing.
    CMotorParamStorage();
    CMotorParamStorage& operator=(const CMotorParamStorage& other);
    // Defined in the library, which exports it.
    ~CMotorParamStorage();  // NOLINT(performance-trivially-destructible)

    /// The parameter set of that type, with its motor and its acceleration time in units of 10 ns. False, with a
    /// record and `param` unchanged, when the set is not stored or its acceleration time (beyond 21474 ms either
    /// way) does not fit.
    static bool MotorParam_Get(EMotorParamType type, SMotorParam& param);

    /// "X", "X_PrintReturn" and "X_Clean" drive motor X; "Y", "Z" and "M5" their namesakes. Every other type gives
    /// None, with a record.
    static EMotorIdType MotorParamType_2_MotorIdType(EMotorParamType type);
    /// The set of the motor's own name for X, Y, Z and M5; None, without a record, for every other motor.
    static EMotorParamType MotorIdType_2_MotorParamType(EMotorIdType motor);

    /// The direction in which a move of that distance goes. While the axis's origin side is not set, `direction` is
    /// 0 and the result true, after a record: motion modules rely on that.
    static bool Distance_2_DirType(EMotorIdType motor, int distance, UDirectionType& direction);
    static bool Distance_2_DirType(EMotorParamType type, int distance, UDirectionType& direction);

    /// The motor board's direction bit: 0 for the axis's zero board direction, 1 for any other. -1 for a motor
    /// without an axis.
    static int DirectionType_2_BoardDir(EMotorIdType motor, const UDirectionType& direction);
    static int DirectionType_2_BoardDir(EMotorParamType type, const UDirectionType& direction);

    /// The board's direction bit for a move of that distance, as the two conversions above give it.
    static bool Distance_2_DirBoard_UInt16(EMotorParamType type, int distance, unsigned short& boardDirection);

    /// The motor's own direction for "Positive", and the opposite one for "Negative" and any other value. While the
    /// origin side is not set, positive is direction 2 on X, Y and M5 but direction 1 on Z: motion modules rely on
    /// that.
    static bool MotorDir_General2Certain(EMotorIdType motor, EDirectionGeneralType general, UDirectionType& direction);
    static bool MotorDir_Positive_Get(EMotorIdType motor, UDirectionType& direction);
    static bool MotorDir_Positive_Get(EMotorParamType type, UDirectionType& direction);

    /// Whether the direction leads away from the origin side. Never while the origin side is not set.
    static bool DirIsPositive(EMotorIdType motor, UDirectionType direction);
    static bool DirIsPositive(EMotorParamType type, UDirectionType direction);
};
