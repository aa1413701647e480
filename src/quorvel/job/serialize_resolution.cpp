#include "quorvel/job/serialize_resolution.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

#include "quorvel/support/checked.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

constexpr auto kXFireResolution_Min = xml::Value("XFireResolution_Min");
// Only the X job list is emptied when its list is read again.
constexpr auto kSupportList = xml::List("SupportList", xml::Unknown::NodeNameColon, xml::kSubItem, xml::OnRead::Append);
constexpr auto kXJobSupportList = xml::List("SupportList", xml::Unknown::NodeNameColon, xml::kSubItem);

}  // namespace

struct CSerialize_Resolution::Format {
    using Self = CSerialize_Resolution;
    using Current = CCurrentValueAndCollection<int>;
    // clang-format off
    static constexpr auto kXFireResolution_Max = xml::Children("XFireResolution_Max", xml::Unknown::NodeNameColon,
        xml::Field("Current", &Current::m_Current),
        xml::Section(kSupportList, &Self::Read_XFireResolution_SupportList, &Self::Write_XFireResolution_SupportList));

    static constexpr auto kXJobResolution = xml::Children("XJobResolution", xml::Unknown::NodeNameColon,
        xml::Section(kSupportList, &Self::Read_XPrinterResolution_SupportList,
                     &Self::Write_XPrinterResolution_SupportList));

    static constexpr auto kYJobResolution = xml::Children("YJobResolution", xml::Unknown::NodeNameColon,
        xml::Section(kSupportList, &Self::Read_YPrinterResolution_SupportList,
                     &Self::Write_YPrinterResolution_SupportList));

    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kXFireResolution_Min, &Self::Read_XFireResolution_Min, &Self::Write_XFireResolution_Min),
        xml::Section(kXFireResolution_Max, &Self::Read_XFireResolution_Max, &Self::Write_XFireResolution_Max),
        xml::Field("XPrinterResolution_Min", &Self::m_XPrinterResolution_Min),
        xml::Field("XPrinterResolution_Max", &Self::m_XPrinterResolution_Max),
        xml::Section(kXJobResolution, &Self::Read_XPrinterResolution, &Self::Write_XPrinterResolution),
        xml::Section(kYJobResolution, &Self::Read_YPrinterResolution, &Self::Write_YPrinterResolution));
    // clang-format on
};

CSerialize_Resolution::CSerialize_Resolution() = default;
CSerialize_Resolution::CSerialize_Resolution(const CSerialize_Resolution& other) = default;
CSerialize_Resolution& CSerialize_Resolution::operator=(const CSerialize_Resolution& other) = default;
CSerialize_Resolution::~CSerialize_Resolution() = default;

bool CSerialize_Resolution::Release() {
    m_XJobResolution = {};
    m_YJobResolution = {};
    return true;
}

std::string CSerialize_Resolution::XmlFileName() {
    return "ResolutionOption.xml";
}

bool CSerialize_Resolution::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_Resolution::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_Resolution::Read_XFireResolution_Min(xml::Node* node) {
    return kXFireResolution_Min.Read(node, m_XFireResolution_Min, QV_HERE);
}

bool CSerialize_Resolution::Write_XFireResolution_Min(xml::Document& doc, xml::Node* parent) {
    return kXFireResolution_Min.Write(doc, parent, m_XFireResolution_Min);
}

bool CSerialize_Resolution::Read_XFireResolution_Max(xml::Node* node) {
    return Format::kXFireResolution_Max.Read(node, m_XFireResolution_Max, QV_HERE, this);
}

bool CSerialize_Resolution::Write_XFireResolution_Max(xml::Document& doc, xml::Node* parent) {
    return Format::kXFireResolution_Max.Write(doc, parent, m_XFireResolution_Max, this);
}

bool CSerialize_Resolution::Read_XFireResolution_SupportList(xml::Node* node) {
    return kSupportList.Read(node, m_XFireResolution_Max.m_Support, QV_HERE);
}

bool CSerialize_Resolution::Write_XFireResolution_SupportList(xml::Document& doc, xml::Node* parent) {
    return kSupportList.Write(doc, parent, m_XFireResolution_Max.m_Support);
}

bool CSerialize_Resolution::Read_XPrinterResolution(xml::Node* node) {
    return Format::kXJobResolution.Read(node, *this, QV_HERE, this);
}

bool CSerialize_Resolution::Write_XPrinterResolution(xml::Document& doc, xml::Node* parent) {
    return Format::kXJobResolution.Write(doc, parent, *this, this);
}

bool CSerialize_Resolution::Read_XPrinterResolution_SupportList(xml::Node* node) {
    return kXJobSupportList.Read(node, m_XJobResolution, QV_HERE);
}

bool CSerialize_Resolution::Write_XPrinterResolution_SupportList(xml::Document& doc, xml::Node* parent) {
    return kXJobSupportList.Write(doc, parent, m_XJobResolution);
}

bool CSerialize_Resolution::Read_YPrinterResolution(xml::Node* node) {
    return Format::kYJobResolution.Read(node, *this, QV_HERE, this);
}

bool CSerialize_Resolution::Write_YPrinterResolution(xml::Document& doc, xml::Node* parent) {
    return Format::kYJobResolution.Write(doc, parent, *this, this);
}

bool CSerialize_Resolution::Read_YPrinterResolution_SupportList(xml::Node* node) {
    return kSupportList.Read(node, m_YJobResolution, QV_HERE);
}

bool CSerialize_Resolution::Write_YPrinterResolution_SupportList(xml::Document& doc, xml::Node* parent) {
    return kSupportList.Write(doc, parent, m_YJobResolution);
}

int CSerialize_Resolution::XFireResolution_Min_Get() {
    return m_XFireResolution_Min;
}

int CSerialize_Resolution::XFireResolution_Max_Get() {
    return m_XFireResolution_Max.m_Current;
}

bool CSerialize_Resolution::XFireResolution_Max_Set(int resolution) {
    m_XFireResolution_Max.m_Current = resolution;
    return Serialize();
}

bool CSerialize_Resolution::XFireResolution_Max_SupportList_Get(int* buffer, int& count) {
    return CopyOut(m_XFireResolution_Max.m_Support, buffer, count);
}

int CSerialize_Resolution::XPrinterResolution_Min_Get() {
    return m_XPrinterResolution_Min;
}

int CSerialize_Resolution::XPrinterResolution_Max_Get() {
    return m_XPrinterResolution_Max;
}

bool CSerialize_Resolution::XPrinterResolution_Min_Set(int resolution) {
    const std::int64_t old = m_XPrinterResolution_Min;
    if (old == 0 || resolution < 1) return QV_FAILURE();

    bool fits = true;
    const auto rescale = [&](int& value) {
        const std::optional<int> scaled = Fit<int>(value / old * resolution);
        fits = fits && scaled.has_value();
        value = scaled.value_or(value);
    };
    int fireMin = m_XFireResolution_Min;
    CCurrentValueAndCollection<int> fireMax = m_XFireResolution_Max;
    int printerMax = m_XPrinterResolution_Max;
    std::vector<int> jobs = m_XJobResolution;
    rescale(fireMin);
    rescale(fireMax.m_Current);
    for (int& value : fireMax.m_Support) rescale(value);
    rescale(printerMax);
    for (int& value : jobs) rescale(value);
    if (!fits) return QV_FAILURE();

    m_XFireResolution_Min = fireMin;
    m_XFireResolution_Max = std::move(fireMax);
    m_XPrinterResolution_Min = resolution;
    m_XPrinterResolution_Max = printerMax;
    m_XJobResolution = std::move(jobs);
    return QV_CHECK(Serialize());
}

bool CSerialize_Resolution::XPrinterResolution_Max_Set(int resolution) {
    const std::int64_t min = m_XPrinterResolution_Min;
    if (min == 0) return QV_FAILURE();
    const std::int64_t ratio = m_XPrinterResolution_Max / min;
    if (ratio == 0) return QV_FAILURE();
    const std::optional<int> newMin = Fit<int>(resolution / ratio);
    return QV_CHECK(newMin && XPrinterResolution_Min_Set(*newMin));
}

bool CSerialize_Resolution::XJobResolution_SupportList_Get(std::vector<int>& list) {
    list.clear();
    std::copy_if(m_XJobResolution.begin(), m_XJobResolution.end(), std::back_inserter(list),
                 [this](int resolution) { return resolution >= m_XFireResolution_Min; });
    return QV_CHECK(!list.empty());
}

bool CSerialize_Resolution::XJobResolution_SupportList_Get(int* buffer, int& count) {
    std::vector<int> list;
    if (!XJobResolution_SupportList_Get(list)) return QV_FAILURE();
    return CopyOut(list, buffer, count);
}

int CSerialize_Resolution::YJobResolution_Min_Get() {
    if (m_YJobResolution.empty()) return -1;
    return *std::min_element(m_YJobResolution.begin(), m_YJobResolution.end());
}

bool CSerialize_Resolution::YJobResolution_SupportList_Get(std::vector<int>& list) {
    list = m_YJobResolution;
    return true;
}

bool CSerialize_Resolution::YJobResolution_SupportList_Get(int* buffer, int& count) {
    return CopyOut(m_YJobResolution, buffer, count);
}
