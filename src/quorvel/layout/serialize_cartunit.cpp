/*
 * Holds the cart's description: one base record about the units' nozzles and a list with the
 * colour and offsets of each unit. Reading goes from the root table to a section handler and, for
 * units, on to a merge keyed by UnitId; writing runs the same tables the other way. Setters change
 * memory first and then call Serialize to store the file, some of them only on request. Lookups go
 * by UnitId and differ in how they report a missing unit: by throwing, or by a value such as None
 * or -1.
 */
#include "quorvel/layout/serialize_cartunit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "quorvel/support/checked.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kCartHeadBaseInfo = xml::Attributes("CartHeadBaseInfo", xml::Unknown::AttributeName,
    xml::Field("UnitCount", &SCartHeadBaseInfo::UnitCount),
    xml::Field("UnitNozzleLength", &SCartHeadBaseInfo::UnitNozzleLength),
    xml::Field("UnitYResolution", &SCartHeadBaseInfo::UnitYResolution));

constexpr auto kCartUnitInfo = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("UnitId", &SCartUnitInfo::UnitId, xml::TwoDigits()),
    xml::Field("ColorCode", &SCartUnitInfo::ColorCode),
    xml::Field("NameSuffix", &SCartUnitInfo::NameSuffix),
    xml::Field("UnitDir", &SCartUnitInfo::UnitDir),
    xml::Field("XOffset_Right2Left_mm", &SCartUnitInfo::XOffset_Right2Left_mm, xml::Millimetres()),
    xml::Field("YOffset_Front2Back_mm", &SCartUnitInfo::YOffset_Front2Back_mm, xml::Millimetres()));

constexpr auto kCartUnitInfoArray = xml::List("CartUnitInfo_Array", xml::Unknown::Silent, kCartUnitInfo);
// clang-format on

/// The smallest and largest value of a field; nothing for an empty list.
std::optional<std::pair<double, double>> Extremes(const std::vector<SCartUnitInfo>& units,
                                                  double SCartUnitInfo::*member) {
    // An empty range has to be caught here, because minmax_element would return its end, which
    // cannot be read.
    if (units.empty()) return std::nullopt;
    // The comparison needs values that can be ordered; a NaN would break the strict weak ordering
    // that minmax_element requires. Ties do not matter, as just the values are returned.
    const auto [low, high] = std::minmax_element(
        units.begin(), units.end(), [member](const auto& a, const auto& b) { return a.*member < b.*member; });
    return std::pair((*low).*member, (*high).*member);
}

}  // namespace

// The base record and the unit list are separate sections, so each has its own pair of handlers.
struct CSerialize_CartUnit::Format {
    using Self = CSerialize_CartUnit;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kCartHeadBaseInfo, &Self::Read_CartHeadBaseInfo, &Self::Write_CartHeadBaseInfo),
        xml::Section(kCartUnitInfoArray, &Self::Read_CartUnitInfoArray, &Self::Write_CartUnitInfoArray));
    // clang-format on
};

CSerialize_CartUnit::CSerialize_CartUnit() = default;
CSerialize_CartUnit::CSerialize_CartUnit(const CSerialize_CartUnit& other) = default;
CSerialize_CartUnit& CSerialize_CartUnit::operator=(const CSerialize_CartUnit& other) = default;
CSerialize_CartUnit::~CSerialize_CartUnit() = default;

std::string CSerialize_CartUnit::XmlFileName() {
    return "CartUnitInfo.xml";
}

bool CSerialize_CartUnit::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_CartUnit::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_CartUnit::Read_CartHeadBaseInfo(xml::Node* node) {
    return kCartHeadBaseInfo.Read(node, m_CartHeadBaseInfo, QV_HERE);
}

bool CSerialize_CartUnit::Write_CartHeadBaseInfo(xml::Document& doc, xml::Node* parent) {
    return kCartHeadBaseInfo.Write(doc, parent, m_CartHeadBaseInfo);
}

bool CSerialize_CartUnit::Read_CartUnitInfoArray(xml::Node* node) {
    // Units are merged by id while reading. Without this, a unit from an earlier reading would
    // stay in the list although the new file no longer has it.
    m_CartUnitInfo.clear();
    return kCartUnitInfoArray.ReadEach(node, QV_HERE, [this](xml::Node* item) { return Read_CartUnitInfo(item); });
}

bool CSerialize_CartUnit::Write_CartUnitInfoArray(xml::Document& doc, xml::Node* parent) {
    return kCartUnitInfoArray.WriteEach(
        doc, parent, m_CartUnitInfo,
        [&](xml::Node* element, const SCartUnitInfo& info) { return Write_CartUnitInfo(info, doc, element); });
}

bool CSerialize_CartUnit::Read_CartUnitInfo(xml::Node* node) {
    SCartUnitInfo info{};
    // The && keeps a unit whose attributes could not be read from reaching the list.
    return kCartUnitInfo.Read(node, info, QV_HERE) && CartUnitInfo_Set_ByUnitId(info);
}

bool CSerialize_CartUnit::Write_CartUnitInfo(const SCartUnitInfo& info, xml::Document& doc, xml::Node* parent) {
    return kCartUnitInfo.Write(doc, parent, info);
}

// Changes memory only. It runs for each unit while the file is being read, so it must not store
// the file as the other setters do.
bool CSerialize_CartUnit::CartUnitInfo_Set_ByUnitId(const SCartUnitInfo& info) {
    Merge(m_CartUnitInfo, &SCartUnitInfo::UnitId, info);
    return true;
}

const SCartHeadBaseInfo& CSerialize_CartUnit::CartHeadBaseInfo_Get() const {
    return m_CartHeadBaseInfo;
}

// The new value is in place before the file is stored, so false here means that storing failed
// while memory already holds the change.
bool CSerialize_CartUnit::CartHeadBaseInfo_Set(const SCartHeadBaseInfo& info) {
    m_CartHeadBaseInfo = info;
    return QV_CHECK(Serialize());
}

const std::vector<SCartUnitInfo>& CSerialize_CartUnit::CartUnitInfo_GetAll() const {
    return m_CartUnitInfo;
}

bool CSerialize_CartUnit::CartUnitInfo_SetAll(const SCartUnitInfo* units, int count) {
    // When the given units are refused, the method returns before Serialize and the stored file
    // keeps its contents.
    if (!Assign(m_CartUnitInfo, units, count)) return QV_FAILURE();
    return QV_CHECK(Serialize());
}

// Logs and throws the int 0 for an unknown id, so callers that must go on wrap it in Guard. The
// reference points into the list and lasts only until the list is changed.
const SCartUnitInfo& CSerialize_CartUnit::CartUnitInfo_Get(int unitId) const {
    if (const SCartUnitInfo* info = FindBy(m_CartUnitInfo, &SCartUnitInfo::UnitId, unitId)) return *info;
    QV_ERROR("unitId = ", unitId);
    throw 0;
}

// Replaces the whole record, not single fields, and does not add one: an unknown id fails without
// touching list or file.
bool CSerialize_CartUnit::CartUnitInfo_Update_ByUnitId(const SCartUnitInfo& info) {
    SCartUnitInfo* held = FindBy(m_CartUnitInfo, &SCartUnitInfo::UnitId, info.UnitId);
    if (held == nullptr) return QV_FAILURE();
    *held = info;
    return QV_CHECK(Serialize());
}

int CSerialize_CartUnit::UnitCount() const {
    return CountOf(m_CartUnitInfo);
}

bool CSerialize_CartUnit::AllUnitId_Get(int* ids, int& count) {
    return QV_CHECK(CopyOut(Column(m_CartUnitInfo, &SCartUnitInfo::UnitId), ids, count, IfTooSmall::KeepCount));
}

// Answers None for an unknown unit, where RipColorInfo_ByUnitId throws for the same question.
EColorCode CSerialize_CartUnit::ColorCode_ByUnitId(int unitId) {
    const SCartUnitInfo* info = FindBy(m_CartUnitInfo, &SCartUnitInfo::UnitId, unitId);
    return info == nullptr ? EColorCode::None : info->ColorCode;
}

EColorCode CSerialize_CartUnit::RipColorInfo_ByUnitId(int unitId) {
    return CartUnitInfo_Get(unitId).ColorCode;
}

// With save false the change stays in memory and the result is true, so a caller can alter several
// units and store the file once with the last.
bool CSerialize_CartUnit::ColorCode_Set(int unitId, EColorCode colour, bool save) {
    SCartUnitInfo* info = FindBy(m_CartUnitInfo, &SCartUnitInfo::UnitId, unitId);
    if (info == nullptr) return QV_FAILURE();
    info->ColorCode = colour;
    return !save || QV_CHECK(Serialize());
}

// Adds to the offset rather than replacing it, so a repeated call shifts the unit again: 12.5 with
// a delta of -0.3 becomes 12.2.
bool CSerialize_CartUnit::YOffset_Update(int unitId, double delta_mm, bool save) {
    SCartUnitInfo* info = FindBy(m_CartUnitInfo, &SCartUnitInfo::UnitId, unitId);
    // The sum is tested before it is stored. A NaN or infinite delta, or a sum that overflows,
    // therefore leaves the old offset, and the minimum and maximum searches keep getting
    // comparable values.
    if (info == nullptr || !std::isfinite(info->YOffset_Front2Back_mm + delta_mm)) return QV_FAILURE();
    info->YOffset_Front2Back_mm += delta_mm;
    return !save || QV_CHECK(Serialize());
}

std::string CSerialize_CartUnit::UnitId2ColorName(int unitId) {
    const SCartUnitInfo& info = CartUnitInfo_Get(unitId);
    std::string name = CEnumHelper::Enum2String_Eng(info.ColorCode);
    // Only a positive suffix shows: colour text "K" gives "K2" for suffix 2 and plain "K" for 0.
    if (info.NameSuffix > 0) name += CConfigContentConvert::T_as_string(info.NameSuffix);
    return name;
}

// Text that cannot be converted gives an empty string, while an unknown unit still throws from the
// narrow version.
std::wstring CSerialize_CartUnit::UnitId2ColorNameW(int unitId) {
    return ToWide(UnitId2ColorName(unitId)).value_or(L"");
}

int CSerialize_CartUnit::MaxUnitId_Get() {
    // Needed because max_element on an empty list returns the end, which must not be dereferenced.
    if (m_CartUnitInfo.empty()) {
        QV_FAILURE();
        return -1;
    }
    const auto ids = Column(m_CartUnitInfo, &SCartUnitInfo::UnitId);
    return *std::max_element(ids.begin(), ids.end());
}

// Several units may share a colour; the first in list order is taken. A colour that no unit has is
// logged and gives -1 instead of a throw.
int CSerialize_CartUnit::FirstUnitId_ByColorCode(EColorCode colour) {
    if (const SCartUnitInfo* info = FindBy(m_CartUnitInfo, &SCartUnitInfo::ColorCode, colour)) return info->UnitId;
    QV_ERROR("colorCode = ", CEnumHelper::Enum2String_Eng(colour));
    return -1;
}

double CSerialize_CartUnit::MaxOffset_X_mm_Get() {
    const auto extremes = Extremes(m_CartUnitInfo, &SCartUnitInfo::XOffset_Right2Left_mm);
    if (!extremes) {
        QV_FAILURE();
        return 0.0;
    }
    // The spread, not the largest offset itself: units at 3.0, 10.5 and 41.0 mm give 38.0.
    return extremes->second - extremes->first;
}

// Gives the offset as stored, so the value may be negative when all units have negative offsets;
// 0.0 also stands for an empty list, which is logged as a failure.
double CSerialize_CartUnit::UnitYOffset_Front2Back_mm_Max_Get() {
    const auto extremes = Extremes(m_CartUnitInfo, &SCartUnitInfo::YOffset_Front2Back_mm);
    if (!extremes) {
        QV_FAILURE();
        return 0.0;
    }
    return extremes->second;
}

double CSerialize_CartUnit::UnitYOffset_Front2Back_mm_Min_Get() {
    const auto extremes = Extremes(m_CartUnitInfo, &SCartUnitInfo::YOffset_Front2Back_mm);
    if (!extremes) {
        QV_FAILURE();
        return 0.0;
    }
    return extremes->first;
}

double CSerialize_CartUnit::UnitLength_mm_Get() {
    // Nozzles divided by nozzles per inch give inches, and 25.4 turns them into millimetres: 300
    // at 600 per inch is 0.5 inch or 12.7 mm. The cast makes the division a floating one, so the
    // fraction is kept.
    return static_cast<double>(m_CartHeadBaseInfo.UnitNozzleLength) / m_CartHeadBaseInfo.UnitYResolution * 25.4;
}

int CSerialize_CartUnit::HeadResolution_Y_Get() {
    // The product is formed in 64 bits and then fitted to int: 300 times 4 gives 1200, while 50000
    // times 50000 is 2500000000, exceeds the int range and ends as 0 with a failure logged.
    const std::optional<int> resolution =
        Fit<int>(std::int64_t{m_CartHeadBaseInfo.UnitYResolution} * m_CartHeadBaseInfo.UnitCount);
    if (!resolution) QV_FAILURE();
    return resolution.value_or(0);
}
