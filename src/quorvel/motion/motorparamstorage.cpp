#include "quorvel/motion/motorparamstorage.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "quorvel/support/checked.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

/// What the settings say of one axis. Directions and sides are 1 or 2 on every axis; 0 is None.
struct Axis {
    int origin;       ///< The side of the origin.
    int zero;         ///< The direction for which the board's bit is 0.
    int unsetOrigin;  ///< The side that an origin other than 1 or 2 counts as, when a positive direction is asked.
    const char* originLabel;
};

std::optional<Axis> AxisOf(EMotorIdType motor) {
    const SMotorOriginType& origin = QV_MoveCommonParam()->MotorOriginType_Get();
    const SZeroMotorBoardDirection& zero = QV_MoveCommonParam()->ZeroMotorBoardDirection_Get();
    switch (motor) {
        case EMotorIdType::X:
            return Axis{static_cast<int>(origin.X), static_cast<int>(zero.X), 2, "motorOriginType.x = "};
        case EMotorIdType::Y:
            return Axis{static_cast<int>(origin.Y), static_cast<int>(zero.Y), 2, "motorOriginType.y = "};
        case EMotorIdType::Z:
            return Axis{static_cast<int>(origin.Z), static_cast<int>(zero.Z), 1, "motorOriginType.z = "};
        case EMotorIdType::M5:
            return Axis{static_cast<int>(origin.M5), static_cast<int>(zero.M5), 2, "motorOriginType.m5 = "};
        default:
            return std::nullopt;
    }
}

/// Every member of the union shares one 32-bit value.
int ValueOf(const UDirectionType& direction) {
    return std::bit_cast<std::int32_t>(direction);
}

/// Written through the member of the motor's axis.
UDirectionType DirectionOf(EMotorIdType motor, int value) {
    UDirectionType direction;
    switch (motor) {
        case EMotorIdType::Y:
            direction.Y = static_cast<EScanDirection_Y>(value);
            break;
        case EMotorIdType::Z:
            direction.Z = static_cast<EScanDirection_Z>(value);
            break;
        case EMotorIdType::M5:
            direction.M5 = static_cast<EScanDirection_M5>(value);
            break;
        default:
            direction.X = static_cast<EScanDirection_X>(value);
            break;
    }
    return direction;
}

/// Away from the origin side.
int PositiveOf(const Axis& axis) {
    return axis.origin == 1 || axis.origin == 2 ? axis.origin : axis.unsetOrigin;
}

}  // namespace

CMotorParamProcessor::CMotorParamProcessor() : m_MotorParam{EMotorIdType::None, 30000, 50, 0, 40000000} {}

CMotorParamProcessor::CMotorParamProcessor(const SMotorParam& param) : m_MotorParam(param) {}

CMotorParamProcessor& CMotorParamProcessor::operator=(const CMotorParamProcessor& other) = default;

CMotorParamStorage::CMotorParamStorage() = default;
CMotorParamStorage& CMotorParamStorage::operator=(const CMotorParamStorage&) = default;
CMotorParamStorage::~CMotorParamStorage() = default;

bool CMotorParamProcessor::MotorParam_Set(const SMotorParam& param) {
    m_MotorParam = param;
    return true;
}

bool CMotorParamProcessor::MotorParam_Get(SMotorParam& param) const {
    param = m_MotorParam;
    return true;
}

const SMotorParam& CMotorParamProcessor::MotorParam_Get() const {
    return m_MotorParam;
}

bool CMotorParamStorage::MotorParam_Get(EMotorParamType type, SMotorParam& param) {
    SMotorMoveParam move{};
    if (!QV_MoveCommonParam()->MotorMoveParam_Get(type, move)) return QV_FAILURE();
    const std::optional<int> time_10ns = Fit<int>(std::int64_t{move.AccelerateTime_ms} * 100000);
    if (!time_10ns) return QV_FAILURE();
    param = {MotorParamType_2_MotorIdType(type), move.MaxFreq, move.MinFreq, move.PwmCount, *time_10ns};
    return true;
}

EMotorIdType CMotorParamStorage::MotorParamType_2_MotorIdType(EMotorParamType type) {
    switch (type) {
        case EMotorParamType::X:
        case EMotorParamType::X_PrintReturn:
        case EMotorParamType::X_Clean:
            return EMotorIdType::X;
        case EMotorParamType::Y:
            return EMotorIdType::Y;
        case EMotorParamType::Z:
            return EMotorIdType::Z;
        case EMotorParamType::M5:
            return EMotorIdType::M5;
        default:
            QV_ERROR("type = ", static_cast<int>(type));
            return EMotorIdType::None;
    }
}

EMotorParamType CMotorParamStorage::MotorIdType_2_MotorParamType(EMotorIdType motor) {
    switch (motor) {
        case EMotorIdType::X:
            return EMotorParamType::X;
        case EMotorIdType::Y:
            return EMotorParamType::Y;
        case EMotorIdType::Z:
            return EMotorParamType::Z;
        case EMotorIdType::M5:
            return EMotorParamType::M5;
        default:
            return EMotorParamType::None;
    }
}

bool CMotorParamStorage::Distance_2_DirType(EMotorIdType motor, int distance, UDirectionType& direction) {
    const std::optional<Axis> axis = AxisOf(motor);
    if (!axis) {
        QV_ERROR("motorId = ", CEnumHelper::Enum2String_Eng(motor));
        return false;
    }
    if (axis->origin == 1) {
        direction = DirectionOf(motor, distance < 0 ? 2 : 1);
    } else if (axis->origin == 2) {
        direction = DirectionOf(motor, distance > 0 ? 2 : 1);
    } else {
        QV_ERROR(axis->originLabel, axis->origin);
        direction = DirectionOf(motor, 0);
    }
    return true;
}

bool CMotorParamStorage::Distance_2_DirType(EMotorParamType type, int distance, UDirectionType& direction) {
    return Distance_2_DirType(MotorParamType_2_MotorIdType(type), distance, direction);
}

int CMotorParamStorage::DirectionType_2_BoardDir(EMotorIdType motor, const UDirectionType& direction) {
    const std::optional<Axis> axis = AxisOf(motor);
    if (!axis) {
        QV_ERROR("motorId = ", static_cast<int>(motor));
        return -1;
    }
    return ValueOf(direction) == axis->zero ? 0 : 1;
}

int CMotorParamStorage::DirectionType_2_BoardDir(EMotorParamType type, const UDirectionType& direction) {
    return DirectionType_2_BoardDir(MotorParamType_2_MotorIdType(type), direction);
}

bool CMotorParamStorage::Distance_2_DirBoard_UInt16(EMotorParamType type, int distance,
                                                    unsigned short& boardDirection) {
    const EMotorIdType motor = MotorParamType_2_MotorIdType(type);
    UDirectionType direction;
    if (!Distance_2_DirType(motor, distance, direction)) return false;
    boardDirection = static_cast<unsigned short>(DirectionType_2_BoardDir(motor, direction));
    return true;
}

bool CMotorParamStorage::MotorDir_General2Certain(EMotorIdType motor, EDirectionGeneralType general,
                                                  UDirectionType& direction) {
    const std::optional<Axis> axis = AxisOf(motor);
    if (!axis) {
        QV_ERROR("motorId = ", CEnumHelper::Enum2String_Eng(motor));
        return false;
    }
    const int positive = PositiveOf(*axis);
    direction = DirectionOf(motor, general == EDirectionGeneralType::Positive ? positive : 3 - positive);
    return true;
}

bool CMotorParamStorage::MotorDir_Positive_Get(EMotorIdType motor, UDirectionType& direction) {
    return MotorDir_General2Certain(motor, EDirectionGeneralType::Positive, direction);
}

bool CMotorParamStorage::MotorDir_Positive_Get(EMotorParamType type, UDirectionType& direction) {
    return MotorDir_Positive_Get(MotorParamType_2_MotorIdType(type), direction);
}

bool CMotorParamStorage::DirIsPositive(EMotorIdType motor, UDirectionType direction) {
    const std::optional<Axis> axis = AxisOf(motor);
    if (!axis) {
        QV_ERROR("motorId = ", CEnumHelper::Enum2String_Eng(motor));
        return false;
    }
    const int value = ValueOf(direction);
    return (value == 1 || value == 2) && value == axis->origin;
}

bool CMotorParamStorage::DirIsPositive(EMotorParamType type, UDirectionType direction) {
    return DirIsPositive(MotorParamType_2_MotorIdType(type), direction);
}
