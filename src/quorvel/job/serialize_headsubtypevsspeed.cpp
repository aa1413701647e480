#include "quorvel/job/serialize_headsubtypevsspeed.h"

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

/// An int kept from being read or edited at a glance.
struct Encoded : xml::Plain {
    static void Parse(std::string_view text, int& value) {
        value = CRapidXmlSerialize_Base::Decrypt_Int32(CConfigContentConvert::string_as_T<int>(std::string(text)));
    }
    static std::string Print(int value) { return Plain::Print(CRapidXmlSerialize_Base::Encrypt_Int32(value)); }
};

constexpr auto kSpeedMax = xml::Value("SpeedMax", Encoded());

/// The least SpeedMax of a file that loads.
constexpr int kSpeedMaxFloor = 8000;

constexpr std::string_view kSubItem = "SubItem";

/// The speed entry of the mode in the first selected sub-type; null when there is none.
SPrintSpeedModeVsValue* SelectedEntry(SBufferData<CHeadSubTypeParam>& subTypes, EPrintSpeedMode mode) {
    CHeadSubTypeParam* selected = FindBy(subTypes, &CHeadSubTypeParam::Selected, true);
    if (selected == nullptr) return nullptr;
    return FindBy(selected->SpeedModeVsValues, &SPrintSpeedModeVsValue::PrintSpeedMode, mode);
}

}  // namespace

struct CSerialize_HeadSubTypeVsSpeed::Format {
    using Self = CSerialize_HeadSubTypeVsSpeed;

    // False for a malformed or too small value, which Read_SubNode logs.
    static bool Read_SpeedMax(xml::Node* node, int& speedMax) {
        int value = 0;
        if (!xml::Parse(xml::Text(node), value, Encoded())) return false;
        speedMax = value;
        return value >= kSpeedMaxFloor;
    }

    static bool Write_SpeedMax(xml::Document& doc, xml::Node* parent, const int& speedMax) {
        return kSpeedMax.Write(doc, parent, speedMax);
    }

    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::Silent,
        xml::Field("IsDebug", &Self::m_IsDebug),
        xml::Field("SpeedMin", &Self::m_SpeedMin, Encoded()),
        xml::Section(kSpeedMax, &Self::m_SpeedMax, &Read_SpeedMax, &Write_SpeedMax),
        xml::Section("HeadSubTypeParam_Array", &Self::Read_HeadSubTypeParam_Array, &Self::Write_HeadSubTypeParam_Array));
    // clang-format on
};

bool CHeadSubTypeParam::PrintSpeedModeVsValue_Add(SPrintSpeedModeVsValue entry) {
    return QV_CHECK(SpeedModeVsValues.Element_Add(&entry));
}

CSerialize_HeadSubTypeVsSpeed::CSerialize_HeadSubTypeVsSpeed() = default;
CSerialize_HeadSubTypeVsSpeed::CSerialize_HeadSubTypeVsSpeed(const CSerialize_HeadSubTypeVsSpeed& other) = default;
CSerialize_HeadSubTypeVsSpeed& CSerialize_HeadSubTypeVsSpeed::operator=(const CSerialize_HeadSubTypeVsSpeed& other) =
    default;

CSerialize_HeadSubTypeVsSpeed::~CSerialize_HeadSubTypeVsSpeed() {
    Release();
}

bool CSerialize_HeadSubTypeVsSpeed::Release() {
    m_HeadSubTypes.clear();
    return true;
}

std::string CSerialize_HeadSubTypeVsSpeed::XmlFileName() {
    return "HeadSubTypeVsSpeed.xml";
}

bool CSerialize_HeadSubTypeVsSpeed::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_HeadSubTypeVsSpeed::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_HeadSubTypeVsSpeed::Read_HeadSubTypeParam_Array(xml::Node* node) {
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) != kSubItem) {
            xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
        } else if (!Read_HeadSubTypeParam(child)) {
            return QV_FAILURE();
        }
    }
    return true;
}

bool CSerialize_HeadSubTypeVsSpeed::Read_HeadSubTypeParam(xml::Node* node) {
    CHeadSubTypeParam subType;
    for (xml::Node* child : xml::Elements(node)) {
        const std::string_view name = xml::Name(child);
        if (name == "Selected") {
            xml::Parse(xml::Text(child), subType.Selected);
        } else if (name == "SubTypeName") {
            subType.SubTypeName = xml::Text(child);
        } else if (name == "SpeedModeVsSpeed_Array") {
            if (!Read_SpeedModeVsSpeed_Array(child, subType)) return QV_FAILURE();
        } else {
            xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
        }
    }
    // A sub-type for which there is no room is left out, and the load goes on.
    if (!m_HeadSubTypes.Element_Add(&subType)) QV_FAILURE();
    return true;
}

bool CSerialize_HeadSubTypeVsSpeed::Read_SpeedModeVsSpeed_Array(xml::Node* node, CHeadSubTypeParam& subType) {
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) != kSubItem) {
            xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
        } else if (!Read_SpeedModeVsSpeed(child, subType)) {
            return QV_FAILURE();
        }
    }
    return true;
}

bool CSerialize_HeadSubTypeVsSpeed::Read_SpeedModeVsSpeed(xml::Node* node, CHeadSubTypeParam& subType) {
    SPrintSpeedModeVsValue entry{EPrintSpeedMode::None, 0};
    for (xml::Node* child : xml::Elements(node)) {
        const std::string_view name = xml::Name(child);
        if (name == "PrintSpeedMode") {
            xml::Parse(xml::Text(child), entry.PrintSpeedMode);
        } else if (name == "SpeedValue") {
            const bool read = m_IsDebug ? xml::Parse(xml::Text(child), entry.SpeedValue)
                                        : xml::Parse(xml::Text(child), entry.SpeedValue, Encoded());
            if (!read) return QV_FAILURE();
        }
    }
    // An entry without a speed has the speed 0.
    if (!m_IsDebug && entry.SpeedValue < m_SpeedMin) {
        QV_FAILURE();
        return true;
    }
    subType.PrintSpeedModeVsValue_Add(entry);
    return true;
}

bool CSerialize_HeadSubTypeVsSpeed::Write_HeadSubTypeParam_Array(xml::Document& doc, xml::Node* parent) {
    xml::Node* array = xml::AddElement(doc, parent, "HeadSubTypeParam_Array");
    for (const CHeadSubTypeParam& subType : m_HeadSubTypes) Write_HeadSubTypeParam(doc, array, subType);
    return true;
}

bool CSerialize_HeadSubTypeVsSpeed::Write_HeadSubTypeParam(xml::Document& doc, xml::Node* parent,
                                                           const CHeadSubTypeParam& subType) {
    xml::Node* item = xml::AddElement(doc, parent, kSubItem);
    xml::AddElement(doc, item, "Selected", xml::Plain::Print(subType.Selected));
    xml::AddElement(doc, item, "SubTypeName", subType.SubTypeName);
    return Write_SpeedModeVsSpeed_Array(doc, item, subType);
}

bool CSerialize_HeadSubTypeVsSpeed::Write_SpeedModeVsSpeed_Array(xml::Document& doc, xml::Node* parent,
                                                                 const CHeadSubTypeParam& subType) {
    xml::Node* array = xml::AddElement(doc, parent, "SpeedModeVsSpeed_Array");
    for (const SPrintSpeedModeVsValue& entry : subType.SpeedModeVsValues) Write_SpeedModeVsSpeed(doc, array, entry);
    return true;
}

bool CSerialize_HeadSubTypeVsSpeed::Write_SpeedModeVsSpeed(xml::Document& doc, xml::Node* parent,
                                                           SPrintSpeedModeVsValue entry) {
    xml::Node* item = xml::AddElement(doc, parent, kSubItem);
    xml::AddElement(doc, item, "PrintSpeedMode", xml::Plain::Print(entry.PrintSpeedMode));
    xml::AddElement(doc, item, "SpeedValue",
                    m_IsDebug ? xml::Plain::Print(entry.SpeedValue) : Encoded::Print(entry.SpeedValue));
    return true;
}

int CSerialize_HeadSubTypeVsSpeed::SpeedMin_Get() {
    return m_SpeedMin;
}

int CSerialize_HeadSubTypeVsSpeed::SpeedMax_Get() {
    return m_SpeedMax;
}

int CSerialize_HeadSubTypeVsSpeed::SpeedValue_Selected_Get(EPrintSpeedMode mode) {
    const SPrintSpeedModeVsValue* entry = SelectedEntry(m_HeadSubTypes, mode);
    return entry != nullptr ? entry->SpeedValue : 0;
}

bool CSerialize_HeadSubTypeVsSpeed::SpeedValue_Selected_Set(EPrintSpeedMode mode, int value) {
    SPrintSpeedModeVsValue* entry = SelectedEntry(m_HeadSubTypes, mode);
    if (entry == nullptr) return false;
    if (!m_IsDebug && value < m_SpeedMin) return QV_FAILURE();
    entry->SpeedValue = value;
    return Serialize();
}

int CSerialize_HeadSubTypeVsSpeed::HeadSubType_Count_Get() {
    return m_HeadSubTypes.count;
}

bool CSerialize_HeadSubTypeVsSpeed::HeadSubType_Name_Get(int index, char* buffer, int& length) {
    if (!HasIndex(m_HeadSubTypes, index)) return false;
    const std::string& name = m_HeadSubTypes.buffer[index].SubTypeName;
    int copied = length;  // only a null buffer has the length set
    return QV_CHECK_BUFFER(CopyOut(name, buffer, buffer == nullptr ? length : copied));
}

int CSerialize_HeadSubTypeVsSpeed::HeadSubType_SelectedIndex_Get() {
    for (int i = 0; i < m_HeadSubTypes.count; ++i) {
        if (m_HeadSubTypes.buffer[i].Selected) return i;
    }
    return -1;
}

bool CSerialize_HeadSubTypeVsSpeed::HeadSubType_SelectedIndex_Set(int index) {
    if (!HasIndex(m_HeadSubTypes, index)) return false;
    for (int i = 0; i < m_HeadSubTypes.count; ++i) m_HeadSubTypes.buffer[i].Selected = i == index;
    return Serialize();
}
