/*
 * Keeps the dot size mode with its supported values, and the resolution, bit depth and speed of a
 * calibration pattern, and moves them to and from XML. Format::kRoot leads Read_SubNode and
 * Write_SubNode to one reader or writer for each of the two parts, and the dot size part calls
 * back for its nested support list. The setters change the member and then call Serialize().
 * Readers here return the result of the layout directly.
 */
#include "quorvel/calibration/serialize_caliconfig_pattern.h"

#include "quorvel/calibration/calibration_common.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kCaliPatternConfig = xml::Children("CaliPatternConfig", xml::Unknown::ElementNameCamel,
    xml::Field("XResolution", &SCaliPatternConfig::XResolution),
    xml::Field("BitsPerPixel", &SCaliPatternConfig::BitsPerPixel),
    xml::Field("Speed", &SCaliPatternConfig::Speed));
// clang-format on

}  // namespace

// Nested in the class so that the tables may name members that are not public. kRoot uses
// kDotSizeModeInfo and therefore has to follow it.
struct CSerialize_CaliConfig_Pattern::Format {
    using Self = CSerialize_CaliConfig_Pattern;
    // clang-format off
    static constexpr auto kDotSizeModeInfo = calibration::CurrentWithSupportList<EDotSizeMode>(
        "DotSizeModeInfo", &Self::Read_DotSizeMode_SupportList, &Self::Write_DotSizeMode_SupportList);

    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kDotSizeModeInfo, &Self::Read_DotSizeModeInfo, &Self::Write_DotSizeModeInfo),
        xml::Section(kCaliPatternConfig, &Self::Read_CaliPatternConfig, &Self::Write_CaliPatternConfig));
    // clang-format on
};

// The starting mode is one of the three supported ones; keep it so when changing either line.
// These values hold until a load or DotSizeMode_Set replaces them.
CSerialize_CaliConfig_Pattern::CSerialize_CaliConfig_Pattern() {
    m_DotSizeMode.m_Current = EDotSizeMode::_3_Big;
    m_DotSizeMode.m_Support = {EDotSizeMode::_1_Small, EDotSizeMode::_2_Middle, EDotSizeMode::_3_Big};
}

CSerialize_CaliConfig_Pattern::CSerialize_CaliConfig_Pattern(const CSerialize_CaliConfig_Pattern& other) = default;

CSerialize_CaliConfig_Pattern& CSerialize_CaliConfig_Pattern::operator=(const CSerialize_CaliConfig_Pattern& other) =
    default;

CSerialize_CaliConfig_Pattern::~CSerialize_CaliConfig_Pattern() = default;

std::string CSerialize_CaliConfig_Pattern::XmlFileName() {
    return "CaliConfig_Pattern.xml";
}

// Nothing is cleared, because neither part is built up record by record by a reader in this class.
bool CSerialize_CaliConfig_Pattern::Release() {
    return true;
}

bool CSerialize_CaliConfig_Pattern::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_CaliConfig_Pattern::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

// Passes this as well as the member, because the layout calls Read_DotSizeMode_SupportList on the
// object.
bool CSerialize_CaliConfig_Pattern::Read_DotSizeModeInfo(xml::Node* node) {
    return Format::kDotSizeModeInfo.Read(node, m_DotSizeMode, QV_HERE, this);
}

bool CSerialize_CaliConfig_Pattern::Write_DotSizeModeInfo(xml::Document& doc, xml::Node* parent) {
    return Format::kDotSizeModeInfo.Write(doc, parent, m_DotSizeMode, this);
}

// Runs inside Read_DotSizeModeInfo and fills the m_Support of the member being read there.
bool CSerialize_CaliConfig_Pattern::Read_DotSizeMode_SupportList(xml::Node* node) {
    return calibration::kSupportList.Read(node, m_DotSizeMode.m_Support, QV_HERE);
}

bool CSerialize_CaliConfig_Pattern::Write_DotSizeMode_SupportList(xml::Document& doc, xml::Node* parent) {
    return calibration::kSupportList.Write(doc, parent, m_DotSizeMode.m_Support);
}

// The layout has plain fields only, so it needs the struct but not the object.
bool CSerialize_CaliConfig_Pattern::Read_CaliPatternConfig(xml::Node* node) {
    return kCaliPatternConfig.Read(node, m_CaliPatternConfig, QV_HERE);
}

bool CSerialize_CaliConfig_Pattern::Write_CaliPatternConfig(xml::Document& doc, xml::Node* parent) {
    return kCaliPatternConfig.Write(doc, parent, m_CaliPatternConfig);
}

EDotSizeMode CSerialize_CaliConfig_Pattern::DotSizeMode_Get() {
    return m_DotSizeMode.m_Current;
}

bool CSerialize_CaliConfig_Pattern::DotSizeMode_Set(EDotSizeMode mode) {
    // Only an accepted mode gets as far as Serialize(). BitsPerPixel in the pattern config is a
    // separate setting and is not adjusted to the mode.
    if (!calibration::Choose(m_DotSizeMode, mode)) return QV_FAILURE();
    return QV_CHECK(Serialize());
}

bool CSerialize_CaliConfig_Pattern::DotSizeMode_SupportList_Get(EDotSizeMode* buffer, int& count) {
    return QV_CHECK(SupportList_CopyOut(m_DotSizeMode.m_Support, buffer, count));
}

// Refers to the live member, so a later CaliPatternConfig_Set changes what the caller sees.
const SCaliPatternConfig& CSerialize_CaliConfig_Pattern::CaliPatternConfig_Get() {
    return m_CaliPatternConfig;
}

// Takes all three values unchecked and replaces them together; to change one, start from a copy of
// CaliPatternConfig_Get. If Serialize() fails, the new values remain in memory.
bool CSerialize_CaliConfig_Pattern::CaliPatternConfig_Set(const SCaliPatternConfig& config) {
    m_CaliPatternConfig = config;
    return QV_CHECK(Serialize());
}
