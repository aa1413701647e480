/*
 * Keeps one colour group as a flat list of unit records and answers questions about it by scanning
 * that list. A record's ColorIndex, HeadIndex and UnitIndex say where the unit sits, and its
 * UnitId leads to the cart for the ink and to the head layout for the line, so those answers
 * change when the cart or layout does. Reading and writing go through tables that tie XML names to
 * members. Counts and lookups are the base for the split, feathering and consistency methods,
 * which expect colours, heads and units to be numbered from 0.
 */
#include "quorvel/layout/colorgroupinfo.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "brenniccommon/bnhelper.h"
#include "quorvel/job/serialize_resolution.h"
#include "quorvel/layout/counts.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/layout/serialize_headlayoutinfo.h"
#include "quorvel/support/checked.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

/// What a unit's record holds before its attributes are read, and what is then not written.
constexpr SColorGroupUnitInfo kUnitDefaults{0, 0, 0, 0, 0, 0, -1, EColorDataSource::Rip, false};

// clang-format off
constexpr auto kUnit = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("ColorIndex", &SColorGroupUnitInfo::ColorIndex, xml::TwoDigits()),
    xml::Field("HeadIndex", &SColorGroupUnitInfo::HeadIndex),
    xml::Field("UnitIndex", &SColorGroupUnitInfo::UnitIndex),
    xml::Field("UnitId", &SColorGroupUnitInfo::UnitId, xml::TwoDigits()),
    xml::Field("AbandonNozzle_Back", &SColorGroupUnitInfo::AbandonNozzle_Back).Unless(kUnitDefaults.AbandonNozzle_Back),
    xml::Field("AbandonNozzle_Front", &SColorGroupUnitInfo::AbandonNozzle_Front).Unless(kUnitDefaults.AbandonNozzle_Front),
    xml::Field("SplitIndex", &SColorGroupUnitInfo::SplitIndex).Unless(kUnitDefaults.SplitIndex),
    xml::Field("ColorDataSource", &SColorGroupUnitInfo::ColorDataSource).Unless(kUnitDefaults.ColorDataSource),
    xml::Field("IsMirror_X", &SColorGroupUnitInfo::IsMirror_X).Unless(kUnitDefaults.IsMirror_X));

// Units are read and written one at a time through member functions, so that each can start from
// kUnitDefaults; the feather styles below are plain values and are handled as a whole list.
constexpr auto kUnitInfoArray = xml::List("UnitInfo_Array", xml::Unknown::Silent, kUnit);
constexpr auto kMiddleFeatherStyleArray = xml::List("MiddleFeatherStyle_Array", xml::Unknown::Silent, xml::kSubItem);
// clang-format on

/// The cart unit, or null after the cart's record.
const SCartUnitInfo* CartUnitOf(int unitId) {
    // The pointer leads to the cart's own record, not to a copy, so callers take what they need at
    // once and do not keep it.
    return Guard<const SCartUnitInfo*>(nullptr, [&] { return &QV_CartInfo()->CartUnitInfo_Get(unitId); });
}

/// The layout line of a unit, or nothing after the head layout's record.
std::optional<int> LineOf(int unitId) {
    return Guard(std::optional<int>(), [&] { return std::optional(QV_HeadLayoutInfo()->LineIndex_ByUnitId(unitId)); });
}

// An ink is the colour code together with the name suffix: two units with the same code but
// different suffixes hold different inks.
std::optional<SDetailRipColorInfo> InkOf(int unitId) {
    const SCartUnitInfo* cart = CartUnitOf(unitId);
    if (cart == nullptr) return std::nullopt;
    return SDetailRipColorInfo{cart->ColorCode, cart->NameSuffix};
}

/// The ink of the unit at a position of the list; false past its end or for a unit that is not a cart unit.
bool InkAt(const std::vector<SColorGroupUnitInfo>& units, std::size_t position, SDetailRipColorInfo& ink) {
    // `ink` is written only on success, so after false it still holds what the caller put there.
    if (position >= units.size()) return false;
    const std::optional<SDetailRipColorInfo> found = InkOf(units[position].UnitId);
    if (!found) return false;
    ink = *found;
    return true;
}

bool operator==(const SDetailRipColorInfo& a, const SDetailRipColorInfo& b) {
    return a.ColorCode == b.ColorCode && a.NameSuffix == b.NameSuffix;
}

/// A resolution splits `ways` ways when it is a whole number of divisor's, and that number is a multiple of `ways`.
bool Splits(std::int64_t resolution, std::int64_t divisor, int ways) {
    // With a divisor of 600 and 2 ways, 1200 fits (1200 / 600 = 2), 1800 does not (3 is odd) and
    // 900 does not (not a whole number). A resolution of 0 fits any number of ways. The divisor
    // must not be 0, which StyleFits checks beforehand.
    return resolution % divisor == 0 && resolution / divisor % ways == 0;
}

/// Whether a style fits a job. One that would divide by 0 or has no text fits nothing, and is logged in the name of
/// `site`.
bool StyleFits(EMiddleFeatherStyle style, int x, int y, int dx, int dy, const Site& site) {
    // A divisor of 0 rules out only the styles that divide by it: with dx = 0 the YRes styles can
    // still fit.
    const bool xKnown = dx != 0;
    const bool yKnown = dy != 0;
    switch (style) {
        // Because this fits any job, a None in a group's list ends the search in
        // MiddleFeatherStyle_Get and makes IsMatch_MiddleFeatherStyle true.
        case EMiddleFeatherStyle::None:
            return true;
        case EMiddleFeatherStyle::Split_XRes_2:
            return xKnown ? Splits(x, dx, 2) : Fail(site);
        case EMiddleFeatherStyle::Split_YRes_2:
            return yKnown ? Splits(y, dy, 2) : Fail(site);
        case EMiddleFeatherStyle::Split_YRes_3:
            return yKnown ? Splits(y, dy, 3) : Fail(site);
        case EMiddleFeatherStyle::Split_YRes_4:
            return yKnown ? Splits(y, dy, 4) : Fail(site);
        case EMiddleFeatherStyle::Split_XRes_2_and_YRes_2:
            // Both divisors are tested before either division, so one that is 0 gives a record
            // even when the other axis would not have split.
            return xKnown && yKnown ? Splits(x, dx, 2) && Splits(y, dy, 2) : Fail(site);
    }
    // Reached by a value that is none of the enumerators above.
    return Fail(site);
}

/// A sum or product that does not fit an int is 0, with a record in the caller's name.
int Fitted(std::int64_t value, const Site& site) {
    const std::optional<int> fitted = Fit<int>(value);
    if (!fitted) Fail(site);
    return fitted.value_or(0);
}

}  // namespace

// Nested in the class so that the tables can name its private members. kAttributes serves reading
// alone; Serialize_Attribute writes the same names by hand because DisplayName depends on the key.
// A new attribute therefore has to be added in both places.
struct CColorGroupInfo::Format {
    using Self = CColorGroupInfo;
    // clang-format off
    static constexpr auto kAttributes = xml::Attributes("SubItem", xml::Unknown::AttrName,
        xml::Field("ColorInfoString", &Self::m_ColorInfoString, xml::Trimmed()),
        xml::Field("Key", &Self::m_Key, xml::Trimmed()),
        xml::Field("DisplayName", &Self::m_DisplayName, xml::Trimmed()),
        xml::Field("YScanDir", &Self::m_YScanDir),
        xml::Field("IsMirror_X", &Self::m_IsMirror_X),
        xml::Field("IsMirror_Y", &Self::m_IsMirror_Y));

    // One table drives both directions: Fill calls the Serialize member of each section and Read
    // the Deserialize member, so a section added here is both written and read.
    static constexpr auto kChildren = xml::Children("SubItem", xml::Unknown::NodeName,
        xml::Section(kMiddleFeatherStyleArray, &Self::Deserialize_MiddleFeatherStyle_Array,
                     &Self::Serialize_MiddleFeatherStyle_Array),
        xml::Section(kUnitInfoArray, &Self::Deserialize_ColorGroupUnitInfo_Array,
                     &Self::Serialize_ColorGroupUnitInfo_Array));
    // clang-format on
};

CColorGroupInfo::CColorGroupInfo() = default;
CColorGroupInfo& CColorGroupInfo::operator=(const CColorGroupInfo& other) = default;
CColorGroupInfo::~CColorGroupInfo() = default;

// Reading and writing

bool CColorGroupInfo::Serialize(xml::Document& doc, xml::Node* parent) const {
    // The element joins the document before its content is written, so a failure in the child
    // lists leaves it there with its attributes.
    xml::Node* element = xml::AddElement(doc, parent, "SubItem");
    return QV_CHECK(Serialize_Attribute(doc, element) && Serialize_SubNode(doc, element));
}

bool CColorGroupInfo::Serialize_Attribute(xml::Document& doc, xml::Node* node) const {
    xml::AddAttribute(doc, node, "ColorInfoString", m_ColorInfoString);
    xml::AddAttribute(doc, node, "Key", m_Key);
    const std::string displayName = DisplayName_Get();
    // A name equal to the key is left out, since DisplayName_Get falls back to the key when no
    // name is stored. Key "A" with name "A" writes no DisplayName; with name "Photo" it does.
    if (displayName != m_Key) xml::AddAttribute(doc, node, "DisplayName", displayName);
    xml::AddAttribute(doc, node, "YScanDir", xml::Plain::Print(m_YScanDir));
    xml::AddAttribute(doc, node, "IsMirror_X", xml::Plain::Print(m_IsMirror_X));
    xml::AddAttribute(doc, node, "IsMirror_Y", xml::Plain::Print(m_IsMirror_Y));
    return true;
}

bool CColorGroupInfo::Serialize_SubNode(xml::Document& doc, xml::Node* node) const {
    return QV_CHECK(Format::kChildren.Fill(doc, node, *this, this));
}

bool CColorGroupInfo::Serialize_MiddleFeatherStyle_Array(xml::Document& doc, xml::Node* parent) const {
    return kMiddleFeatherStyleArray.Write(doc, parent, m_MiddleFeatherStyleList);
}

bool CColorGroupInfo::Serialize_ColorGroupUnitInfo_Array(xml::Document& doc, xml::Node* parent) const {
    return QV_CHECK(
        kUnitInfoArray.WriteEach(doc, parent, m_UnitInfoList, [&](xml::Node* element, const SColorGroupUnitInfo& unit) {
            return Serialize_ColorGroupUnitInfo(doc, element, unit);
        }));
}

bool CColorGroupInfo::Serialize_ColorGroupUnitInfo(xml::Document& doc, xml::Node* parent,
                                                   const SColorGroupUnitInfo& unit) const {
    // Optional fields that equal kUnitDefaults are not written. Changing a default therefore
    // changes what existing documents mean wherever the attribute was left out.
    return kUnit.Write(doc, parent, unit);
}

bool CColorGroupInfo::Deserialize(xml::Node* node) {
    // Values go straight into this object and nothing is rolled back, so after a failed read the
    // group may be a mix of old and new content.
    return QV_CHECK(Deserialize_Attribute(node) && Deserialize_SubNode(node));
}

bool CColorGroupInfo::Deserialize_Attribute(xml::Node* node) {
    return Format::kAttributes.Read(node, *this, QV_HERE);
}

bool CColorGroupInfo::Deserialize_SubNode(xml::Node* node) {
    return Format::kChildren.Read(node, *this, QV_HERE, this);
}

bool CColorGroupInfo::Deserialize_MiddleFeatherStyle_Array(xml::Node* node) {
    return kMiddleFeatherStyleArray.Read(node, m_MiddleFeatherStyleList, QV_HERE);
}

bool CColorGroupInfo::Deserialize_ColorGroupUnitInfo_Array(xml::Node* node) {
    // The item reader appends, so without this clear a second read would add the new units after
    // the old ones.
    m_UnitInfoList.clear();
    return kUnitInfoArray.ReadEach(node, QV_HERE,
                                   [this](xml::Node* item) { return Deserialize_ColorGroupUnitInfo(item); });
}

bool CColorGroupInfo::Deserialize_ColorGroupUnitInfo(xml::Node* node) {
    // Attributes missing from the document keep these values. A missing SplitIndex stays -1, which
    // makes SplitIndex_Get work the split out from the inks.
    SColorGroupUnitInfo unit = kUnitDefaults;
    // A malformed number is logged by the converter and, as "failure", by each reader above this one.
    if (!kUnit.Load(node, unit, QV_HERE, nullptr)) return false;
    // Reached only when the whole record has loaded, so a malformed item never adds a half-filled
    // unit.
    m_UnitInfoList.push_back(unit);
    return true;
}

// Accessors

std::string CColorGroupInfo::ColorInfoString_Get() const {
    return m_ColorInfoString;
}

bool CColorGroupInfo::ColorInfoString_Set(std::string text) {
    // The text is stored unparsed and untrimmed; text that names no valid colours shows up later,
    // as a failure of IsContainBy.
    m_ColorInfoString = std::move(text);
    return true;
}

std::string CColorGroupInfo::Key_Get() const {
    return m_Key;
}

bool CColorGroupInfo::Key_Set(std::string key) {
    // A group with no stored display name shows the new key from here on.
    m_Key = std::move(key);
    return true;
}

std::string CColorGroupInfo::DisplayName_Get() const {
    return m_DisplayName.empty() ? m_Key : m_DisplayName;
}

bool CColorGroupInfo::DisplayName_Set(std::string name) {
    m_DisplayName = std::move(name);
    return true;
}

EScanDirection_Y CColorGroupInfo::YScanDir_Get() const {
    return m_YScanDir;
}

bool CColorGroupInfo::YScanDir_Set(EScanDirection_Y direction) {
    m_YScanDir = direction;
    return true;
}

bool CColorGroupInfo::IsMirror_X() const {
    return m_IsMirror_X;
}

void CColorGroupInfo::IsMirror_X_Set(bool mirror) {
    m_IsMirror_X = mirror;
}

bool CColorGroupInfo::IsMirror_Y() const {
    return m_IsMirror_Y;
}

void CColorGroupInfo::IsMirror_Y_Set(bool mirror) {
    m_IsMirror_Y = mirror;
}

const std::vector<EMiddleFeatherStyle>& CColorGroupInfo::MiddleFeatherStyleList_Get() const {
    return m_MiddleFeatherStyleList;
}

bool CColorGroupInfo::MiddleFeatherStyleList_Set(const std::vector<EMiddleFeatherStyle>& styles) {
    m_MiddleFeatherStyleList = styles;
    return true;
}

bool CColorGroupInfo::MiddleFeatherStyleList_Set(const EMiddleFeatherStyle* styles, int count) {
    return QV_CHECK(Assign(m_MiddleFeatherStyleList, styles, count));
}

const std::vector<SColorGroupUnitInfo>& CColorGroupInfo::UnitInfoList_Get() const {
    // A reference to the group's own list: adding, setting, clearing or ColorConsistency changes
    // what the caller sees and invalidates iterators into it.
    return m_UnitInfoList;
}

bool CColorGroupInfo::UnitInfoList_Set(const std::vector<SColorGroupUnitInfo>& units) {
    m_UnitInfoList = units;
    return true;
}

bool CColorGroupInfo::UnitInfoList_Set(const SColorGroupUnitInfo* units, int count) {
    return QV_CHECK(Assign(m_UnitInfoList, units, count));
}

bool CColorGroupInfo::UnitInfoList_ClearAll() {
    m_UnitInfoList.clear();
    return true;
}

bool CColorGroupInfo::UnitInfoList_Add(const SColorGroupUnitInfo& unit) {
    // Places are not checked for duplicates. A second unit at the same colour, head and unit index
    // is kept, and the UnitCount methods count both.
    m_UnitInfoList.push_back(unit);
    return true;
}

std::string CColorGroupInfo::Key_Pattern_Layout() {
    return "Pattern_Layout";
}

// Counts

int CColorGroupInfo::ColorCount() const {
    // Colour indices 0, 0 and 3 give 4 although colours 1 and 2 have no unit. Code that loops up
    // to this count, such as ColorConsistency, fails at such a gap.
    return CountByLargest(
        m_UnitInfoList, &SColorGroupUnitInfo::ColorIndex, [](const SColorGroupUnitInfo&) { return true; }, QV_HERE);
}

int CColorGroupInfo::HeadCountOfColor(int c) const {
    // Only this colour's units are looked at: heads 0 and 2 give 3, and a colour without units
    // gives 0.
    return CountByLargest(
        m_UnitInfoList, &SColorGroupUnitInfo::HeadIndex,
        [c](const SColorGroupUnitInfo& unit) { return unit.ColorIndex == c; }, QV_HERE);
}

int CColorGroupInfo::UnitCountOfHead(int c, int h) const {
    // Counts records, unlike the two counts above: unit indices 0 and 2 give 2. A head without
    // units is a plain 0 and leaves no record.
    return static_cast<int>(
        std::count_if(m_UnitInfoList.begin(), m_UnitInfoList.end(),
                      [&](const SColorGroupUnitInfo& unit) { return unit.ColorIndex == c && unit.HeadIndex == h; }));
}

int CColorGroupInfo::UnitCountOfColor(int c) const {
    const auto count = std::count_if(m_UnitInfoList.begin(), m_UnitInfoList.end(),
                                     [c](const SColorGroupUnitInfo& unit) { return unit.ColorIndex == c; });
    // A colour without units is recorded as a failure, yet the caller still gets 0.
    // ColorOccurIndex_Get relies on that 0 for a case of its own.
    if (count == 0) QV_FAILURE();
    return static_cast<int>(count);
}

int CColorGroupInfo::AbandonNozzleCountOfHead(int c, int h) const {
    // Summed in 64 bits, with the front value widened before the back value is added, so no step
    // overflows an int; Fitted then decides whether the total can be returned.
    std::int64_t sum = 0;
    for (const SColorGroupUnitInfo& unit : m_UnitInfoList) {
        if (unit.ColorIndex == c && unit.HeadIndex == h)
            sum += std::int64_t{unit.AbandonNozzle_Front} + unit.AbandonNozzle_Back;
    }
    return Fitted(sum, QV_HERE);
}

int CColorGroupInfo::AbandonNozzleCountOfColor(int c) const {
    std::int64_t sum = 0;
    for (const SColorGroupUnitInfo& unit : m_UnitInfoList) {
        if (unit.ColorIndex == c) sum += std::int64_t{unit.AbandonNozzle_Front} + unit.AbandonNozzle_Back;
    }
    return Fitted(sum, QV_HERE);
}

int CColorGroupInfo::UsedNozzleLenOfColor(int c) const {
    // Held in 64 bits so that the product is too. With 400 nozzles per unit, 3 units and 30
    // nozzles abandoned in total, the result is 400 * 3 - 30 = 1170.
    const std::int64_t nozzles = QV_CartInfo()->CartHeadBaseInfo_Get().UnitNozzleLength;
    return Fitted(nozzles * UnitCountOfColor(c) - AbandonNozzleCountOfColor(c), QV_HERE);
}

int CColorGroupInfo::UsedNozzleLenOfHead(int c, int h) const {
    const std::int64_t nozzles = QV_CartInfo()->CartHeadBaseInfo_Get().UnitNozzleLength;
    return Fitted(nozzles * UnitCountOfHead(c, h) - AbandonNozzleCountOfHead(c, h), QV_HERE);
}

int CColorGroupInfo::UsedNozzleLenOfUnit(int c, int h, int u) const {
    const SColorGroupUnitInfo* unit = UnitInfo_Get(c, h, u);
    // UnitInfo_Get has already recorded the missing unit, so 0 is returned without another record.
    if (unit == nullptr) return 0;
    const std::int64_t nozzles = QV_CartInfo()->CartHeadBaseInfo_Get().UnitNozzleLength;
    return Fitted(nozzles - unit->AbandonNozzle_Front - unit->AbandonNozzle_Back, QV_HERE);
}

// Lookups

const SColorGroupUnitInfo* CColorGroupInfo::UnitInfo_Get(int c, int h, int u) const {
    // Compares all three indices in a linear scan. The pointer leads into m_UnitInfoList and is
    // good only until that list next changes; copy the record if it must outlive that.
    const SColorGroupUnitInfo* unit = FindIf(m_UnitInfoList, [&](const SColorGroupUnitInfo& record) {
        return record.ColorIndex == c && record.HeadIndex == h && record.UnitIndex == u;
    });
    if (unit == nullptr) QV_FAILURE();
    return unit;
}

const SColorGroupUnitInfo* CColorGroupInfo::UnitInfo_Get(int unitId) const {
    // This overload takes the cart's unit id, not a position in the group; the one with three
    // arguments takes positions.
    const SColorGroupUnitInfo* unit = FindBy(m_UnitInfoList, &SColorGroupUnitInfo::UnitId, unitId);
    if (unit == nullptr) QV_FAILURE();
    return unit;
}

int CColorGroupInfo::FirstUnitId_ByColorIndex(int c) const {
    // Found by colour alone, so the unit need not be the one at head 0, unit 0. A colour without
    // units gives -1.
    const SColorGroupUnitInfo* unit = FindBy(m_UnitInfoList, &SColorGroupUnitInfo::ColorIndex, c);
    if (unit == nullptr) {
        QV_FAILURE();
        return -1;
    }
    return unit->UnitId;
}

bool CColorGroupInfo::UnitIdList_Get(int c, std::vector<int>& unitIds) const {
    unitIds.clear();
    for (const SColorGroupUnitInfo& unit : m_UnitInfoList) {
        // The braces pass a copy, so that push_back, which takes a reference, is not bound to the
        // record's own field. The ids come out in list order, and an unknown colour gives an empty
        // list and true.
        if (unit.ColorIndex == c) unitIds.push_back(int{unit.UnitId});
    }
    return true;
}

bool CColorGroupInfo::UnitIdList_Get(int c, int* buffer, int& count) const {
    std::vector<int> unitIds;
    UnitIdList_Get(c, unitIds);
    return CopyOut(unitIds, buffer, count);
}

bool CColorGroupInfo::CustomColor_Get(std::vector<int>& unitIds) const {
    unitIds.clear();
    for (const SColorGroupUnitInfo& unit : m_UnitInfoList) {
        // Looks across all colours of the group and gives unit ids; turning them into colour codes
        // takes a lookup in the cart.
        if (unit.ColorDataSource == EColorDataSource::Custom) unitIds.push_back(int{unit.UnitId});
    }
    return true;
}

bool CColorGroupInfo::RipColorInfo_Get(int c, EColorCode& colour) const {
    // One unit stands for the whole colour; the inks of its other units are not compared with it.
    const SColorGroupUnitInfo* first = FindBy(m_UnitInfoList, &SColorGroupUnitInfo::ColorIndex, c);
    if (first == nullptr) return QV_FAILURE();
    const std::optional<SDetailRipColorInfo> found = InkOf(first->UnitId);
    // The lookup in the cart has left its own record, so this only passes the false on. The
    // missing colour above has no record yet and makes one.
    if (!found) return false;
    colour = found->ColorCode;
    return true;
}

bool CColorGroupInfo::DetailRipColorInfo_Get(int c, SDetailRipColorInfo& ink) const {
    const SColorGroupUnitInfo* first = FindBy(m_UnitInfoList, &SColorGroupUnitInfo::ColorIndex, c);
    if (first == nullptr) return QV_FAILURE();
    const std::optional<SDetailRipColorInfo> found = InkOf(first->UnitId);
    // On false `ink` is left as it was.
    if (!found) return false;
    ink = *found;
    return true;
}

bool CColorGroupInfo::RipColorInfoList_Get(std::vector<EColorCode>& colours) const {
    colours.clear();
    // The set drops repeated codes and orders them by enum value, so a position in the result is
    // not a colour index.
    std::set<EColorCode> codes;
    for (const SColorGroupUnitInfo& unit : m_UnitInfoList) {
        const SCartUnitInfo* cart = CartUnitOf(unit.UnitId);
        // One unit unknown to the cart fails the whole call, and `colours` stays empty because it
        // was cleared at the start.
        if (cart == nullptr) return false;
        codes.insert(cart->ColorCode);
    }
    colours.assign(codes.begin(), codes.end());
    return true;
}

// Splits and feathering

int CColorGroupInfo::SplitIndex_Get(int c) const {
    const SColorGroupUnitInfo* first = UnitInfo_Get(c, 0, 0);
    if (first == nullptr) return -1;
    // A stored split wins, including 0. A negative one means none was stored, and the split is
    // then the number of earlier colours with the same ink.
    if (first->SplitIndex >= 0) return first->SplitIndex;
    return ColorOccurIndex_Get(c);
}

int CColorGroupInfo::ColorOccurIndex_Get(int c) const {
    SDetailRipColorInfo ink{};
    if (!DetailRipColorInfo_Get(c, ink)) return -1;
    // The list is taken to run colour by colour with as many units in each as colour 0 has, so
    // colour i starts at i * unitsPerColour. With 2 units per colour and inks K, C, K, colour 2
    // samples positions 0 (K) and 2 (C) and gets 1, while colour 0 gets 0. For c = 0 nothing is
    // sampled, so the count is not asked for.
    const std::size_t unitsPerColour = c > 0 ? static_cast<std::size_t>(UnitCountOfColor(0)) : 0;
    if (c > 0 && unitsPerColour == 0) {  // every colour before c is sampled at position 0
        SDetailRipColorInfo sampled{};
        if (!InkAt(m_UnitInfoList, 0, sampled)) return -1;
        // With a step of 0 the loop below would compare the same unit c times, so the answer is
        // all or nothing: for c = 3 it is 3 or 0.
        return sampled == ink ? c : 0;
    }
    int occurrences = 0;
    for (int i = 0; i < c; ++i) {
        SDetailRipColorInfo earlier{};
        // A position past the end means the colours do not all have colour 0's number of units;
        // the answer is then -1, not a partial count.
        if (!InkAt(m_UnitInfoList, static_cast<std::size_t>(i) * unitsPerColour, earlier)) return -1;
        if (earlier == ink) ++occurrences;
    }
    return occurrences;
}

EMiddleFeatherStyle CColorGroupInfo::MiddleFeatherStyle_Get(int xResolution, int yResolution) const {
    const int dx = QV_Resolution().XFireResolution_Max_Get();
    const int dy = QV_CartInfo()->HeadResolution_Y_Get();
    // List order is priority. With dy = 600 and the list Split_YRes_4, Split_YRes_2, a Y
    // resolution of 2400 gives 4 and takes the first, while 1200 gives 2 and falls through to the
    // second. In the reverse order Split_YRes_4 could never be chosen.
    for (const EMiddleFeatherStyle style : m_MiddleFeatherStyleList) {
        if (StyleFits(style, xResolution, yResolution, dx, dy, QV_HERE)) return style;
    }
    // Also what a listed None returns; IsMatch_MiddleFeatherStyle tells the two cases apart.
    return EMiddleFeatherStyle::None;
}

bool CColorGroupInfo::IsMatch_MiddleFeatherStyle(int xResolution, int yResolution) const {
    const int dx = QV_Resolution().XFireResolution_Max_Get();
    const int dy = QV_CartInfo()->HeadResolution_Y_Get();
    // Taken in the method's own scope and handed to the lambda, so that a record carries this
    // place. An empty style list gives false.
    const Site site = QV_HERE;
    return std::any_of(
        m_MiddleFeatherStyleList.begin(), m_MiddleFeatherStyleList.end(),
        [&](EMiddleFeatherStyle style) { return StyleFits(style, xResolution, yResolution, dx, dy, site); });
}

// Colours of a job

bool CColorGroupInfo::IsContainBy(const std::string& text) {
    std::vector<EColorCode> offered, needed;
    if (!CBNHelper::ColorModeString_2_ColorCodeList(text, offered)) return QV_FAILURE();
    if (!CBNHelper::ColorModeString_2_ColorCodeList(m_ColorInfoString, needed)) return QV_FAILURE();
    // The direction matters: the group's colours must all occur in `text`. A group of K and C is
    // contained by a text of K, C, M and Y, but not the other way round.
    return IsContain(needed, offered);
}

bool CColorGroupInfo::IsContain(const std::vector<EColorCode>& a, const std::vector<EColorCode>& b) {
    // Repeats do not count, so K, K is contained in a single K, and an empty `a` is contained in
    // anything.
    return std::all_of(a.begin(), a.end(),
                       [&](EColorCode colour) { return std::find(b.begin(), b.end(), colour) != b.end(); });
}

// Regroups the heads so that each colour takes its heads from 1 on from wherever its head 0 ink is
// found at the same head, split and line. The new list is built beside the old one, and all
// lookups keep reading the old one until the end. An empty group succeeds unchanged.
bool CColorGroupInfo::ColorConsistency() {
    const int colours = ColorCount();
    // Colour 0 sets the shape for the whole group: every colour must have these heads, with units
    // 0 to unitsPerHead - 1, or a lookup below fails the call.
    const int unitsPerHead = UnitCountOfHead(0, 0);
    const int heads = HeadCountOfColor(0);

    // The first unit of head h of colour c, with its ink and line; nothing when one of them is missing.
    struct Head {
        // Points into m_UnitInfoList, which holds because that list is not touched until the loops
        // are done.
        const SColorGroupUnitInfo* unit;
        SDetailRipColorInfo ink;
        int line;
    };
    const auto headOf = [this](int c, int h) -> std::optional<Head> {
        const SColorGroupUnitInfo* unit = UnitInfo_Get(c, h, 0);
        if (unit == nullptr) return std::nullopt;
        const std::optional<SDetailRipColorInfo> ink = InkOf(unit->UnitId);
        const std::optional<int> line = ink ? LineOf(unit->UnitId) : std::nullopt;
        if (!line) return std::nullopt;
        return Head{unit, *ink, *line};
    };
    // Appends the units of head h of colour `from`, as colour c.
    std::vector<SColorGroupUnitInfo> rebuilt;
    const auto append = [&](int from, int h, int c) {
        for (int u = 0; u < unitsPerHead; ++u) {
            const SColorGroupUnitInfo* unit = UnitInfo_Get(from, h, u);
            if (unit == nullptr) return false;
            SColorGroupUnitInfo copy = *unit;
            // Only the colour changes; the head and unit index, the split and the abandoned
            // nozzles travel with the unit.
            copy.ColorIndex = c;
            rebuilt.push_back(copy);
        }
        return true;
    };

    for (int c = 0; c < colours; ++c) {
        // Head 0 is kept as it is and serves as the reference: its ink decides which later heads
        // belong to colour c.
        if (!append(c, 0, c)) return QV_FAILURE();
        const SColorGroupUnitInfo* first = UnitInfo_Get(c, 0, 0);
        const std::optional<SDetailRipColorInfo> ink = first ? InkOf(first->UnitId) : std::nullopt;
        if (!ink) return QV_FAILURE();
        for (int h = 1; h < heads; ++h) {
            // Of the head itself only its split and its line count: its ink is looked at only where it is a candidate.
            const SColorGroupUnitInfo* own = UnitInfo_Get(c, h, 0);
            const std::optional<int> line = own ? LineOf(own->UnitId) : std::nullopt;
            if (!line) return QV_FAILURE();
            for (int candidate = 0; candidate < colours; ++candidate) {
                // A colour without this head is no candidate. Without the skip, headOf would come
                // back empty and fail the whole call.
                if (HeadCountOfColor(candidate) <= h) continue;
                const std::optional<Head> other = headOf(candidate, h);
                if (!other) return QV_FAILURE();
                // Say head 0 has inks K, C for colours 0, 1 and head 1 has C, K, with equal splits
                // and lines. For colour 0, candidate 0 holds C and is passed over, candidate 1
                // holds K and its units are appended as colour 0. Colour 1 then takes candidate 0.
                if (other->ink == *ink && other->unit->SplitIndex == own->SplitIndex && other->line == *line) {
                    if (!append(candidate, h, c)) return QV_FAILURE();
                    // Without this a second matching colour would add the head's units to colour c
                    // twice.
                    break;
                }
            }
        }
    }
    // Swapped in only after everything succeeded, so a failure above leaves the group as it was.
    // Pointers and references to the old units end here.
    m_UnitInfoList = std::move(rebuilt);
    return true;
}

CColorGroupInfo* CColorGroupInfo::Clone() const {
    // The caller owns the new object and has to delete it.
    auto* clone = new CColorGroupInfo(*this);
    // Stores the name shown now, so that it survives a new key: a group with key "A" and no name
    // gives a clone that still shows "A" after its key is set to "B".
    clone->m_DisplayName = DisplayName_Get();
    return clone;
}
