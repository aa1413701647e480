#include "quorvel/job/serialize_colordensityparam.h"

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kColorDensityParam = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("ColorCode", &SColorDensityParam::ColorCode),
    xml::Field("ColorDensity", &SColorDensityParam::ColorDensity));

constexpr auto kSInkSize = xml::Children("SInkSize", xml::Unknown::AttributeName,
    xml::Field("Small_pl", &SInkSize::Small_pl),
    xml::Field("Middle_pl", &SInkSize::Middle_pl),
    xml::Field("Big_pl", &SInkSize::Big_pl));
// clang-format on

constexpr auto kColorDensityParams =
    xml::List("ColorDensityParam_Array", xml::Unknown::NodeNameColon, kColorDensityParam);

}  // namespace

struct CSerialize_ColorDensityParam::Format {
    using Self = CSerialize_ColorDensityParam;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeNameColon,
        xml::Section(kColorDensityParams, &Self::Read_ColorDensityParam_Array, &Self::Write_ColorDensityParam_Array),
        xml::Section(kSInkSize, &Self::Read_SInkSize, &Self::Write_SInkSize));
    // clang-format on
};

CSerialize_ColorDensityParam::CSerialize_ColorDensityParam() = default;
CSerialize_ColorDensityParam::CSerialize_ColorDensityParam(const CSerialize_ColorDensityParam& other) = default;
CSerialize_ColorDensityParam& CSerialize_ColorDensityParam::operator=(const CSerialize_ColorDensityParam& other) =
    default;
CSerialize_ColorDensityParam::~CSerialize_ColorDensityParam() = default;

std::string CSerialize_ColorDensityParam::XmlFileName() {
    return "ColorDensityParam.xml";
}

bool CSerialize_ColorDensityParam::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_ColorDensityParam::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_ColorDensityParam::Read_ColorDensityParam_Array(xml::Node* node) {
    // The entries are appended to those held.
    return kColorDensityParams.ReadEach(
        node, QV_HERE, [this](xml::Node* item) { return Read_ColorDensityParam(item, m_ColorDensityParams); });
}

bool CSerialize_ColorDensityParam::Read_ColorDensityParam(xml::Node* node, std::vector<SColorDensityParam>& params) {
    SColorDensityParam param;
    if (!kColorDensityParam.Read(node, param, QV_HERE)) return false;
    params.push_back(param);
    return true;
}

bool CSerialize_ColorDensityParam::Read_SInkSize(xml::Node* node) {
    return kSInkSize.Read(node, m_InkSize, QV_HERE);
}

bool CSerialize_ColorDensityParam::Write_ColorDensityParam_Array(xml::Document& doc, xml::Node* parent) {
    return kColorDensityParams.WriteEach(doc, parent, m_ColorDensityParams,
                                         [&](xml::Node* element, const SColorDensityParam& param) {
                                             return Write_ColorDensityParam(doc, element, param);
                                         });
}

bool CSerialize_ColorDensityParam::Write_ColorDensityParam(xml::Document& doc, xml::Node* parent,
                                                           const SColorDensityParam& param) {
    return kColorDensityParam.Write(doc, parent, param);
}

bool CSerialize_ColorDensityParam::Write_SInkSize(xml::Document& doc, xml::Node* parent) {
    return kSInkSize.Write(doc, parent, m_InkSize);
}

int CSerialize_ColorDensityParam::ColorDensity_Get(EColorCode color) {
    const SColorDensityParam* entry = FindBy(m_ColorDensityParams, &SColorDensityParam::ColorCode, color);
    return entry != nullptr ? entry->ColorDensity : 100;
}

bool CSerialize_ColorDensityParam::ColorDensity_Set(EColorCode color, int density) {
    if (SColorDensityParam* entry = FindBy(m_ColorDensityParams, &SColorDensityParam::ColorCode, color)) {
        entry->ColorDensity = density;
    } else {
        m_ColorDensityParams.push_back({color, density});
    }
    return QV_CHECK(Serialize());
}

const SInkSize& CSerialize_ColorDensityParam::InkSize_Get() {
    return m_InkSize;
}

bool CSerialize_ColorDensityParam::InkSize_Set(const SInkSize& inkSize) {
    m_InkSize = inkSize;
    return QV_CHECK(Serialize());
}
