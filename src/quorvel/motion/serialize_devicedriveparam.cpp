#include "quorvel/motion/serialize_devicedriveparam.h"

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kDeviceDriveParamArray = xml::List("DeviceDriveParam_Array", xml::Unknown::NodeNameColon,
    xml::Children("SubItem", xml::Unknown::ElementNameCamel,
        xml::Field("DisplayName", &SDeviceDriveParam_Single::DisplayName),
        xml::Field("DriveIndex", &SDeviceDriveParam_Single::DriveIndex)));
// clang-format on

}  // namespace

struct CSerialize_DeviceDriveParam::Format {
    using Self = CSerialize_DeviceDriveParam;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Field("DisplayAsCheckBox", &Self::m_DisplayAsCheckBox),
        xml::Field("GroupName", &Self::m_GroupName),
        xml::Field("ControlColumnCount", &Self::m_ControlColumnCount),
        xml::Nested(kDeviceDriveParamArray, &Self::m_DeviceDriveParamList),
        xml::Field("PrintingSignal_output", &Self::m_PrintingSignal_output));
    // clang-format on
};

CSerialize_DeviceDriveParam::CSerialize_DeviceDriveParam() = default;
CSerialize_DeviceDriveParam::CSerialize_DeviceDriveParam(const CSerialize_DeviceDriveParam& other) = default;
CSerialize_DeviceDriveParam& CSerialize_DeviceDriveParam::operator=(const CSerialize_DeviceDriveParam& other) = default;
CSerialize_DeviceDriveParam::~CSerialize_DeviceDriveParam() = default;

std::string CSerialize_DeviceDriveParam::XmlFileName() {
    return "DeviceDriveParam.xml";
}

bool CSerialize_DeviceDriveParam::AllowAbsentFile() {
    return true;
}

bool CSerialize_DeviceDriveParam::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_DeviceDriveParam::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_DeviceDriveParam::DisplayAsCheckBox_Get() {
    return m_DisplayAsCheckBox;
}

std::string CSerialize_DeviceDriveParam::GroupName_Get() {
    return m_GroupName;
}

int CSerialize_DeviceDriveParam::ControlColumnCount_Get() {
    return m_ControlColumnCount;
}

bool CSerialize_DeviceDriveParam::DriveParamIndexList_Get(int* buffer, int& count) {
    const std::vector<int> outputs = Column(m_DeviceDriveParamList, &SDeviceDriveParam_Single::DriveIndex);
    return QV_CHECK(CopyOut(outputs, buffer, count, IfTooSmall::KeepCount));
}

bool CSerialize_DeviceDriveParam::DriveIndex_2_DisplayName(int driveIndex, char* buffer, int& length) {
    const auto* output = FindBy(m_DeviceDriveParamList, &SDeviceDriveParam_Single::DriveIndex, driveIndex);
    if (output == nullptr) return QV_FAILURE();
    return QV_CHECK(CopyOut(output->DisplayName, buffer, length));
}

int CSerialize_DeviceDriveParam::PrintingSignal_output_Get() {
    return m_PrintingSignal_output;
}

bool CSerialize_DeviceDriveParam::PrintingSignal_output_Set(int output) {
    m_PrintingSignal_output = output;
    return QV_CHECK(Serialize());
}
