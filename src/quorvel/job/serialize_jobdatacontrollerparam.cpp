#include "quorvel/job/serialize_jobdatacontrollerparam.h"

#include <algorithm>

#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

constexpr auto kPrintParam =
    xml::Children("PrintParam", xml::Unknown::Silent,
                  xml::Field("AccDistance_Error_Percent", &SPrintParam::AccDistance_Error_Percent));

}  // namespace

struct CSerialize_JobDataControllerParam::Format {
    using Self = CSerialize_JobDataControllerParam;
    static constexpr auto kRoot =
        xml::Root(xml::Unknown::NodeName, xml::Section(kPrintParam, &Self::Read_PrintParam, &Self::Write_PrintParam));
};

CSerialize_JobDataControllerParam::CSerialize_JobDataControllerParam() = default;
CSerialize_JobDataControllerParam::CSerialize_JobDataControllerParam(const CSerialize_JobDataControllerParam& other) =
    default;
CSerialize_JobDataControllerParam& CSerialize_JobDataControllerParam::operator=(
    const CSerialize_JobDataControllerParam& other) = default;
CSerialize_JobDataControllerParam::~CSerialize_JobDataControllerParam() = default;

std::string CSerialize_JobDataControllerParam::XmlFileName() {
    return "JobDataControllerParam.xml";
}

bool CSerialize_JobDataControllerParam::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_JobDataControllerParam::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_JobDataControllerParam::Read_PrintParam(xml::Node* node) {
    return kPrintParam.Read(node, m_PrintParam, QV_HERE);
}

bool CSerialize_JobDataControllerParam::Write_PrintParam(xml::Document& doc, xml::Node* parent) {
    return kPrintParam.Write(doc, parent, m_PrintParam);
}

const SPrintParam& CSerialize_JobDataControllerParam::PrintParam_Get() {
    return m_PrintParam;
}

bool CSerialize_JobDataControllerParam::PrintParam_Set(const SPrintParam& param) {
    m_PrintParam = param;
    return QV_CHECK(Serialize());
}

int CSerialize_JobDataControllerParam::AccDistance_Error_Percent_Get() {
    return std::clamp(m_PrintParam.AccDistance_Error_Percent, 0, 100);
}
