#include "quorvel/motion/serialize_ricohwave.h"

#include <stdexcept>

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kRicohWaveCommon = xml::Children("SRicohWaveCommon", xml::Unknown::NodeNameColon,
    xml::Field("ShowUI", &SRicohWaveCommon::ShowUI),
    xml::Field("MaxVoltage_v", &SRicohWaveCommon::MaxVoltage_v),
    xml::Field("MinVoltage_v", &SRicohWaveCommon::MinVoltage_v),
    xml::Field("MaxTime_us", &SRicohWaveCommon::MaxTime_us));

constexpr auto kWaveData = xml::Children("WaveData", xml::Unknown::ElementNameCamel,
    xml::Field("StartVoltage", &SWaveData::StartVoltage),
    xml::Field("EndVoltage", &SWaveData::EndVoltage),
    xml::Field("Time_us", &SWaveData::Time_us));

constexpr auto kWaveDataList = xml::List("WaveData_List", xml::Unknown::NodeNameColon, kWaveData, xml::OnRead::Append);

constexpr auto kWaveDataLocation = xml::Attributes("WaveDataLocation", xml::Unknown::ElementNameCamel,
    xml::Field("HeadIndex", &SWaveDataLocation::HeadIndex),
    xml::Field("UnitIndex", &SWaveDataLocation::UnitIndex),
    xml::Field("UnitId", &SWaveDataLocation::UnitId));

constexpr auto kWaveDataLocationList = xml::List("WaveDataLocation_List", xml::Unknown::NodeNameColon,
                                                 kWaveDataLocation, xml::OnRead::Append);
// clang-format on

}  // namespace

struct CSerialize_RicohWave::Format {
    using Self = CSerialize_RicohWave;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kRicohWaveCommon, &Self::Read_RicohWaveCommon, &Self::Write_RicohWaveCommon),
        xml::Section(kWaveDataList, &Self::Read_WaveData_List, &Self::Write_WaveData_List),
        xml::Section(kWaveDataLocationList, &Self::Read_WaveDataLocation_List, &Self::Write_WaveDataLocation_List));
    // clang-format on
};

CSerialize_RicohWave::CSerialize_RicohWave() = default;
CSerialize_RicohWave::CSerialize_RicohWave(const CSerialize_RicohWave& other) = default;
CSerialize_RicohWave& CSerialize_RicohWave::operator=(const CSerialize_RicohWave& other) = default;
CSerialize_RicohWave::~CSerialize_RicohWave() = default;

std::string CSerialize_RicohWave::XmlFileName() {
    return "Wave_Ricoh.xml";
}

bool CSerialize_RicohWave::AllowAbsentFile() {
    return true;
}

bool CSerialize_RicohWave::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_RicohWave::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_RicohWave::Read_RicohWaveCommon(xml::Node* node) {
    return kRicohWaveCommon.Read(node, m_RicohWaveCommon, QV_HERE);
}

bool CSerialize_RicohWave::Write_RicohWaveCommon(xml::Document& doc, xml::Node* parent) {
    return kRicohWaveCommon.Write(doc, parent, m_RicohWaveCommon);
}

bool CSerialize_RicohWave::Read_WaveData_List(xml::Node* node) {
    return kWaveDataList.ReadEach(node, QV_HERE, [&](xml::Node* child) { return Read_WaveData(child); });
}

bool CSerialize_RicohWave::Write_WaveData_List(xml::Document& doc, xml::Node* parent) {
    return kWaveDataList.WriteEach(doc, parent, m_WaveDataList, [&](xml::Node* list, const SWaveData& wave) {
        return Write_WaveData(doc, list, wave);
    });
}

bool CSerialize_RicohWave::Read_WaveData(xml::Node* node) {
    SWaveData wave{};
    if (!kWaveData.Read(node, wave, QV_HERE)) return false;
    return QV_CHECK(m_WaveDataList.Element_Add(&wave));
}

bool CSerialize_RicohWave::Write_WaveData(xml::Document& doc, xml::Node* parent, const SWaveData& wave) {
    return kWaveData.Write(doc, parent, wave);
}

bool CSerialize_RicohWave::Read_WaveDataLocation_List(xml::Node* node) {
    return kWaveDataLocationList.ReadEach(node, QV_HERE,
                                          [&](xml::Node* child) { return Read_WaveDataLocation(child); });
}

bool CSerialize_RicohWave::Write_WaveDataLocation_List(xml::Document& doc, xml::Node* parent) {
    return kWaveDataLocationList.WriteEach(doc, parent, m_WaveDataLocationList,
                                           [&](xml::Node* list, const SWaveDataLocation& location) {
                                               return Write_WaveDataLocation(doc, list, location);
                                           });
}

bool CSerialize_RicohWave::Read_WaveDataLocation(xml::Node* node) {
    SWaveDataLocation location{};
    if (!kWaveDataLocation.Read(node, location, QV_HERE)) return false;
    return QV_CHECK(m_WaveDataLocationList.Element_Add(&location));
}

bool CSerialize_RicohWave::Write_WaveDataLocation(xml::Document& doc, xml::Node* parent,
                                                  const SWaveDataLocation& location) {
    return kWaveDataLocation.Write(doc, parent, location);
}

const SRicohWaveCommon& CSerialize_RicohWave::RicohWaveCommon_Get() {
    return m_RicohWaveCommon;
}

int CSerialize_RicohWave::WaveData_Count() {
    return m_WaveDataList.count;
}

const SWaveData& CSerialize_RicohWave::WaveData_Get(int index) {
    if (!HasIndex(m_WaveDataList, index))
        throw std::out_of_range("no waveform segment of index " + std::to_string(index));
    return m_WaveDataList.buffer[index];
}

bool CSerialize_RicohWave::WaveData_Add(const SWaveData& wave) {
    return QV_CHECK(m_WaveDataList.Element_Add(&wave));
}

bool CSerialize_RicohWave::WaveData_Remove(int index) {
    if (!HasIndex(m_WaveDataList, index)) return QV_FAILURE();
    SBufferData<SWaveData> rest;
    const SWaveData* waves = m_WaveDataList.buffer;
    const bool copied =
        rest.Elements_Add(waves, index) && rest.Elements_Add(waves + index + 1, m_WaveDataList.count - index - 1);
    if (!copied) return QV_FAILURE();
    m_WaveDataList = std::move(rest);
    return true;
}

bool CSerialize_RicohWave::HeadIndexList_Get(SBufferData<int>& list) {
    list.clear();
    for (const SWaveDataLocation& location : m_WaveDataLocationList) {
        if (!list.empty() && list.buffer[list.count - 1] == location.HeadIndex) continue;
        if (!list.Element_Add(&location.HeadIndex)) return QV_FAILURE();
    }
    return true;
}

bool CSerialize_RicohWave::UnitIndexList_Get(int headIndex, SBufferData<int>& list) {
    list.clear();
    for (const SWaveDataLocation& location : m_WaveDataLocationList) {
        if (location.HeadIndex == headIndex && !list.Element_Add(&location.UnitIndex)) return QV_FAILURE();
    }
    return true;
}

int CSerialize_RicohWave::UnitId_Get(int headIndex, int unitIndex) {
    const auto* location = FindIf(m_WaveDataLocationList, [&](const SWaveDataLocation& each) {
        return each.HeadIndex == headIndex && each.UnitIndex == unitIndex;
    });
    if (location == nullptr) {
        QV_FAILURE();
        return -1;
    }
    return location->UnitId;
}

const SWaveDataLocation& CSerialize_RicohWave::WaveDataLocation_Get(int headIndex, int unitIndex) {
    const auto* location = FindIf(m_WaveDataLocationList, [&](const SWaveDataLocation& each) {
        return each.HeadIndex == headIndex && each.UnitIndex == unitIndex;
    });
    if (location == nullptr) {
        QV_FAILURE();
        throw 0;
    }
    return *location;
}
