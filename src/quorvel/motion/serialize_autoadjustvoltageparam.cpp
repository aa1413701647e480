#include "quorvel/motion/serialize_autoadjustvoltageparam.h"

#include <utility>

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kVoltageOffset = xml::Children("SubItem", xml::Unknown::NodeName,
    xml::Field("BaseVoltage", &SVoltage_VS_Offset::BaseVoltage),
    xml::Field("Offset", &SVoltage_VS_Offset::Offset));

constexpr auto kHeadBaseVoltage = xml::Children("SubItem", xml::Unknown::NodeName,
    xml::Field("HeadId", &SHeadBaseVoltage::HeadId),
    xml::Nested(xml::List("Voltage_VS_Offset_Array", xml::Unknown::NodeNameColon, kVoltageOffset),
                &SHeadBaseVoltage::Voltage_VS_Offset_Array));

constexpr auto kTemperatureRowChildren = xml::Children("SubItem", xml::Unknown::NodeName,
    xml::Field("Temperature_Start", &STemperature_vs_PulseWidth::Temperature_Start),
    xml::Field("Temperature_End", &STemperature_vs_PulseWidth::Temperature_End),
    xml::Field("PulseWidth", &STemperature_vs_PulseWidth::PulseWidth));

constexpr auto kTemperatureRowAttributes = xml::Attributes("SubItem", xml::Unknown::NodeName,
    xml::Field("Temperature_Start", &STemperature_vs_PulseWidth::Temperature_Start),
    xml::Field("Temperature_End", &STemperature_vs_PulseWidth::Temperature_End),
    xml::Field("PulseWidth", &STemperature_vs_PulseWidth::PulseWidth));
// clang-format on

/// A row of the Epson table is written in child elements, and read from its attributes as well.
struct TemperatureRow {
    std::string_view name = kTemperatureRowChildren.name;

    template <class Owner>
    bool Load(xml::Node* node, STemperature_vs_PulseWidth& row, const Site& site, Owner owner) const {
        return kTemperatureRowAttributes.Load(node, row, site, owner) &&
               kTemperatureRowChildren.Load(node, row, site, owner);
    }

    template <class Owner>
    bool Write(xml::Document& doc, xml::Node* parent, const STemperature_vs_PulseWidth& row, Owner owner) const {
        return kTemperatureRowChildren.Write(doc, parent, row, owner);
    }
};

// clang-format off
constexpr auto kAutoVoltageParam_Epson = xml::Children("AutoVoltageParam_Epson", xml::Unknown::NodeName,
    xml::Field("Enable", &SAutoVoltageParam_Epson::Enable),
    xml::Field("LoopTime_ms", &SAutoVoltageParam_Epson::LoopTime_ms),
    xml::Field("HeadId_Of_Temperature", &SAutoVoltageParam_Epson::HeadId_Of_Temperature),
    xml::Nested(xml::List("Temperature_vs_PulseWidth_Array", xml::Unknown::NodeNameColon, TemperatureRow()),
                &SAutoVoltageParam_Epson::Temperature_vs_PulseWidth_Array));
// clang-format on

}  // namespace

struct CSerialize_AutoAdjustVoltageParam::Format {
    using Self = CSerialize_AutoAdjustVoltageParam;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::Silent,
        xml::Field("Enable", &Self::m_Enable),
        xml::Field("UseVoltageCurve", &Self::m_UseVoltageCurve),
        xml::Field("MultipleCountOfVoltage", &Self::m_MultipleCountOfVoltage),
        xml::Field("LoopTime_Ready_ms", &Self::m_LoopTime_Ready_ms),
        xml::Field("LoopTime_Printing_ms", &Self::m_LoopTime_Printing_ms),
        xml::Nested(xml::List("HeadBaseVoltage_Array", xml::Unknown::NodeNameColon, kHeadBaseVoltage),
                    &Self::m_HeadBaseVoltageList),
        xml::Nested(kAutoVoltageParam_Epson, &Self::m_AutoVoltageParam_Epson));
    // clang-format on
};

CSerialize_AutoAdjustVoltageParam::CSerialize_AutoAdjustVoltageParam() = default;
CSerialize_AutoAdjustVoltageParam::CSerialize_AutoAdjustVoltageParam(const CSerialize_AutoAdjustVoltageParam& other) =
    default;
CSerialize_AutoAdjustVoltageParam& CSerialize_AutoAdjustVoltageParam::operator=(
    const CSerialize_AutoAdjustVoltageParam& other) = default;
CSerialize_AutoAdjustVoltageParam::~CSerialize_AutoAdjustVoltageParam() {
    Release();
}

bool CSerialize_AutoAdjustVoltageParam::Release() {
    m_HeadBaseVoltageList.clear();
    return true;
}

std::string CSerialize_AutoAdjustVoltageParam::XmlFileName() {
    return "AutoAdjustVoltageParam.xml";
}

bool CSerialize_AutoAdjustVoltageParam::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_AutoAdjustVoltageParam::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_AutoAdjustVoltageParam::Enable_Get() {
    return m_Enable;
}

bool CSerialize_AutoAdjustVoltageParam::UseVoltageCurve_Get() {
    return m_UseVoltageCurve;
}

bool CSerialize_AutoAdjustVoltageParam::UseVoltageCurve_Set(bool use) {
    m_UseVoltageCurve = use;
    return QV_CHECK(Serialize());
}

int CSerialize_AutoAdjustVoltageParam::MultipleCountOfVoltage_Get() {
    return m_MultipleCountOfVoltage;
}

int CSerialize_AutoAdjustVoltageParam::LoopTime_Ready_ms_Get() {
    return m_LoopTime_Ready_ms;
}

int CSerialize_AutoAdjustVoltageParam::LoopTime_Printing_ms_Get() {
    return m_LoopTime_Printing_ms;
}

const SBufferData<SHeadBaseVoltage>& CSerialize_AutoAdjustVoltageParam::HeadBaseVoltageList_Get() {
    return m_HeadBaseVoltageList;
}

bool CSerialize_AutoAdjustVoltageParam::HeadBaseVoltage_Set(int headId, SVoltage_VS_Offset* offsets, int count) {
    if (offsets == nullptr && count > 0) return QV_FAILURE();
    // Copied first, for the offsets may be those of a head held here.
    SBufferData<SVoltage_VS_Offset> table;
    if (count > 0 && !table.Elements_Add(offsets, count)) return QV_FAILURE();
    if (SHeadBaseVoltage* head = FindBy(m_HeadBaseVoltageList, &SHeadBaseVoltage::HeadId, headId)) {
        head->Voltage_VS_Offset_Array = std::move(table);
    } else {
        const SHeadBaseVoltage added{headId, std::move(table)};
        if (!m_HeadBaseVoltageList.Element_Add(&added)) return QV_FAILURE();
    }
    return QV_CHECK(Serialize());
}

bool CSerialize_AutoAdjustVoltageParam::HeadBaseVoltage_Get(int headId, SVoltage_VS_Offset* buffer, int& count) {
    const SHeadBaseVoltage* head = FindBy(m_HeadBaseVoltageList, &SHeadBaseVoltage::HeadId, headId);
    if (head == nullptr) {
        count = 0;
        return true;
    }
    return QV_CHECK(CopyOut(head->Voltage_VS_Offset_Array, buffer, count));
}

const SAutoVoltageParam_Epson& CSerialize_AutoAdjustVoltageParam::AutoVoltageParam_Epson_Get() {
    return m_AutoVoltageParam_Epson;
}
