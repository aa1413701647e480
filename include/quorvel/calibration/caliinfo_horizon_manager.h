#pragma once

#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/ownedlist.h"
#include "tamrapidxml/xmlfwd.h"

/// What a horizontal calibration result is stored for. Two keys are equal when all three fields are.
struct SHorizonCaliInfo_Key {
    int Speed;
    int XResolution;  ///< dpi
    EWaveformMode WaveformMode;
};
static_assert(sizeof(SHorizonCaliInfo_Key) == 12);

/// The horizontal offsets of one cart unit, for each pass direction.
struct SHorizonCaliInfo_Unit {
    int UnitId;
    int Left2Right;
    int Right2Left;
};
static_assert(sizeof(SHorizonCaliInfo_Unit) == 12);

/// One stored result: the offsets of the units for one key. Of two units with the same id the first counts.
class CCaliInfo_Horizon {
public:
    /// Copies the units in order. A null buffer copies nothing; a count below the number of units logs "buffer is too
    /// small." and fails. The number of units is not reported.
    bool HorizonCaliInfo_Get(SHorizonCaliInfo_Unit* buffer, int count) const;

    SHorizonCaliInfo_Key Key{};
    float BidirCali_Left2Right = 0;  ///< The bidirectional correction of the left-to-right pass.
    std::vector<SHorizonCaliInfo_Unit> UnitList;
};

/// The stored horizontal results. A key that was never calibrated is answered from the nearest stored result:
/// the first with the same X resolution, else the first of all, scaled by the ratios of speed and resolution.
/// Lookups take the first entry that qualifies, in list order: the order of the file, with later additions behind,
/// until Serialize sorts the list.
///
/// Whatever a scaling or re-basing gives that does not fit its type, or is not finite, and a division by a zero speed
/// or resolution, logs "failure" and changes nothing.
class QV_API CCaliInfo_Horizon_Manager {
public:
    CCaliInfo_Horizon_Manager();
    /// Copies every entry: each manager owns its own.
    CCaliInfo_Horizon_Manager(const CCaliInfo_Horizon_Manager& other);
    CCaliInfo_Horizon_Manager& operator=(const CCaliInfo_Horizon_Manager& other);
    ~CCaliInfo_Horizon_Manager();

    /// The entries stay owned by the manager; the pointers hold until the next change.
    const std::vector<CCaliInfo_Horizon*>& All_CaliInfo_Horizon_Get() const;
    bool CaliInfo_Horizon_ClearAll();

    /// The units of the entry of exactly this key. No such entry: false, without a record.
    bool HorizonCaliInfo_Get(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit* buffer, int count) const;

    /// Fills the offsets of the unit that `unit.UnitId` names. A unit that the chosen entry lacks, or an empty store,
    /// gives 0 and 0. Only the fallback to the first entry of all is scaled, by speed; it fails (0 and 0) if it cannot.
    bool HorizonCaliInfo_ByUnitId(const SHorizonCaliInfo_Key& key, SHorizonCaliInfo_Unit& unit);
    /// Sets the unit's offsets in the entry of the key. For a new key the entry is first taken over from the nearest
    /// one (scaled by resolution if it has another), and appended.
    bool HorizonCaliInfo_Update_ByUnitId(const SHorizonCaliInfo_Key& key, const SHorizonCaliInfo_Unit& unit);

    /// 0 for an empty store, and with "failure" when a fallback cannot be scaled.
    float BidirCali_Left2Right_Get(const SHorizonCaliInfo_Key& key);
    /// A new key gets an entry of its own, without units. A value that is not finite is refused.
    bool BidirCali_Left2Right_Update(const SHorizonCaliInfo_Key& key, float value);

    /// Makes every entry's offsets relative to one unit, whose offsets become 0: first completes each entry that has
    /// fewer units than the cart with the cart's missing units, at 0 and 0. A unit that an entry lacks is 0 there.
    bool AdjustParam_By_BaseDrawUnitId(int baseUnitId);

    /// Reads one child of the root. Its CaliInfo_Horizon_Array replaces every entry.
    bool Deserialize(rapidxml::xml_node<char>* node);
    /// Sorts the list by waveform mode, X resolution and speed, keeping the order of equal keys, and appends
    /// CaliInfo_Horizon_Array.
    bool Serialize(rapidxml::xml_document<char>& doc, rapidxml::xml_node<char>* node);

private:
    /// Deletes every entry.
    bool Release();
    bool CaliInfo_Horizon_Add(const CCaliInfo_Horizon& entry);

    bool Read_CaliInfo_Horizon_Array(rapidxml::xml_node<char>* node);
    bool Write_CaliInfo_Horizon_Array(rapidxml::xml_document<char>& doc, rapidxml::xml_node<char>* parent);
    bool Read_CaliInfo_Horizon(rapidxml::xml_node<char>* node);
    bool Write_CaliInfo_Horizon(rapidxml::xml_document<char>& doc, rapidxml::xml_node<char>* parent,
                                const CCaliInfo_Horizon& entry);
    bool Write_BiDirCali(rapidxml::xml_document<char>& doc, rapidxml::xml_node<char>* parent, float value);
    bool Read_HorizonCaliInfo_Key(rapidxml::xml_node<char>* node, SHorizonCaliInfo_Key& key);
    bool Write_HorizonCaliInfo_Key(rapidxml::xml_document<char>& doc, rapidxml::xml_node<char>* parent,
                                   const SHorizonCaliInfo_Key& key);
    bool Read_UnitHorizonInfoArray(rapidxml::xml_node<char>* node, std::vector<SHorizonCaliInfo_Unit>& units);
    bool Write_UnitHorizonInfoArray(rapidxml::xml_document<char>& doc, rapidxml::xml_node<char>* parent,
                                    const std::vector<SHorizonCaliInfo_Unit>& units);
    bool Read_UnitHorizonInfo(rapidxml::xml_node<char>* node, std::vector<SHorizonCaliInfo_Unit>& units);
    bool Write_UnitHorizonInfo(rapidxml::xml_document<char>& doc, rapidxml::xml_node<char>* parent,
                               const SHorizonCaliInfo_Unit& unit);

    /// The order of the file.
    static bool Compare_Ptr_CaliInfo_Horizon(const CCaliInfo_Horizon* left, const CCaliInfo_Horizon* right);
    /// A new entry for the key, taken over from the nearest one; null, with "failure", if it cannot be scaled.
    CCaliInfo_Horizon* Clone_By_Match_Key(const SHorizonCaliInfo_Key& key);

    struct Format;

    COwnedList<CCaliInfo_Horizon> m_List;
};
