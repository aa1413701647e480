#pragma once

#include <string>
#include <utility>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

#pragma pack(push, 1)
/// How the machine wants its print data laid out.
struct SPrinterCommonInfo {
    int DataWidth;
    EDataPushStyle DataPushStyle;
    EFirstBitStyle FirstBitStyle;
    EPrinterSupportBits PrinterSupportBits;
    EDotSizeMode DotSizeMode;
    EDataMapStyle DataMapStyle;
    int RipServerPrintPort;
    bool MeasureHeight_BeforePrint;  ///< Whether the media height is measured before a job.
};
#pragma pack(pop)
static_assert(sizeof(SPrinterCommonInfo) == 29);

/// "BNOption.xml": what the data-processing module offers and how it maps values. The file must exist. Only the two
/// setters change it, and each saves the whole file at once: false when the save fails, with the new value kept in
/// memory. Every list keeps the order and the duplicates of the file.
class QV_API CSerialize_BNOption : public CSerialize_Base {
public:
    using ColorCountMode = std::pair<int, EColorMode>;
    using WaveformValueMode = std::pair<int, EWaveformMode>;

    CSerialize_BNOption();
    CSerialize_BNOption(const CSerialize_BNOption& other);
    CSerialize_BNOption& operator=(const CSerialize_BNOption& other);
    ~CSerialize_BNOption() override;

    const SPrinterCommonInfo& PrinterCommonInfo_Get() const;
    bool PrinterCommonInfo_Set(const SPrinterCommonInfo& info);
    int PrinterDataWidth_Get() const;
    bool PrinterDataWidth_Set(int width);
    EDataPushStyle DataPushStyle_Get() const;
    EFirstBitStyle FirstBitStyle_Get() const;
    EPrinterSupportBits PrinterSupportBits_Get() const;
    EDotSizeMode DotSizeMode_Get() const;
    EDataMapStyle DataMapStyle_Get() const;

    /// A too small buffer logs "buffer is too small." and leaves the length as it was.
    bool PrinterName_Get(char* buffer, int& length);

    /// The references stay valid while the object lives; a load changes what they refer to.
    const std::vector<int>& JobBit_SupportList_Get() const;
    /// The colour counts of the colour-count list, in its order. An empty list gives a count of 0 and true, whatever
    /// the buffer.
    bool ColorCount_SupportList_Get(int* buffer, int& count);
    /// Empties `counts` first.
    bool ColorCount_SupportList_Get(std::vector<int>& counts) const;
    /// The mode of the first pair of that count; None, with a record, when there is none or it holds None.
    EColorMode ColorMode_Get(int colorCount) const;
    /// The base pass numbers from which the supported pass numbers are computed.
    const std::vector<int>& BasePass_SupportList_Get() const;
    bool YAxisPosition_SupportList_Get(EAxisPosition* buffer, int& count);
    /// The mode of the first pair of that value; None, without a record, when there is none.
    EWaveformMode WaveformValue_2_Mode(int waveformValue);
    /// The modes of the waveform list's pairs, not the user-interface list.
    bool WaveFormList_Get(EWaveformMode* buffer, int& count);
    const std::vector<EWaveformMode>& UIWaveFormList_Get();

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_PrinterCommonInfo(tam::XmlNode* node);
    bool Write_PrinterCommonInfo(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_PrinterCommon_Complex(tam::XmlNode* node);
    bool Write_PrinterCommon_Complex(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_JobBitSupportList(tam::XmlNode* node);
    bool Write_JobBitSupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_ColorCount_vs_ColorMode_Array(tam::XmlNode* node);
    bool Write_ColorCount_vs_ColorMode_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_ColorCount_vs_ColorMode(tam::XmlNode* node);
    bool Write_ColorCount_vs_ColorMode(tam::XmlDocument& doc, tam::XmlNode* parent, const ColorCountMode& pair);
    bool Read_BasePassSupportList(tam::XmlNode* node);
    bool Write_BasePassSupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_yAxisPosition_SupportList(tam::XmlNode* node);
    bool Write_yAxisPosition_SupportList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_WaveformValue_vs_Mode_Array(tam::XmlNode* node);
    bool Write_WaveformValue_vs_Mode_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_WaveformValue_vs_Mode(tam::XmlNode* node);
    bool Write_WaveformValue_vs_Mode(tam::XmlDocument& doc, tam::XmlNode* parent, const WaveformValueMode& pair);
    bool Read_WaveformMode_List(tam::XmlNode* node);
    bool Write_WaveformMode_List(tam::XmlDocument& doc, tam::XmlNode* parent);

    SPrinterCommonInfo m_PrinterCommonInfo{0, {}, {}, {}, {}, EDataMapStyle::None, 9100, false};
    std::string m_PrinterName;
    std::vector<int> m_JobBitSupportList;
    std::vector<ColorCountMode> m_ColorCountModes;
    std::vector<int> m_BasePassSupportList{1, 2, 3, 4};
    std::vector<EAxisPosition> m_YAxisPositions{EAxisPosition::None, EAxisPosition::Space,
                                                EAxisPosition::Space_Without_Backward};
    std::vector<WaveformValueMode> m_WaveformValueModes;
    std::vector<EWaveformMode> m_UIWaveformModes;
};

extern "C" QV_API CSerialize_BNOption* QV_BNOption();
