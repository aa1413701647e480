#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// The cart unit that serves one ink channel, at a place given by head and unit index (from 0).
struct SInkChannelInfo {
    int HeadIndex;
    int UnitIndex;
    int UnitId;
};
static_assert(sizeof(SInkChannelInfo) == 12);

/// One named assignment of ink channels to cart units.
struct SInkChannelConfig {
    std::vector<SInkChannelInfo> InkChannelInfoList;  ///< In file order.
    std::string DisplayName;                          ///< Without white space at its ends.
};

/// "InkChannelConfig.xml": the ink-channel configurations, addressed by their index in file order. A missing file is
/// none. The library loads it on first use and never writes it. Within a configuration a place may occur twice (the
/// first counts) and heads may hold different numbers of channels.
///
/// A configuration index outside the list throws std::out_of_range.
class QV_API CSerialize_InkChannelConfig : public CSerialize_Base {
public:
    CSerialize_InkChannelConfig();
    CSerialize_InkChannelConfig(const CSerialize_InkChannelConfig& other);
    CSerialize_InkChannelConfig& operator=(const CSerialize_InkChannelConfig& other);
    ~CSerialize_InkChannelConfig() override;

    int ConfigCount_Get();
    /// As wide text. A buffer that is too small gives false and the length needed.
    bool ConfigName_Get(int configIndex, wchar_t* name, int& length);
    /// The number of channels over the number on head 0, truncated; 0, with a record, when head 0 has none.
    int HeadCount_Get(int configIndex);
    /// The number of channels on that head.
    int UnitCount_Get(int configIndex, int headIndex);
    /// The first channel at the place. Throws an int (0), after a record, when there is none. Valid until the next
    /// load.
    const SInkChannelInfo& InkChannelInfo_Get(int configIndex, int headIndex, int unitIndex);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    /// Replaces the configurations by those of the element.
    bool Read_InkChannelConfig_Array(tam::XmlNode* node);
    bool Read_InkChannelConfig(tam::XmlNode* node);
    bool Read_InkChannelConfig_Attribute(tam::XmlNode* node, SInkChannelConfig& config);
    bool Read_InkChannelInfo(tam::XmlNode* node, SInkChannelConfig& config);
    bool Write_InkChannelConfig_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Write_InkChannelConfig(tam::XmlDocument& doc, tam::XmlNode* parent, const SInkChannelConfig& config);
    bool Write_InkChannelConfig_Attribute(tam::XmlDocument& doc, tam::XmlNode* node, const SInkChannelConfig& config);
    bool Write_InkChannelInfo(tam::XmlDocument& doc, tam::XmlNode* parent, const SInkChannelInfo& info);

    std::vector<SInkChannelConfig> m_InkChannelConfigList;
};

/// The library's instance, created and loaded at the first call of this or any QV_InkChannelConfig_ function, and
/// kept, even when that load failed, until the library is unloaded. Null only if it cannot be created.
extern "C" QV_API CSerialize_InkChannelConfig* QV_InkChannelConfig();
