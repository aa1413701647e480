/*
 * Keeps two parameter blocks, one for the ink stripe and one for the spit slot, in
 * InkStripeConfig.xml. Constant tables tie element names to struct fields, and one table serves
 * both reading and writing, so the two directions cannot disagree about a name. Read_SubNode and
 * Write_SubNode enter through Format::kRoot, which calls the section members, and these run the
 * block's table on the stored block. A setter replaces its whole block and then saves.
 */
#include "quorvel/maintenance/serialize_inkstripeconfig.h"

#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kInkStripeParam = xml::Children("InkStripeParam", xml::Unknown::ElementNameCamel,
    xml::Field("ShowMode", &SInkStripeParam::ShowMode),
    xml::Field("Density", &SInkStripeParam::Density),
    xml::Field("Offset_mm", &SInkStripeParam::Offset_mm),
    xml::Field("Width_mm", &SInkStripeParam::Width_mm),
    xml::Field("Overlap", &SInkStripeParam::Overlap),
    xml::Field("AlignmentWithPicture", &SInkStripeParam::AlignmentWithPicture));

// The strings are the names in the file, so renaming one cuts the link to values saved under the
// old name.
constexpr auto kSpitSlotParam = xml::Children("SpitSlotParam", xml::Unknown::ElementNameCamel,
    xml::Field("Enable", &SSpitSlotParam::Enable),
    xml::Field("Position_mm", &SSpitSlotParam::Position_mm),
    xml::Field("Width_mm", &SSpitSlotParam::Width_mm));
// clang-format on

}  // namespace

// Being nested, it has the class's own access rights and can take pointers to the section members
// whatever their access level.
struct CSerialize_InkStripeConfig::Format {
    using Self = CSerialize_InkStripeConfig;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kInkStripeParam, &Self::Read_InkStripeParam, &Self::Write_InkStripeParam),
        xml::Section(kSpitSlotParam, &Self::Read_SpitSlotParam, &Self::Write_SpitSlotParam));
    // clang-format on
};

CSerialize_InkStripeConfig::CSerialize_InkStripeConfig() = default;

CSerialize_InkStripeConfig::CSerialize_InkStripeConfig(const CSerialize_InkStripeConfig& other) = default;

CSerialize_InkStripeConfig& CSerialize_InkStripeConfig::operator=(const CSerialize_InkStripeConfig& other) = default;

CSerialize_InkStripeConfig::~CSerialize_InkStripeConfig() = default;

std::string CSerialize_InkStripeConfig::XmlFileName() {
    return "InkStripeConfig.xml";
}

bool CSerialize_InkStripeConfig::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_InkStripeConfig::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_InkStripeConfig::Read_InkStripeParam(xml::Node* node) {
    return kInkStripeParam.Read(node, m_InkStripeParam, QV_HERE);
}

bool CSerialize_InkStripeConfig::Write_InkStripeParam(xml::Document& doc, xml::Node* parent) {
    return kInkStripeParam.Write(doc, parent, m_InkStripeParam);
}

bool CSerialize_InkStripeConfig::Read_SpitSlotParam(xml::Node* node) {
    return kSpitSlotParam.Read(node, m_SpitSlotParam, QV_HERE);
}

bool CSerialize_InkStripeConfig::Write_SpitSlotParam(xml::Document& doc, xml::Node* parent) {
    return kSpitSlotParam.Write(doc, parent, m_SpitSlotParam);
}

const SInkStripeParam& CSerialize_InkStripeConfig::InkStripeParam_Get() {
    // A reference to the stored block: a later load or set shows through it, so copy it to keep a
    // snapshot.
    return m_InkStripeParam;
}

bool CSerialize_InkStripeConfig::InkStripeParam_Set(const SInkStripeParam& param) {
    // Write_InkStripeParam takes its values from the member, so the assignment has to come before
    // the save.
    m_InkStripeParam = param;
    return QV_CHECK(Serialize());
}

const SSpitSlotParam& CSerialize_InkStripeConfig::SpitSlotParam_Get() {
    return m_SpitSlotParam;
}

bool CSerialize_InkStripeConfig::SpitSlotParam_Set(const SSpitSlotParam& param) {
    m_SpitSlotParam = param;
    return QV_CHECK(Serialize());
}
