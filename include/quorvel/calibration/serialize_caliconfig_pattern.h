#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/currentvalueandcollection.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

/// How calibration patterns are printed.
struct SCaliPatternConfig {
    int XResolution;  ///< dpi
    int BitsPerPixel;
    int Speed;
};
static_assert(sizeof(SCaliPatternConfig) == 12);

/// "CaliConfig_Pattern.xml": the dot size and resolution of the printed calibration patterns. A file that is missing or
/// does not load is written anew at start-up, from the defaults and whatever the failed load had read.
class QV_API CSerialize_CaliConfig_Pattern : public CSerialize_Base {
public:
    CSerialize_CaliConfig_Pattern();
    CSerialize_CaliConfig_Pattern(const CSerialize_CaliConfig_Pattern& other);
    CSerialize_CaliConfig_Pattern& operator=(const CSerialize_CaliConfig_Pattern& other);
    ~CSerialize_CaliConfig_Pattern() override;

    EDotSizeMode DotSizeMode_Get();
    /// A mode that is not on offer is refused with "failure", and nothing changes.
    bool DotSizeMode_Set(EDotSizeMode mode);
    /// The modes on offer. With none on offer the count is set to 0 and the result is true whatever the buffer; else
    /// the count is always set to their number, and a buffer too small logs "failure".
    bool DotSizeMode_SupportList_Get(EDotSizeMode* buffer, int& count);

    /// Default {720, 1, 8000}. The setter takes any values.
    const SCaliPatternConfig& CaliPatternConfig_Get();
    bool CaliPatternConfig_Set(const SCaliPatternConfig& config);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Release();
    bool Read_DotSizeModeInfo(tam::XmlNode* node);
    bool Write_DotSizeModeInfo(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_DotSizeMode_SupportList(tam::XmlNode* node);
    bool Write_DotSizeMode_SupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_CaliPatternConfig(tam::XmlNode* node);
    bool Write_CaliPatternConfig(tam::XmlDocument& doc, tam::XmlNode* parent);

    CCurrentValueAndCollection<EDotSizeMode> m_DotSizeMode;  ///< Default _3_Big, of _1_Small, _2_Middle, _3_Big.
    SCaliPatternConfig m_CaliPatternConfig{720, 1, 8000};
};

QV_API CSerialize_CaliConfig_Pattern& QV_CaliConfig_Pattern();
