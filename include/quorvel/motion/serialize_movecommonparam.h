#pragma once

#include <cstdint>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

/// A set of motion parameters. "X", "X_PrintReturn" and "X_Clean" all drive the X motor.
enum class EMotorParamType : std::int32_t { None, X, X_PrintReturn, X_Clean, Y, Z, M4, M5, M6 };
template <>
inline constexpr auto kEnumTexts<EMotorParamType> = EnumTexts("None", "X", "X_PrintReturn", "X_Clean", "Y", "Z", "M4",
                                                              "M5", "M6");

// On each axis, direction 1 leads away from the side of location 1, and direction 2 away from location 2.

enum class EScanDirection_X : std::int32_t { None, Left2Right, Right2Left };
template <>
inline constexpr auto kEnumTexts<EScanDirection_X> = EnumTexts("None", "Left2Right", "Right2Left");

enum class EScanDirection_Z : std::int32_t { None, Up2Down, Down2Up };
template <>
inline constexpr auto kEnumTexts<EScanDirection_Z> = EnumTexts("None", "Up2Down", "Down2Up");

enum class EScanDirection_M5 : std::int32_t { None, Inside2Outside, Outside2Inside };
template <>
inline constexpr auto kEnumTexts<EScanDirection_M5> = EnumTexts("None", "Inside2Outside", "Outside2Inside");

enum class ELocationType_X : std::int32_t { None, Left, Right };
template <>
inline constexpr auto kEnumTexts<ELocationType_X> = EnumTexts("None", "Left", "Right");

enum class ELocationType_Y : std::int32_t { None, Back, Front };
template <>
inline constexpr auto kEnumTexts<ELocationType_Y> = EnumTexts("None", "Back", "Front");

enum class ELocationType_Z : std::int32_t { None, Up, Down };
template <>
inline constexpr auto kEnumTexts<ELocationType_Z> = EnumTexts("None", "Up", "Down");

enum class ELocationType_M5 : std::int32_t { None, Inside, Outside };
template <>
inline constexpr auto kEnumTexts<ELocationType_M5> = EnumTexts("None", "Inside", "Outside");

/// A direction of one axis, 0 to 2. Write and read it through the member of the axis that the motor names.
union UDirectionType {
    EScanDirection_X X;
    EScanDirection_Y Y;
    EScanDirection_Z Z;
    EScanDirection_M5 M5;
};
static_assert(sizeof(UDirectionType) == 4);

struct SMotorMoveParam {
    int MaxFreq;
    int MinFreq;
    int PwmCount;
    int AccelerateTime_ms;
};
static_assert(sizeof(SMotorMoveParam) == 16);

struct SMotorParamTypeVsValue {
    EMotorParamType MotorParamType;
    SMotorMoveParam MoveParam;
};
static_assert(sizeof(SMotorParamTypeVsValue) == 20);

struct SAxisSpeedFreqRange {
    int Min;
    int Max;
};
static_assert(sizeof(SAxisSpeedFreqRange) == 8);

struct SMotorSpeedFreqRange {
    EMotorIdType MotorId;
    SAxisSpeedFreqRange SpeedFreqRange;
};
static_assert(sizeof(SMotorSpeedFreqRange) == 12);

/// On each axis, the direction for which the motor board's direction bit is 0.
struct SZeroMotorBoardDirection {
    EScanDirection_X X;
    EScanDirection_Y Y;
    EScanDirection_Z Z;
    EScanDirection_M5 M5;
};
static_assert(sizeof(SZeroMotorBoardDirection) == 16);

/// On each axis, the side where its origin lies.
struct SMotorOriginType {
    ELocationType_X X;
    ELocationType_Y Y;
    ELocationType_Z Z;
    ELocationType_M5 M5;
};
static_assert(sizeof(SMotorOriginType) == 16);

/// The range allowed for the X acceleration time.
struct SXAccTimeRange {
    float Min_s;
    float Max_s;
};
static_assert(sizeof(SXAccTimeRange) == 8);

struct SAxisEnableParam {
    bool X;
    bool Y;
    bool Z;
    bool M5;
};
static_assert(sizeof(SAxisEnableParam) == 4);

extern "C" QV_API SAxisEnableParam* QV_MoveCommonParam_AxisEnableParam_Ref();

/// "MoveCommonParam.xml": the motion parameter sets, the meaning of each axis's direction bit and origin, the
/// speed/frequency range of each motor and the axes that are enabled. The file must exist. No setter checks its values,
/// except that a parameter set or motor without a text is refused; every setter saves the file at once, and a failed
/// save keeps the new value in memory. Loading merges into what is held: an entry replaces the one of the same key, in
/// its place.
class QV_API CSerialize_MoveCommonParam : public CSerialize_Base {
public:
    CSerialize_MoveCommonParam();
    CSerialize_MoveCommonParam(const CSerialize_MoveCommonParam& other);
    CSerialize_MoveCommonParam& operator=(const CSerialize_MoveCommonParam& other);
    ~CSerialize_MoveCommonParam() override;

    /// False, with a record and `param` unchanged, if there is no such set.
    bool MotorMoveParam_Get(EMotorParamType type, SMotorMoveParam& param);
    /// Replaces the set of that type in its place, or appends it. `param` is not changed.
    bool MotorMoveParam_Set(EMotorParamType type, SMotorMoveParam& param);

    /// False, without a record and with `range` unchanged, if the motor has no range.
    bool AxisSpeedFreqRange_Get(EMotorIdType motor, SAxisSpeedFreqRange& range);
    bool AxisSpeedFreqRange_Set(EMotorIdType motor, const SAxisSpeedFreqRange& range);

    /// Direction 1 on every axis until a file sets it.
    const SZeroMotorBoardDirection& ZeroMotorBoardDirection_Get();
    bool ZeroMotorBoardDirection_Set(const SZeroMotorBoardDirection& direction);

    /// None on every axis until a file sets it.
    const SMotorOriginType& MotorOriginType_Get();
    bool MotorOriginType_Set(const SMotorOriginType& origin);

    const SXAccTimeRange& XAccTimeRange_Get();
    bool XAccTimeRange_Set(const SXAccTimeRange& range);

    const SAxisEnableParam& AxisEnableParam_Get();
    bool AxisEnableParam_Set(const SAxisEnableParam& enable);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;
    friend struct SAxisEnableParamAccess;  // for QV_MoveCommonParam_AxisEnableParam_Ref

    bool MotorMoveParam_Add(EMotorParamType type, const SMotorMoveParam& param);
    bool AxisSpeedFreqRange_Add(EMotorIdType motor, const SAxisSpeedFreqRange& range);
    /// Points each axis's bit 0 toward its origin side. Nothing calls it.
    bool Adjust_ZeroMotorBoardDirection_By_MotorOriginType();

    bool Read_MotorMoveParam_List(tam::XmlNode* node);
    bool Read_MotorMoveParam_Single(tam::XmlNode* node);
    bool Write_MotorMoveParam_List(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Write_MotorMoveParam_Single(tam::XmlDocument& doc, tam::XmlNode* parent, const SMotorParamTypeVsValue& entry);
    bool Read_ZeroMotorBoardDirection(tam::XmlNode* node);
    bool Write_ZeroMotorBoardDirection(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_MotorOriginType(tam::XmlNode* node);
    bool Write_MotorOriginType(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_AxisSpeedFreqRange(tam::XmlNode* node);
    bool Read_AxisSpeedFreqRange_Single(tam::XmlNode* node);
    bool Write_AxisSpeedFreqRange(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Write_AxisSpeedFreqRange_Single(tam::XmlDocument& doc, tam::XmlNode* parent,
                                         const SMotorSpeedFreqRange& entry);
    bool Read_XAccTimeRange(tam::XmlNode* node);
    bool Write_XAccTimeRange(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_AxisEnableParam(tam::XmlNode* node);
    bool Write_AxisEnableParam(tam::XmlDocument& doc, tam::XmlNode* parent);

    std::vector<SMotorParamTypeVsValue> m_MotorMoveParamList;
    SZeroMotorBoardDirection m_ZeroMotorBoardDirection{EScanDirection_X::Left2Right, EScanDirection_Y::Back2Front,
                                                       EScanDirection_Z::Up2Down, EScanDirection_M5::Inside2Outside};
    SMotorOriginType m_MotorOriginType{};
    std::vector<SMotorSpeedFreqRange> m_AxisSpeedFreqRangeList;
    SXAccTimeRange m_XAccTimeRange{};
    SAxisEnableParam m_AxisEnableParam{};
};

extern "C" QV_API CSerialize_MoveCommonParam* QV_MoveCommonParam();
