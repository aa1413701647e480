/*
 * Loads and saves the list of ink-channel configurations as XML and answers questions about heads
 * and units from it. The tables at the top name the elements and attributes once for both
 * directions, so a change there alters reading and writing together. Reading goes from the array
 * to a configuration to its channels, gathers them in a local record and appends that to
 * m_InkChannelConfigList; writing walks the list in the same nesting. The getters see the list as
 * it stands, and those that take a configuration index reach it through ConfigAt, so a bad index
 * throws std::out_of_range.
 */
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

// The same InkChannelConfig element is described twice: here for its own DisplayName attribute,
// and below as the list of its SubItem children. The two element names have to stay equal.
constexpr auto kInkChannelConfigAttribute = xml::Attributes("InkChannelConfig", xml::Unknown::AttrName,
    xml::Field("DisplayName", &SInkChannelConfig::DisplayName, xml::Trimmed()));

/// A configuration's element holds its channels.
constexpr auto kInkChannelConfig = xml::List("InkChannelConfig", xml::Unknown::NodeName, kInkChannelInfo);

constexpr auto kInkChannelConfigArray = xml::List("InkChannelConfigArray_Array", xml::Unknown::NodeNameColon,
                                                  kInkChannelConfigAttribute);
// clang-format on

/// Throws std::out_of_range for an index outside the list.
const SInkChannelConfig& ConfigAt(const std::vector<SInkChannelConfig>& list, int configIndex) {
    // The check comes before the cast because a negative index turned into size_t would become a
    // huge position.
    if (!HasIndex(list, configIndex)) throw std::out_of_range("ink-channel configuration index");
    return list[static_cast<std::size_t>(configIndex)];
}

}  // namespace

CSerialize_InkChannelConfig::CSerialize_InkChannelConfig() = default;
CSerialize_InkChannelConfig::CSerialize_InkChannelConfig(const CSerialize_InkChannelConfig& other) = default;
CSerialize_InkChannelConfig& CSerialize_InkChannelConfig::operator=(const CSerialize_InkChannelConfig& other) = default;
CSerialize_InkChannelConfig::~CSerialize_InkChannelConfig() = default;

std::string CSerialize_InkChannelConfig::XmlFileName() {
    return "InkChannelConfig.xml";
}

bool CSerialize_InkChannelConfig::AllowAbsentFile() {
    return true;
}

bool CSerialize_InkChannelConfig::Read_SubNode(xml::Node* node) {
    // An element of another name goes to Skip, and Skip's result becomes this method's result.
    if (xml::Name(node) != kInkChannelConfigArray.name) return xml::Skip(node, xml::Unknown::NodeNameColon, QV_HERE);
    return QV_CHECK(Read_InkChannelConfig_Array(node));
}

bool CSerialize_InkChannelConfig::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return QV_CHECK(Write_InkChannelConfig_Array(doc, root));
}

bool CSerialize_InkChannelConfig::Read_InkChannelConfig_Array(xml::Node* node) {
    // Emptied first so that reading a second time replaces the earlier configurations instead of
    // adding to them.
    m_InkChannelConfigList.clear();
    return kInkChannelConfigArray.ReadEach(node, QV_HERE,
                                           [this](xml::Node* item) { return Read_InkChannelConfig(item); });
}

bool CSerialize_InkChannelConfig::Read_InkChannelConfig(xml::Node* node) {
    // The record stays local until its attribute and all its channels are read, so a configuration
    // that fails midway never shows up in the list. Those appended before it remain.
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
    // Value-initialised, so the indices start from zero rather than from indeterminate values.
    SInkChannelInfo info{};
    if (!kInkChannelInfo.Read(node, info, QV_HERE)) return false;
    config.InkChannelInfoList.push_back(info);
    return true;
}

bool CSerialize_InkChannelConfig::Write_InkChannelConfig_Array(xml::Document& doc, xml::Node* parent) {
    return kInkChannelConfigArray.WriteEach(doc, parent, m_InkChannelConfigList,
                                            [&](xml::Node* element, const SInkChannelConfig& config) {
                                                return Write_InkChannelConfig(doc, element, config);
                                            });
}

bool CSerialize_InkChannelConfig::Write_InkChannelConfig(xml::Document& doc, xml::Node* parent,
                                                         const SInkChannelConfig& config) {
    // The parent passed in is the array's element; the configuration gets an element of its own
    // below it, and the channels go below that one.
    xml::Node* element = xml::AddElement(doc, parent, kInkChannelConfig.name);
    Write_InkChannelConfig_Attribute(doc, element, config);
    for (const SInkChannelInfo& info : config.InkChannelInfoList) Write_InkChannelInfo(doc, element, info);
    return true;
}

bool CSerialize_InkChannelConfig::Write_InkChannelConfig_Attribute(xml::Document& doc, xml::Node* node,
                                                                   const SInkChannelConfig& config) {
    return kInkChannelConfigAttribute.Fill(doc, node, config);
}

bool CSerialize_InkChannelConfig::Write_InkChannelInfo(xml::Document& doc, xml::Node* parent,
                                                       const SInkChannelInfo& info) {
    return kInkChannelInfo.Write(doc, parent, info);
}

int CSerialize_InkChannelConfig::ConfigCount_Get() {
    return CountOf(m_InkChannelConfigList);
}

// The index is resolved before anything is copied, so a bad one throws and leaves the buffer and
// length untouched.
bool CSerialize_InkChannelConfig::ConfigName_Get(int configIndex, wchar_t* name, int& length) {
    return QV_CHECK(CopyOutWide(ConfigAt(m_InkChannelConfigList, configIndex).DisplayName, name, length));
}

// Derives the number of heads by taking head 0 as the pattern: 6 channels with 2 of them on head 0
// give 6 / 2 = 3 heads. This holds when the heads carry equally many channels; the division drops
// a remainder, so 7 channels would also give 3.
int CSerialize_InkChannelConfig::HeadCount_Get(int configIndex) {
    const int onHeadZero = UnitCount_Get(configIndex, 0);
    // Keeps the division below from dividing by zero. An empty configuration, or one with no
    // channel on head 0, ends here with 0.
    if (onHeadZero == 0) {
        QV_FAILURE();
        return 0;
    }
    return CountOf(ConfigAt(m_InkChannelConfigList, configIndex).InkChannelInfoList) / onHeadZero;
}

// Counts by comparing HeadIndex, so the channels may stand in any order, and a head that does not
// occur gives 0 rather than an error.
int CSerialize_InkChannelConfig::UnitCount_Get(int configIndex, int headIndex) {
    const std::vector<SInkChannelInfo>& channels = ConfigAt(m_InkChannelConfigList, configIndex).InkChannelInfoList;
    return static_cast<int>(std::count_if(channels.begin(), channels.end(), [headIndex](const SInkChannelInfo& info) {
        return info.HeadIndex == headIndex;
    }));
}

// The reference points into the stored list and goes stale when the list is read again. Two kinds
// of exception can leave this method: std::out_of_range for the configuration index, and a plain
// int when no channel has the pair, which a handler for std::exception does not catch.
const SInkChannelInfo& CSerialize_InkChannelConfig::InkChannelInfo_Get(int configIndex, int headIndex, int unitIndex) {
    const SInkChannelInfo* info =
        FindIf(ConfigAt(m_InkChannelConfigList, configIndex).InkChannelInfoList, [&](const SInkChannelInfo& channel) {
            return channel.HeadIndex == headIndex && channel.UnitIndex == unitIndex;
        });
    if (info != nullptr) return *info;
    QV_FAILURE();
    throw 0;
}
