#include "quorvel/job/serialize_bnoption.h"

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

using ColorCountMode = CSerialize_BNOption::ColorCountMode;
using WaveformValueMode = CSerialize_BNOption::WaveformValueMode;

// clang-format off
constexpr auto kPrinterCommonInfo = xml::Children("PrinterCommonInfo", xml::Unknown::ElementNameCamel,
    xml::Field("DataWidth", &SPrinterCommonInfo::DataWidth),
    xml::Field("DataPushStyle", &SPrinterCommonInfo::DataPushStyle),
    xml::Field("FirstBitStyle", &SPrinterCommonInfo::FirstBitStyle),
    xml::Field("PrinterSupportBits", &SPrinterCommonInfo::PrinterSupportBits),
    xml::Field("DotSizeMode", &SPrinterCommonInfo::DotSizeMode),
    xml::Field("DataMapStyle", &SPrinterCommonInfo::DataMapStyle),
    xml::Field("RipServerPrintPort", &SPrinterCommonInfo::RipServerPrintPort),
    xml::Field("MeasureHeight_BeforePrint", &SPrinterCommonInfo::MeasureHeight_BeforePrint));

constexpr auto kJobBitSupportList = xml::List("JobBitSupportList", xml::Unknown::ElementNameCamel, xml::kSubItem);

constexpr auto kColorCountMode = xml::Attributes("SubItem", xml::Unknown::ElementNameCamel,
    xml::Field("ColorCount", &ColorCountMode::first),
    xml::Field("ColorMode", &ColorCountMode::second));
constexpr auto kColorCountModes = xml::List("ColorCount_vs_ColorMode_Array", xml::Unknown::ElementNameCamel,
                                            kColorCountMode);

constexpr auto kBasePassSupportList = xml::Value("BasePass_SupportList", xml::CommaList());

constexpr auto kYAxisPositions = xml::List("yAxisPosition_SupportList", xml::Unknown::ElementNameCamel, xml::kSubItem);

constexpr auto kWaveformValueMode = xml::Attributes("SubItem", xml::Unknown::ElementName,
    xml::Field("WaveformValue", &WaveformValueMode::first),
    xml::Field("WaveformMode", &WaveformValueMode::second));
constexpr auto kWaveformValueModes = xml::List("WaveformValue_vs_Mode_Array", xml::Unknown::ElementName,
                                               kWaveformValueMode);

constexpr auto kUIWaveformModes = xml::List("UIWaveformMode_List", xml::Unknown::NodeName, xml::kSubItem);
// clang-format on

}  // namespace

struct CSerialize_BNOption::Format {
    using Self = CSerialize_BNOption;

    static constexpr auto kPrinterCommon_Complex = xml::Children(
        "PrinterCommon_Complex", xml::Unknown::ElementNameCamel, xml::Field("PrinterName", &Self::m_PrinterName));

    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kPrinterCommonInfo, &Self::Read_PrinterCommonInfo, &Self::Write_PrinterCommonInfo),
        xml::Section(kPrinterCommon_Complex, &Self::Read_PrinterCommon_Complex, &Self::Write_PrinterCommon_Complex),
        xml::Section(kJobBitSupportList, &Self::Read_JobBitSupportList, &Self::Write_JobBitSupportList),
        xml::Section(kColorCountModes, &Self::Read_ColorCount_vs_ColorMode_Array,
                     &Self::Write_ColorCount_vs_ColorMode_Array),
        xml::Section(kBasePassSupportList, &Self::Read_BasePassSupportList, &Self::Write_BasePassSupportList),
        xml::Section(kYAxisPositions, &Self::Read_yAxisPosition_SupportList, &Self::Write_yAxisPosition_SupportList),
        xml::Section(kWaveformValueModes, &Self::Read_WaveformValue_vs_Mode_Array,
                     &Self::Write_WaveformValue_vs_Mode_Array),
        xml::Section(kUIWaveformModes, &Self::Read_WaveformMode_List, &Self::Write_WaveformMode_List));
    // clang-format on
};

CSerialize_BNOption::CSerialize_BNOption() = default;

CSerialize_BNOption::CSerialize_BNOption(const CSerialize_BNOption& other) = default;
CSerialize_BNOption& CSerialize_BNOption::operator=(const CSerialize_BNOption& other) = default;
CSerialize_BNOption::~CSerialize_BNOption() = default;

std::string CSerialize_BNOption::XmlFileName() {
    return "BNOption.xml";
}

bool CSerialize_BNOption::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_BNOption::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_BNOption::Read_PrinterCommonInfo(xml::Node* node) {
    return kPrinterCommonInfo.Read(node, m_PrinterCommonInfo, QV_HERE);
}

bool CSerialize_BNOption::Write_PrinterCommonInfo(xml::Document& doc, xml::Node* parent) {
    return kPrinterCommonInfo.Write(doc, parent, m_PrinterCommonInfo);
}

bool CSerialize_BNOption::Read_PrinterCommon_Complex(xml::Node* node) {
    return Format::kPrinterCommon_Complex.Read(node, *this, QV_HERE);
}

bool CSerialize_BNOption::Write_PrinterCommon_Complex(xml::Document& doc, xml::Node* parent) {
    return Format::kPrinterCommon_Complex.Write(doc, parent, *this);
}

bool CSerialize_BNOption::Read_JobBitSupportList(xml::Node* node) {
    return kJobBitSupportList.Read(node, m_JobBitSupportList, QV_HERE);
}

bool CSerialize_BNOption::Write_JobBitSupportList(xml::Document& doc, xml::Node* parent) {
    return kJobBitSupportList.Write(doc, parent, m_JobBitSupportList);
}

bool CSerialize_BNOption::Read_ColorCount_vs_ColorMode_Array(xml::Node* node) {
    m_ColorCountModes.clear();
    return kColorCountModes.ReadEach(node, QV_HERE,
                                     [this](xml::Node* item) { return Read_ColorCount_vs_ColorMode(item); });
}

bool CSerialize_BNOption::Write_ColorCount_vs_ColorMode_Array(xml::Document& doc, xml::Node* parent) {
    return kColorCountModes.WriteEach(doc, parent, m_ColorCountModes,
                                      [&](xml::Node* element, const ColorCountMode& pair) {
                                          return Write_ColorCount_vs_ColorMode(doc, element, pair);
                                      });
}

bool CSerialize_BNOption::Read_ColorCount_vs_ColorMode(xml::Node* node) {
    ColorCountMode pair{0, EColorMode::None};
    if (!kColorCountMode.Read(node, pair, QV_HERE)) return false;
    m_ColorCountModes.push_back(pair);
    return true;
}

bool CSerialize_BNOption::Write_ColorCount_vs_ColorMode(xml::Document& doc, xml::Node* parent,
                                                        const ColorCountMode& pair) {
    return kColorCountMode.Write(doc, parent, pair);
}

bool CSerialize_BNOption::Read_BasePassSupportList(xml::Node* node) {
    return kBasePassSupportList.Read(node, m_BasePassSupportList, QV_HERE);
}

bool CSerialize_BNOption::Write_BasePassSupportList(xml::Document& doc, xml::Node* parent) {
    return kBasePassSupportList.Write(doc, parent, m_BasePassSupportList);
}

bool CSerialize_BNOption::Read_yAxisPosition_SupportList(xml::Node* node) {
    return kYAxisPositions.Read(node, m_YAxisPositions, QV_HERE);
}

bool CSerialize_BNOption::Write_yAxisPosition_SupportList(xml::Document& doc, xml::Node* parent) {
    return kYAxisPositions.Write(doc, parent, m_YAxisPositions);
}

bool CSerialize_BNOption::Read_WaveformValue_vs_Mode_Array(xml::Node* node) {
    m_WaveformValueModes.clear();
    return kWaveformValueModes.ReadEach(node, QV_HERE,
                                        [this](xml::Node* item) { return Read_WaveformValue_vs_Mode(item); });
}

bool CSerialize_BNOption::Write_WaveformValue_vs_Mode_Array(xml::Document& doc, xml::Node* parent) {
    return kWaveformValueModes.WriteEach(doc, parent, m_WaveformValueModes,
                                         [&](xml::Node* element, const WaveformValueMode& pair) {
                                             return Write_WaveformValue_vs_Mode(doc, element, pair);
                                         });
}

bool CSerialize_BNOption::Read_WaveformValue_vs_Mode(xml::Node* node) {
    WaveformValueMode pair{0, EWaveformMode::None};
    if (!kWaveformValueMode.Read(node, pair, QV_HERE)) return false;
    m_WaveformValueModes.push_back(pair);
    return true;
}

bool CSerialize_BNOption::Write_WaveformValue_vs_Mode(xml::Document& doc, xml::Node* parent,
                                                      const WaveformValueMode& pair) {
    return kWaveformValueMode.Write(doc, parent, pair);
}

bool CSerialize_BNOption::Read_WaveformMode_List(xml::Node* node) {
    return kUIWaveformModes.Read(node, m_UIWaveformModes, QV_HERE);
}

bool CSerialize_BNOption::Write_WaveformMode_List(xml::Document& doc, xml::Node* parent) {
    return kUIWaveformModes.Write(doc, parent, m_UIWaveformModes);
}

const SPrinterCommonInfo& CSerialize_BNOption::PrinterCommonInfo_Get() const {
    return m_PrinterCommonInfo;
}

bool CSerialize_BNOption::PrinterCommonInfo_Set(const SPrinterCommonInfo& info) {
    m_PrinterCommonInfo = info;
    return QV_CHECK(Serialize());
}

int CSerialize_BNOption::PrinterDataWidth_Get() const {
    return m_PrinterCommonInfo.DataWidth;
}

bool CSerialize_BNOption::PrinterDataWidth_Set(int width) {
    m_PrinterCommonInfo.DataWidth = width;
    return QV_CHECK(Serialize());
}

EDataPushStyle CSerialize_BNOption::DataPushStyle_Get() const {
    return m_PrinterCommonInfo.DataPushStyle;
}

EFirstBitStyle CSerialize_BNOption::FirstBitStyle_Get() const {
    return m_PrinterCommonInfo.FirstBitStyle;
}

EPrinterSupportBits CSerialize_BNOption::PrinterSupportBits_Get() const {
    return m_PrinterCommonInfo.PrinterSupportBits;
}

EDotSizeMode CSerialize_BNOption::DotSizeMode_Get() const {
    return m_PrinterCommonInfo.DotSizeMode;
}

EDataMapStyle CSerialize_BNOption::DataMapStyle_Get() const {
    return m_PrinterCommonInfo.DataMapStyle;
}

bool CSerialize_BNOption::PrinterName_Get(char* buffer, int& length) {
    return QV_CHECK_BUFFER(CopyOut(m_PrinterName, buffer, length, IfTooSmall::KeepCount));
}

const std::vector<int>& CSerialize_BNOption::JobBit_SupportList_Get() const {
    return m_JobBitSupportList;
}

bool CSerialize_BNOption::ColorCount_SupportList_Get(int* buffer, int& count) {
    return SupportList_CopyOut(Column(m_ColorCountModes, &ColorCountMode::first), buffer, count);
}

bool CSerialize_BNOption::ColorCount_SupportList_Get(std::vector<int>& counts) const {
    counts = Column(m_ColorCountModes, &ColorCountMode::first);
    return true;
}

EColorMode CSerialize_BNOption::ColorMode_Get(int colorCount) const {
    const ColorCountMode* pair = FindBy(m_ColorCountModes, &ColorCountMode::first, colorCount);
    if (pair != nullptr && pair->second != EColorMode::None) return pair->second;
    QV_ERROR("colorCount = ", colorCount);
    return EColorMode::None;
}

const std::vector<int>& CSerialize_BNOption::BasePass_SupportList_Get() const {
    return m_BasePassSupportList;
}

bool CSerialize_BNOption::YAxisPosition_SupportList_Get(EAxisPosition* buffer, int& count) {
    return CopyOut(m_YAxisPositions, buffer, count);
}

EWaveformMode CSerialize_BNOption::WaveformValue_2_Mode(int waveformValue) {
    const WaveformValueMode* pair = FindBy(m_WaveformValueModes, &WaveformValueMode::first, waveformValue);
    return pair != nullptr ? pair->second : EWaveformMode::None;
}

bool CSerialize_BNOption::WaveFormList_Get(EWaveformMode* buffer, int& count) {
    return CopyOut(Column(m_WaveformValueModes, &WaveformValueMode::second), buffer, count);
}

const std::vector<EWaveformMode>& CSerialize_BNOption::UIWaveFormList_Get() {
    return m_UIWaveformModes;
}
