#include "quorvel/motion/serialize_movecommonparam.h"

#include <new>
#include <string>

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
/// An entry of the move-parameter list; the element is named by its parameter type.
constexpr auto kMotorMoveParam = xml::Children("", xml::Unknown::ElementNameCamel,
    xml::Field("MaxFreq", &SMotorMoveParam::MaxFreq),
    xml::Field("MinFreq", &SMotorMoveParam::MinFreq),
    xml::Field("PwmCount", &SMotorMoveParam::PwmCount),
    xml::Field("AccelerateTime_ms", &SMotorMoveParam::AccelerateTime_ms));

constexpr auto kZeroMotorBoardDirection = xml::Children("SZeroMotorBoardDirection", xml::Unknown::NodeNameColon,
    xml::Field("X", &SZeroMotorBoardDirection::X),
    xml::Field("Y", &SZeroMotorBoardDirection::Y),
    xml::Field("Z", &SZeroMotorBoardDirection::Z),
    xml::Field("M5", &SZeroMotorBoardDirection::M5));

constexpr auto kMotorOriginType = xml::Children("MotorOriginType", xml::Unknown::NodeNameColon,
    xml::Field("X", &SMotorOriginType::X),
    xml::Field("Y", &SMotorOriginType::Y),
    xml::Field("Z", &SMotorOriginType::Z),
    xml::Field("M5", &SMotorOriginType::M5));

/// An entry of the range list; the element is named by its motor.
constexpr auto kSpeedFreqRange = xml::Children("", xml::Unknown::ElementNameCamel,
    xml::Field("Min", &SAxisSpeedFreqRange::Min),
    xml::Field("Max", &SAxisSpeedFreqRange::Max));

constexpr auto kXAccTimeRange = xml::Children("XAccTimeRange", xml::Unknown::ElementNameCamel,
    xml::Field("Min_s", &SXAccTimeRange::Min_s),
    xml::Field("Max_s", &SXAccTimeRange::Max_s));

constexpr auto kAxisEnableParam = xml::Children("AxisEnableParam", xml::Unknown::ElementNameCamel,
    xml::Field("X", &SAxisEnableParam::X),
    xml::Field("Y", &SAxisEnableParam::Y),
    xml::Field("Z", &SAxisEnableParam::Z),
    xml::Field("M5", &SAxisEnableParam::M5));
// clang-format on

constexpr const char* kMotorMoveParamList = "SMotorMoveParam_List";
constexpr const char* kAxisSpeedFreqRange = "AxisSpeedFreqRange";

/// The add rule of both lists: the entry of the same key takes the value in its place, or the entry is appended.
/// Memory that is short is logged in the name of `site`.
template <class List, class Record, class Key>
bool AddByKey(List& list, Key Record::*key, const Record& record, const Site& site) {
    try {
        Merge(list, key, record);
        return true;
    } catch (const std::bad_alloc&) {
        tolvane::Log(site, tolvane::Severity::Error, "Allocate memory failure. size = ", list.size() + 1);
        return Fail(site);
    }
}

}  // namespace

struct CSerialize_MoveCommonParam::Format {
    using Self = CSerialize_MoveCommonParam;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kMotorMoveParamList, &Self::Read_MotorMoveParam_List, &Self::Write_MotorMoveParam_List),
        xml::Section(kZeroMotorBoardDirection, &Self::Read_ZeroMotorBoardDirection,
                     &Self::Write_ZeroMotorBoardDirection),
        xml::Section(kMotorOriginType, &Self::Read_MotorOriginType, &Self::Write_MotorOriginType),
        xml::Section(kAxisSpeedFreqRange, &Self::Read_AxisSpeedFreqRange, &Self::Write_AxisSpeedFreqRange),
        xml::Section(kXAccTimeRange, &Self::Read_XAccTimeRange, &Self::Write_XAccTimeRange),
        xml::Section(kAxisEnableParam, &Self::Read_AxisEnableParam, &Self::Write_AxisEnableParam));
    // clang-format on
};

CSerialize_MoveCommonParam::CSerialize_MoveCommonParam() = default;
CSerialize_MoveCommonParam::CSerialize_MoveCommonParam(const CSerialize_MoveCommonParam& other) = default;
CSerialize_MoveCommonParam& CSerialize_MoveCommonParam::operator=(const CSerialize_MoveCommonParam& other) = default;
CSerialize_MoveCommonParam::~CSerialize_MoveCommonParam() = default;

std::string CSerialize_MoveCommonParam::XmlFileName() {
    return "MoveCommonParam.xml";
}

bool CSerialize_MoveCommonParam::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_MoveCommonParam::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_MoveCommonParam::Read_MotorMoveParam_List(xml::Node* node) {
    for (xml::Node* child : xml::Elements(node)) {
        if (!Read_MotorMoveParam_Single(child)) return QV_FAILURE();
    }
    return true;
}

bool CSerialize_MoveCommonParam::Read_MotorMoveParam_Single(xml::Node* node) {
    const auto type = CEnumHelper::String2Enum<EMotorParamType>(std::string(xml::Name(node)));
    SMotorMoveParam param{};
    if (!kMotorMoveParam.Read(node, param, QV_HERE)) return false;
    return QV_CHECK(MotorMoveParam_Add(type, param));
}

bool CSerialize_MoveCommonParam::Write_MotorMoveParam_List(xml::Document& doc, xml::Node* parent) {
    xml::Node* list = xml::AddElement(doc, parent, kMotorMoveParamList);
    for (const SMotorParamTypeVsValue& entry : m_MotorMoveParamList) {
        if (!Write_MotorMoveParam_Single(doc, list, entry)) return QV_FAILURE();
    }
    return true;
}

bool CSerialize_MoveCommonParam::Write_MotorMoveParam_Single(xml::Document& doc, xml::Node* parent,
                                                             const SMotorParamTypeVsValue& entry) {
    const std::string name = CEnumHelper::Enum2String_Eng(entry.MotorParamType);
    return QV_CHECK(!name.empty() && kMotorMoveParam.Named(name).Write(doc, parent, entry.MoveParam));
}

bool CSerialize_MoveCommonParam::Read_ZeroMotorBoardDirection(xml::Node* node) {
    return kZeroMotorBoardDirection.Read(node, m_ZeroMotorBoardDirection, QV_HERE);
}

bool CSerialize_MoveCommonParam::Write_ZeroMotorBoardDirection(xml::Document& doc, xml::Node* parent) {
    return kZeroMotorBoardDirection.Write(doc, parent, m_ZeroMotorBoardDirection);
}

bool CSerialize_MoveCommonParam::Read_MotorOriginType(xml::Node* node) {
    return kMotorOriginType.Read(node, m_MotorOriginType, QV_HERE);
}

bool CSerialize_MoveCommonParam::Write_MotorOriginType(xml::Document& doc, xml::Node* parent) {
    return kMotorOriginType.Write(doc, parent, m_MotorOriginType);
}

bool CSerialize_MoveCommonParam::Read_AxisSpeedFreqRange(xml::Node* node) {
    for (xml::Node* child : xml::Elements(node)) {
        if (!Read_AxisSpeedFreqRange_Single(child)) return QV_FAILURE();
    }
    return true;
}

bool CSerialize_MoveCommonParam::Read_AxisSpeedFreqRange_Single(xml::Node* node) {
    const auto motor = CEnumHelper::String2Enum<EMotorIdType>(std::string(xml::Name(node)));
    SAxisSpeedFreqRange range{};
    if (!kSpeedFreqRange.Read(node, range, QV_HERE)) return false;
    return QV_CHECK(AxisSpeedFreqRange_Add(motor, range));
}

bool CSerialize_MoveCommonParam::Write_AxisSpeedFreqRange(xml::Document& doc, xml::Node* parent) {
    xml::Node* list = xml::AddElement(doc, parent, kAxisSpeedFreqRange);
    for (const SMotorSpeedFreqRange& entry : m_AxisSpeedFreqRangeList) {
        if (!Write_AxisSpeedFreqRange_Single(doc, list, entry)) return QV_FAILURE();
    }
    return true;
}

bool CSerialize_MoveCommonParam::Write_AxisSpeedFreqRange_Single(xml::Document& doc, xml::Node* parent,
                                                                 const SMotorSpeedFreqRange& entry) {
    const std::string name = CEnumHelper::Enum2String_Eng(entry.MotorId);
    return QV_CHECK(!name.empty() && kSpeedFreqRange.Named(name).Write(doc, parent, entry.SpeedFreqRange));
}

bool CSerialize_MoveCommonParam::Read_XAccTimeRange(xml::Node* node) {
    return kXAccTimeRange.Read(node, m_XAccTimeRange, QV_HERE);
}

bool CSerialize_MoveCommonParam::Write_XAccTimeRange(xml::Document& doc, xml::Node* parent) {
    return kXAccTimeRange.Write(doc, parent, m_XAccTimeRange);
}

bool CSerialize_MoveCommonParam::Read_AxisEnableParam(xml::Node* node) {
    return kAxisEnableParam.Read(node, m_AxisEnableParam, QV_HERE);
}

bool CSerialize_MoveCommonParam::Write_AxisEnableParam(xml::Document& doc, xml::Node* parent) {
    return kAxisEnableParam.Write(doc, parent, m_AxisEnableParam);
}

bool CSerialize_MoveCommonParam::MotorMoveParam_Add(EMotorParamType type, const SMotorMoveParam& param) {
    return AddByKey(m_MotorMoveParamList, &SMotorParamTypeVsValue::MotorParamType, {type, param}, QV_HERE);
}

bool CSerialize_MoveCommonParam::AxisSpeedFreqRange_Add(EMotorIdType motor, const SAxisSpeedFreqRange& range) {
    return AddByKey(m_AxisSpeedFreqRangeList, &SMotorSpeedFreqRange::MotorId, {motor, range}, QV_HERE);
}

bool CSerialize_MoveCommonParam::MotorMoveParam_Get(EMotorParamType type, SMotorMoveParam& param) {
    const auto* entry = FindBy(m_MotorMoveParamList, &SMotorParamTypeVsValue::MotorParamType, type);
    if (entry == nullptr) return QV_FAILURE();
    param = entry->MoveParam;
    return true;
}

bool CSerialize_MoveCommonParam::MotorMoveParam_Set(EMotorParamType type, SMotorMoveParam& param) {
    // A type without a text would be saved as an element without a name, and the file could not be read again.
    if (!CEnumHelper::IsInTable(type)) return QV_FAILURE();
    if (!MotorMoveParam_Add(type, param)) return QV_FAILURE();
    return QV_CHECK(Serialize());
}

bool CSerialize_MoveCommonParam::AxisSpeedFreqRange_Get(EMotorIdType motor, SAxisSpeedFreqRange& range) {
    const auto* entry = FindBy(m_AxisSpeedFreqRangeList, &SMotorSpeedFreqRange::MotorId, motor);
    if (entry == nullptr) return false;
    range = entry->SpeedFreqRange;
    return true;
}

bool CSerialize_MoveCommonParam::AxisSpeedFreqRange_Set(EMotorIdType motor, const SAxisSpeedFreqRange& range) {
    if (!CEnumHelper::IsInTable(motor)) return QV_FAILURE();
    if (!AxisSpeedFreqRange_Add(motor, range)) return QV_FAILURE();
    return QV_CHECK(Serialize());
}

const SZeroMotorBoardDirection& CSerialize_MoveCommonParam::ZeroMotorBoardDirection_Get() {
    return m_ZeroMotorBoardDirection;
}

bool CSerialize_MoveCommonParam::ZeroMotorBoardDirection_Set(const SZeroMotorBoardDirection& direction) {
    m_ZeroMotorBoardDirection = direction;
    return QV_CHECK(Serialize());
}

const SMotorOriginType& CSerialize_MoveCommonParam::MotorOriginType_Get() {
    return m_MotorOriginType;
}

bool CSerialize_MoveCommonParam::MotorOriginType_Set(const SMotorOriginType& origin) {
    m_MotorOriginType = origin;
    return QV_CHECK(Serialize());
}

const SXAccTimeRange& CSerialize_MoveCommonParam::XAccTimeRange_Get() {
    return m_XAccTimeRange;
}

bool CSerialize_MoveCommonParam::XAccTimeRange_Set(const SXAccTimeRange& range) {
    m_XAccTimeRange = range;
    return QV_CHECK(Serialize());
}

const SAxisEnableParam& CSerialize_MoveCommonParam::AxisEnableParam_Get() {
    return m_AxisEnableParam;
}

bool CSerialize_MoveCommonParam::AxisEnableParam_Set(const SAxisEnableParam& enable) {
    m_AxisEnableParam = enable;
    return QV_CHECK(Serialize());
}

bool CSerialize_MoveCommonParam::Adjust_ZeroMotorBoardDirection_By_MotorOriginType() {
    SZeroMotorBoardDirection& zero = m_ZeroMotorBoardDirection;
    zero.X = m_MotorOriginType.X == ELocationType_X::Left ? EScanDirection_X::Right2Left : EScanDirection_X::Left2Right;
    zero.Y = m_MotorOriginType.Y == ELocationType_Y::Back ? EScanDirection_Y::Front2Back : EScanDirection_Y::Back2Front;
    zero.Z = m_MotorOriginType.Z == ELocationType_Z::Up ? EScanDirection_Z::Down2Up : EScanDirection_Z::Up2Down;
    zero.M5 = m_MotorOriginType.M5 == ELocationType_M5::Inside ? EScanDirection_M5::Outside2Inside
                                                               : EScanDirection_M5::Inside2Outside;
    return true;
}
