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

}  // namespace

struct CSerialize_ColorDensityParam::Format {
    using Self = CSerialize_ColorDensityParam;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeNameColon,
        xml::Nested(xml::List("ColorDensityParam_Array", xml::Unknown::NodeNameColon, kColorDensityParam,
                              xml::OnRead::Append),
                    &Self::m_ColorDensityParams),
        xml::Nested(kSInkSize, &Self::m_InkSize));
    // clang-format on
};

std::string CSerialize_ColorDensityParam::XmlFileName() {
    return "ColorDensityParam.xml";
}

bool CSerialize_ColorDensityParam::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_ColorDensityParam::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

int CSerialize_ColorDensityParam::ColorDensity_Get(EColorCode color) const {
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

const SInkSize& CSerialize_ColorDensityParam::InkSize_Get() const {
    return m_InkSize;
}

bool CSerialize_ColorDensityParam::InkSize_Set(const SInkSize& inkSize) {
    m_InkSize = inkSize;
    return QV_CHECK(Serialize());
}
