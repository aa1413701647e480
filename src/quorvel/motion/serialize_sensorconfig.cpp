#include "quorvel/motion/serialize_sensorconfig.h"

#include <array>
#include <string_view>

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kSensorIndexList = xml::List("SensorIndexList", xml::Unknown::ElementNameCamel, xml::kSubItem);

constexpr auto kSensorConfigParam = xml::Children("SubItem", xml::Unknown::ElementNameCamel,
    xml::Field("MotorId", &SSensorConfigParam::MotorId),
    xml::Field("PositionType", &SSensorConfigParam::PositionType),
    xml::Field("TriggerType", &SSensorConfigParam::TriggerType),
    xml::Field("SensorIndex", &SSensorConfigParam::SensorIndex));

constexpr auto kSensorConfigParamList = xml::List("SensorConfigParamList", xml::Unknown::Silent, kSensorConfigParam);

/// Each of the five single sensors, under its own name.
constexpr auto kCertainSensorParam = xml::Children("", xml::Unknown::Silent,
    xml::Field("BottomSensorIndex", &SCertainSensorParam::BottomSensorIndex),
    xml::Field("SensorSignalType", &SCertainSensorParam::SensorSignalType));

constexpr auto kAutoMediaPositionParam = xml::Children("AutoMediaPositionParam", xml::Unknown::Silent,
    xml::Field("SensorSignalType", &SAutoMediaPositionParam::SensorSignalType),
    xml::Field("MediaWidth_pixel", &SAutoMediaPositionParam::MediaWidth_pixel),
    xml::Field("MediaWidth_pixel_Minimum", &SAutoMediaPositionParam::MediaWidth_pixel_Minimum));
// clang-format on

}  // namespace

struct CSerialize_SensorConfig::Format {
    using Self = CSerialize_SensorConfig;

    struct CertainSensor {
        std::string_view name;
        SCertainSensorParam Self::*member;
    };

    /// In the order of the file, behind the two lists.
    static constexpr std::array<CertainSensor, 5> kCertainSensors{{
        {"SensorParam_BoardIni", &Self::m_SensorParam_BoardIni},
        {"SensorParam_ExistMedia", &Self::m_SensorParam_ExistMedia},
        {"SensorParam_PrintStart", &Self::m_SensorParam_PrintStart},
        {"SensorParam_ExistInk", &Self::m_SensorParam_ExistInk},
        {"SensorParam_Emergency", &Self::m_SensorParam_Emergency},
    }};
};

CSerialize_SensorConfig::CSerialize_SensorConfig() = default;
CSerialize_SensorConfig::CSerialize_SensorConfig(const CSerialize_SensorConfig& other) = default;
CSerialize_SensorConfig& CSerialize_SensorConfig::operator=(const CSerialize_SensorConfig& other) = default;
CSerialize_SensorConfig::~CSerialize_SensorConfig() = default;

std::string CSerialize_SensorConfig::XmlFileName() {
    return "SensorConfig.xml";
}

bool CSerialize_SensorConfig::Read_SubNode(xml::Node* node) {
    const std::string_view name = xml::Name(node);
    bool read = true;
    if (name == kSensorIndexList.name) {
        read = Read_SensorIndexList(node);
    } else if (name == kSensorConfigParamList.name) {
        read = Read_SensorConfigParamList(node);
    } else if (name == kAutoMediaPositionParam.name) {
        read = Read_AutoMediaPositionParam(node);
    } else {
        const auto* sensor = FindIf(Format::kCertainSensors, [&](const auto& each) { return each.name == name; });
        if (sensor == nullptr) return xml::Skip(node, xml::Unknown::NodeName, QV_HERE);
        read = Read_CertainSensorParam(node, this->*sensor->member);
    }
    return QV_CHECK(read);
}

bool CSerialize_SensorConfig::Write_SubNode(xml::Document& doc, xml::Node* root) {
    bool written = Write_SensorIndexList(doc, root) && Write_SensorConfigParamList(doc, root);
    for (const auto& sensor : Format::kCertainSensors) {
        written = written && Write_CertainSensorParam(doc, root, sensor.name.data(), this->*sensor.member);
    }
    return QV_CHECK(written && Write_AutoMediaPositionParam(doc, root));
}

bool CSerialize_SensorConfig::Read_SensorIndexList(xml::Node* node) {
    return kSensorIndexList.Read(node, m_SensorIndexList, QV_HERE);
}

bool CSerialize_SensorConfig::Write_SensorIndexList(xml::Document& doc, xml::Node* parent) {
    return kSensorIndexList.Write(doc, parent, m_SensorIndexList);
}

bool CSerialize_SensorConfig::Read_SensorConfigParamList(xml::Node* node) {
    m_SensorConfigParamList.clear();
    return kSensorConfigParamList.ReadEach(node, QV_HERE, [&](xml::Node* child) {
        SSensorConfigParam param{};
        if (!Read_SensorConfigParam(child, param)) return false;
        Append(m_SensorConfigParamList, param);
        return true;
    });
}

bool CSerialize_SensorConfig::Write_SensorConfigParamList(xml::Document& doc, xml::Node* parent) {
    return kSensorConfigParamList.WriteEach(
        doc, parent, m_SensorConfigParamList,
        [&](xml::Node* list, const auto& param) { return Write_SensorConfigParam(doc, list, param); });
}

bool CSerialize_SensorConfig::Read_SensorConfigParam(xml::Node* node, SSensorConfigParam& param) {
    return kSensorConfigParam.Read(node, param, QV_HERE);
}

bool CSerialize_SensorConfig::Write_SensorConfigParam(xml::Document& doc, xml::Node* parent,
                                                      const SSensorConfigParam& param) {
    return kSensorConfigParam.Write(doc, parent, param);
}

bool CSerialize_SensorConfig::Read_CertainSensorParam(xml::Node* node, SCertainSensorParam& param) {
    return kCertainSensorParam.Read(node, param, QV_HERE);
}

bool CSerialize_SensorConfig::Write_CertainSensorParam(xml::Document& doc, xml::Node* parent, const char* name,
                                                       const SCertainSensorParam& param) {
    return kCertainSensorParam.Named(name).Write(doc, parent, param);
}

bool CSerialize_SensorConfig::Read_AutoMediaPositionParam(xml::Node* node) {
    return kAutoMediaPositionParam.Read(node, m_AutoMediaPositionParam, QV_HERE);
}

bool CSerialize_SensorConfig::Write_AutoMediaPositionParam(xml::Document& doc, xml::Node* parent) {
    return kAutoMediaPositionParam.Write(doc, parent, m_AutoMediaPositionParam);
}

bool CSerialize_SensorConfig::SensorIndex_Get(int* buffer, int& count) {
    return CopyOut(m_SensorIndexList, buffer, count);
}

bool CSerialize_SensorConfig::SensorConfigParam_Get(SSensorConfigParam* buffer, int& count) {
    return CopyOut(m_SensorConfigParamList, buffer, count);
}

bool CSerialize_SensorConfig::SensorConfigParam_Get(EMotorIdType motor, ESensorPositionType position,
                                                    SSensorConfigParam& param) {
    const auto* entry = FindIf(m_SensorConfigParamList, [&](const SSensorConfigParam& each) {
        return each.MotorId == motor && each.PositionType == position;
    });
    if (entry == nullptr) return false;
    param = *entry;
    return true;
}

bool CSerialize_SensorConfig::SensorConfigParam_Get_2(int sensorIndex, SSensorConfigParam& param) {
    const auto* entry = FindBy(m_SensorConfigParamList, &SSensorConfigParam::SensorIndex, sensorIndex);
    if (entry == nullptr) return false;
    param = *entry;
    return true;
}

bool CSerialize_SensorConfig::SensorConfigParam_Update(const SSensorConfigParam& param) {
    auto* entry = FindIf(m_SensorConfigParamList, [&](const SSensorConfigParam& each) {
        return each.MotorId == param.MotorId && each.PositionType == param.PositionType;
    });
    if (entry == nullptr) return true;
    *entry = param;
    return QV_CHECK(Serialize());
}

const SCertainSensorParam& CSerialize_SensorConfig::SensorParam_BoardIni_Get() {
    return m_SensorParam_BoardIni;
}

const SCertainSensorParam& CSerialize_SensorConfig::SensorParam_ExistMedia_Get() {
    return m_SensorParam_ExistMedia;
}

bool CSerialize_SensorConfig::SensorParam_ExistMedia_Set(const SCertainSensorParam& param) {
    m_SensorParam_ExistMedia = param;
    return QV_CHECK(Serialize());
}

const SCertainSensorParam& CSerialize_SensorConfig::SensorParam_PrintStart_Get() {
    return m_SensorParam_PrintStart;
}

bool CSerialize_SensorConfig::SensorParam_PrintStart_Set(const SCertainSensorParam& param) {
    m_SensorParam_PrintStart = param;
    return QV_CHECK(Serialize());
}

const SCertainSensorParam& CSerialize_SensorConfig::SensorParam_ExistInk_Get() {
    return m_SensorParam_ExistInk;
}

bool CSerialize_SensorConfig::SensorParam_ExistInk_Set(const SCertainSensorParam& param) {
    m_SensorParam_ExistInk = param;
    return QV_CHECK(Serialize());
}

const SCertainSensorParam& CSerialize_SensorConfig::SensorParam_Emergency_Get() {
    return m_SensorParam_Emergency;
}

bool CSerialize_SensorConfig::SensorParam_Emergency_Set(const SCertainSensorParam& param) {
    m_SensorParam_Emergency = param;
    return QV_CHECK(Serialize());
}

bool CSerialize_SensorConfig::AutoMediaPositionParam_Get(SAutoMediaPositionParam& param) {
    param = m_AutoMediaPositionParam;
    return true;
}

const SAutoMediaPositionParam& CSerialize_SensorConfig::AutoMediaPositionParam_Get() {
    return m_AutoMediaPositionParam;
}

bool CSerialize_SensorConfig::AutoMediaPositionParam_Set(const SAutoMediaPositionParam& param) {
    m_AutoMediaPositionParam = param;
    return QV_CHECK(Serialize());
}
