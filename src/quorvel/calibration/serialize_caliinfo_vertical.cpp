/*
 * Keeps one front-to-back Y offset in millimetres for each unit and maps the list to and from XML.
 * A unit without an entry counts as having offset 0.0, so entries come into being only with a
 * unit's first update. Updates are relative: they add to what is stored, and the caller chooses
 * whether each one is saved at once.
 */
#include "quorvel/calibration/serialize_caliinfo_vertical.h"

#include <cmath>

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kCaliInfo = xml::Attributes("SubItem", xml::Unknown::AttrName,
    xml::Field("UnitId", &SVerticalCaliInfo_Unit::UnitId, xml::TwoDigits()),
    xml::Field("YOffset_F2B_mm", &SVerticalCaliInfo_Unit::YOffset_F2B_mm, xml::Millimetres()));
// clang-format on

}  // namespace

struct CSerialize_CaliInfo_Vertical::Format {
    using Self = CSerialize_CaliInfo_Vertical;
    // Reading and writing share this one description, so a field added to kCaliInfo takes part in
    // both.
    static constexpr auto kRoot =
        xml::Root(xml::Unknown::NodeName,
                  xml::Nested(xml::List("CaliInfo_Array", xml::Unknown::Silent, kCaliInfo), &Self::m_CaliInfo));
};

CSerialize_CaliInfo_Vertical::CSerialize_CaliInfo_Vertical() = default;

CSerialize_CaliInfo_Vertical::CSerialize_CaliInfo_Vertical(const CSerialize_CaliInfo_Vertical& other) = default;

CSerialize_CaliInfo_Vertical& CSerialize_CaliInfo_Vertical::operator=(const CSerialize_CaliInfo_Vertical& other) =
    default;

CSerialize_CaliInfo_Vertical::~CSerialize_CaliInfo_Vertical() = default;

std::string CSerialize_CaliInfo_Vertical::XmlFileName() {
    return "CaliInfo_Vertical.xml";
}

bool CSerialize_CaliInfo_Vertical::AllowAbsentFile() {
    return true;
}

bool CSerialize_CaliInfo_Vertical::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_CaliInfo_Vertical::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

double CSerialize_CaliInfo_Vertical::YOffset_F2B_mm_Get(int unitId) {
    const SVerticalCaliInfo_Unit* info = FindBy(m_CaliInfo, &SVerticalCaliInfo_Unit::UnitId, unitId);
    return info == nullptr ? 0.0 : FieldOf(*info, &SVerticalCaliInfo_Unit::YOffset_F2B_mm);
}

// The delta is added, not stored in place of the old value: a unit at 0.25 given 0.5 ends at 0.75,
// while a unit without an entry starts at 0.5. Calling twice therefore applies the delta twice.
bool CSerialize_CaliInfo_Vertical::YOffset_F2B_mm_Update(int unitId, double delta_mm, bool save) {
    SVerticalCaliInfo_Unit* info = FindBy(m_CaliInfo, &SVerticalCaliInfo_Unit::UnitId, unitId);
    // A new unit takes the delta itself, so that -0.0 stays -0.0.
    const double offset =
        info == nullptr ? delta_mm : FieldOf(*info, &SVerticalCaliInfo_Unit::YOffset_F2B_mm) + delta_mm;
    // The sum is tested before the list is touched, so a NaN, an infinity or an overflowing sum
    // leaves the old offset as it was.
    if (!std::isfinite(offset)) return QV_FAILURE();
    if (info == nullptr) {
        m_CaliInfo.push_back({unitId, offset});
    } else {
        info->YOffset_F2B_mm = offset;
    }
    // Without save the change stays in memory and the result is true. A series of updates can so
    // be written once, by the last call.
    return !save || QV_CHECK(Serialize());
}

bool CSerialize_CaliInfo_Vertical::ClearAll() {
    // Afterwards every unit reads as 0.0, even if the save that follows fails.
    m_CaliInfo.clear();
    return QV_CHECK(Serialize());
}
