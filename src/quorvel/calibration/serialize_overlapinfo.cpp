/*
 * Loads the overlap calibration from XML into m_Manager. Deserialize walks the elements below the
 * root, Read_SubNode picks out the array, and Read_OverlapInfo passes each item to the manager,
 * which may refuse it. The first failure ends the load, and entries accepted before it stay in the
 * table.
 */
#include "quorvel/calibration/serialize_overlapinfo.h"

#include <boost/filesystem/operations.hpp>

#include "quorvel/support/log.h"
#include "quorvel/support/paths.h"
#include "quorvel/support/xml.h"
#include "tamrapidxml/rapidxmlfile.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kOverlapInfo = xml::Attributes("OverlapInfo", xml::Unknown::AttributeName,
    xml::Field("UnitId", &SOverlapInfo::UnitId),
    xml::Field("CaliTop", &SOverlapInfo::CaliTop),
    xml::Field("CaliBottom", &SOverlapInfo::CaliBottom));

constexpr auto kOverlapInfoArray = xml::List("OverlapInfo_Array", xml::Unknown::Silent, kOverlapInfo);
// clang-format on

}  // namespace

CSerialize_OverlapInfo::CSerialize_OverlapInfo() : m_FilePath(VariableFolder() + "Cali_OverlapInfo.xml") {}

bool CSerialize_OverlapInfo::Deserialize() {
    // Cleared first, so that a reload, or a file that has gone, leaves no old entries.
    m_Manager.Clear();
    boost::system::error_code ignored;
    if (!boost::filesystem::exists(ToPath(m_FilePath), ignored)) return true;

    RapidXmlFile file(m_FilePath.c_str());
    // A file that is there but yields no root node is a failure, unlike an absent one.
    if (file.first_node() == nullptr) {
        QV_ERROR("can not load ", m_FilePath, " : ", file.Cause_Get());
        return QV_FAILURE();
    }
    for (xml::Node* child : xml::Elements(file.first_node())) {
        if (!Read_SubNode(child)) return QV_FAILURE();
    }
    return true;
}

bool CSerialize_OverlapInfo::Read_SubNode(xml::Node* node) {
    // Other elements are passed over and do not fail the load.
    if (xml::Name(node) != kOverlapInfoArray.name) return true;
    return kOverlapInfoArray.ReadEach(node, QV_HERE, [this](xml::Node* item) { return Read_OverlapInfo(item); });
}

bool CSerialize_OverlapInfo::Read_OverlapInfo(xml::Node* node) {
    SOverlapInfo info{};
    return kOverlapInfo.Read(node, info, QV_HERE) &&
           QV_CHECK(m_Manager.Calibration_Set(info.UnitId, info.CaliTop, info.CaliBottom));
}
