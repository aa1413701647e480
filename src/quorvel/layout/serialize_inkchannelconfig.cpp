#include "quorvel/layout/serialize_inkchannelconfig.h"

#include <algorithm>
#include <stdexcept>

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kInkChannelInfo = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("HeadIndex", &SInkChannelInfo::HeadIndex),
    xml::Field("UnitIndex", &SInkChannelInfo::UnitIndex),
    xml::Field("UnitId", &SInkChannelInfo::UnitId));

constexpr auto kInkChannelConfigAttribute = xml::Attributes("InkChannelConfig", xml::Unknown::AttrName,
    xml::Field("DisplayName", &SInkChannelConfig::DisplayName, xml::Trimmed()));

/// A configuration's element holds its channels.
constexpr auto kInkChannelConfig = xml::List("InkChannelConfig", xml::Unknown::NodeName, kInkChannelInfo);

constexpr auto kInkChannelConfigArray = xml::List("InkChannelConfigArray_Array", xml::Unknown::NodeNameColon,
                                                  kInkChannelConfigAttribute);
// clang-format on

}  // namespace

std::string CSerialize_InkChannelConfig::XmlFileName() {
    return "InkChannelConfig.xml";
}

bool CSerialize_InkChannelConfig::AllowAbsentFile() {
    return true;
}

bool CSerialize_InkChannelConfig::Read_SubNode(xml::Node* node) {
    if (xml::Name(node) != kInkChannelConfigArray.name) return xml::Skip(node, xml::Unknown::NodeNameColon, QV_HERE);
    return QV_CHECK(Read_InkChannelConfig_Array(node));
}

bool CSerialize_InkChannelConfig::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return QV_CHECK(Write_InkChannelConfig_Array(doc, root));
}

bool CSerialize_InkChannelConfig::Read_InkChannelConfig_Array(xml::Node* node) {
    m_InkChannelConfigList.clear();
    return kInkChannelConfigArray.ReadEach(node, QV_HERE,
                                           [this](xml::Node* item) { return Read_InkChannelConfig(item); });
}

bool CSerialize_InkChannelConfig::Read_InkChannelConfig(xml::Node* node) {
    SInkChannelConfig config;
    if (!Read_InkChannelConfig_Attribute(node, config)) return QV_FAILURE();
    const bool read =
        kInkChannelConfig.ReadEach(node, QV_HERE, [&](xml::Node* item) { return Read_InkChannelInfo(item, config); });
    if (!read) return false;
    m_InkChannelConfigList.push_back(std::move(config));
    return true;
}

bool CSerialize_InkChannelConfig::Read_InkChannelConfig_Attribute(xml::Node* node, SInkChannelConfig& config) {
    return kInkChannelConfigAttribute.Read(node, config, QV_HERE);
}

bool CSerialize_InkChannelConfig::Read_InkChannelInfo(xml::Node* node, SInkChannelConfig& config) {
    SInkChannelInfo info{};
    if (!kInkChannelInfo.Read(node, info, QV_HERE)) return false;
    config.InkChannelInfoList.push_back(info);
    return true;
}

bool CSerialize_InkChannelConfig::Write_InkChannelConfig_Array(xml::Document& doc, xml::Node* parent) const {
    return kInkChannelConfigArray.WriteEach(doc, parent, m_InkChannelConfigList,
                                            [&](xml::Node* element, const SInkChannelConfig& config) {
                                                return Write_InkChannelConfig(doc, element, config);
                                            });
}

bool CSerialize_InkChannelConfig::Write_InkChannelConfig(xml::Document& doc, xml::Node* parent,
                                                         const SInkChannelConfig& config) const {
    xml::Node* element = xml::AddElement(doc, parent, kInkChannelConfig.name);
    Write_InkChannelConfig_Attribute(doc, element, config);
    for (const SInkChannelInfo& info : config.InkChannelInfoList) Write_InkChannelInfo(doc, element, info);
    return true;
}

bool CSerialize_InkChannelConfig::Write_InkChannelConfig_Attribute(xml::Document& doc, xml::Node* node,
                                                                   const SInkChannelConfig& config) const {
    return kInkChannelConfigAttribute.Fill(doc, node, config);
}

bool CSerialize_InkChannelConfig::Write_InkChannelInfo(xml::Document& doc, xml::Node* parent,
                                                       const SInkChannelInfo& info) const {
    return kInkChannelInfo.Write(doc, parent, info);
}

const SInkChannelConfig& CSerialize_InkChannelConfig::Config(int configIndex) const {
    if (!HasIndex(m_InkChannelConfigList, configIndex)) throw std::out_of_range("ink-channel configuration index");
    return m_InkChannelConfigList[static_cast<std::size_t>(configIndex)];
}

int CSerialize_InkChannelConfig::ConfigCount_Get() const {
    return CountOf(m_InkChannelConfigList);
}

bool CSerialize_InkChannelConfig::ConfigName_Get(int configIndex, wchar_t* name, int& length) const {
    return QV_CHECK(CopyOutWide(Config(configIndex).DisplayName, name, length));
}

int CSerialize_InkChannelConfig::HeadCount_Get(int configIndex) const {
    const int onHeadZero = UnitCount_Get(configIndex, 0);
    if (onHeadZero == 0) {
        QV_FAILURE();
        return 0;
    }
    return CountOf(Config(configIndex).InkChannelInfoList) / onHeadZero;
}

int CSerialize_InkChannelConfig::UnitCount_Get(int configIndex, int headIndex) const {
    const std::vector<SInkChannelInfo>& channels = Config(configIndex).InkChannelInfoList;
    return static_cast<int>(std::count_if(channels.begin(), channels.end(), [headIndex](const SInkChannelInfo& info) {
        return info.HeadIndex == headIndex;
    }));
}

const SInkChannelInfo& CSerialize_InkChannelConfig::InkChannelInfo_Get(int configIndex, int headIndex,
                                                                       int unitIndex) const {
    const SInkChannelInfo* info = FindIf(Config(configIndex).InkChannelInfoList, [&](const SInkChannelInfo& channel) {
        return channel.HeadIndex == headIndex && channel.UnitIndex == unitIndex;
    });
    if (info != nullptr) return *info;
    QV_FAILURE();
    throw 0;
}
