#pragma once

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"
#include "tamcommon/sbufferdata.h"

#pragma pack(push, 1)
/// The limits within which the host edits the segments; the library checks no segment against them.
struct SRicohWaveCommon {
    bool ShowUI;  ///< Handed to the host as it is.
    float MaxVoltage_v;
    float MinVoltage_v;
    float MaxTime_us;
};
#pragma pack(pop)
static_assert(sizeof(SRicohWaveCommon) == 13);

/// One segment of the waveform: from one voltage to another within a time.
struct SWaveData {
    float StartVoltage;  ///< Volts.
    float EndVoltage;    ///< Volts.
    float Time_us;
};
static_assert(sizeof(SWaveData) == 12);

/// A head unit that uses the waveform.
struct SWaveDataLocation {
    int HeadIndex;
    int UnitIndex;
    int UnitId;
};
static_assert(sizeof(SWaveDataLocation) == 12);

/// "Wave_Ricoh.xml": the drive waveform of the Ricoh heads, the limits of its editing, and the units that use it. A
/// missing file leaves the defaults. Loading appends to the lists that are held. The segment edits change memory
/// only; Serialize() writes them.
class QV_API CSerialize_RicohWave : public CSerialize_Base {
public:
    CSerialize_RicohWave();
    CSerialize_RicohWave(const CSerialize_RicohWave& other);
    CSerialize_RicohWave& operator=(const CSerialize_RicohWave& other);
    ~CSerialize_RicohWave() override;

    /// Until a file sets them: not shown, 0 to 30 V, up to 60 us.
    const SRicohWaveCommon& RicohWaveCommon_Get();

    int WaveData_Count();
    /// Good until the next edit or load. Throws std::out_of_range for an index outside 0 to WaveData_Count() - 1.
    const SWaveData& WaveData_Get(int index);
    /// Appends a copy.
    bool WaveData_Add(const SWaveData& wave);
    /// False, with a record, for an index outside the list.
    bool WaveData_Remove(int index);

    /// Replaces `list` by the head index of each unit in order, where it differs from the one before: 0, 0, 1, 1, 0
    /// gives 0, 1, 0.
    bool HeadIndexList_Get(SBufferData<int>& list);
    /// Replaces `list` by the unit index of each unit of the head in order, repeats kept; empty if the head has none.
    bool UnitIndexList_Get(int headIndex, SBufferData<int>& list);
    /// The identifier of the first such unit; -1, with a record, if there is none.
    int UnitId_Get(int headIndex, int unitIndex);
    /// The first such unit. If there is none it logs and throws an int of 0.
    const SWaveDataLocation& WaveDataLocation_Get(int headIndex, int unitIndex);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_RicohWaveCommon(tam::XmlNode* node);
    bool Write_RicohWaveCommon(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_WaveData_List(tam::XmlNode* node);
    bool Write_WaveData_List(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_WaveData(tam::XmlNode* node);
    bool Write_WaveData(tam::XmlDocument& doc, tam::XmlNode* parent, const SWaveData& wave);
    bool Read_WaveDataLocation_List(tam::XmlNode* node);
    bool Write_WaveDataLocation_List(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_WaveDataLocation(tam::XmlNode* node);
    bool Write_WaveDataLocation(tam::XmlDocument& doc, tam::XmlNode* parent, const SWaveDataLocation& location);

    SRicohWaveCommon m_RicohWaveCommon{false, 30, 0, 60};
    SBufferData<SWaveData> m_WaveDataList;
    SBufferData<SWaveDataLocation> m_WaveDataLocationList;
};

extern "C" QV_API CSerialize_RicohWave* QV_RicohWave();
