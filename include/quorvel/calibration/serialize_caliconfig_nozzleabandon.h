#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"
#include "tamcommon/sbufferdata.h"

/// The nozzle-abandon pattern.
struct SCaliParam_NozzleAbandon {
    float nozzleIndex_FlagLine_Len_mm;
    int spitOne_LoopCount;
    float spitOne_Len_mm;
    float interval_mm;
};
static_assert(sizeof(SCaliParam_NozzleAbandon) == 16);

struct SUnitInfo_NozzleAbandon {
    int UnitId;
    int SpitIndex;
};
static_assert(sizeof(SUnitInfo_NozzleAbandon) == 8);

/// The nozzles of one unit that the printer must no longer use, in the order they were added.
struct SUnitAbandonNozzleParam {
    int UnitId;
    std::vector<int> VecAbandonNozzleIndex;
};
static_assert(sizeof(SUnitAbandonNozzleParam) == 8 + sizeof(std::vector<int>));

/// "CaliConfig_NozzleAbandon.xml", which must exist. The abandoned nozzles are kept per unit; the first entry of a unit
/// counts. The edits that take `save` write the file only when it is true (then their result is the write's);
/// otherwise the change waits in memory for Serialize().
class QV_API CSerialize_CaliConfig_NozzleAbandon : public CSerialize_Base {
public:
    CSerialize_CaliConfig_NozzleAbandon();
    CSerialize_CaliConfig_NozzleAbandon(const CSerialize_CaliConfig_NozzleAbandon& other);
    CSerialize_CaliConfig_NozzleAbandon& operator=(const CSerialize_CaliConfig_NozzleAbandon& other);
    ~CSerialize_CaliConfig_NozzleAbandon() override;

    const SCaliParam_NozzleAbandon& NozzleAbandonParam_Get();
    /// Always true.
    bool NozzleAbandonParam_Get(SCaliParam_NozzleAbandon& param);
    bool NozzleAbandonParam_Set(const SCaliParam_NozzleAbandon& param);

    /// As the file gives them.
    const SBufferData<SUnitInfo_NozzleAbandon>& UnitInfo_NozzleAbandon_Get();

    const std::vector<SUnitAbandonNozzleParam>& UNA_UnitAbandonNozzleParam_Get();
    /// The number of entries, also of those whose list is empty.
    int UNA_UnitCount_Get();
    /// The unit of the entry at `index`; -1 with "failure" for an index outside the entries.
    int UNA_Index2UnitId(int index);
    /// The nozzles of the entry at `index`. An index outside the entries: "failure", false, nothing changed. An empty
    /// list sets the count to 0 and succeeds; a buffer too small logs "failure".
    bool UNA_Index2AbandonNozzleIndex(int index, int* buffer, int& count);
    /// The nozzles of a unit; a unit without an entry has none. As UNA_Index2AbandonNozzleIndex.
    bool UNA_Param_Get(int unitId, int* buffer, int& count);
    /// Always true.
    bool UNA_Param_Get(int unitId, std::vector<int>& indices);
    /// Replaces the unit's list, duplicates and order kept, or adds an entry for the unit. A negative `n`, or null
    /// indices with `n` above 0, is refused with "failure".
    bool UNA_Param_Set(int unitId, const int* indices, int n, bool save);
    bool UNA_Param_Set(int unitId, std::vector<int>& indices, bool save);
    /// Appends the nozzle unless the unit's list has it.
    bool UNA_Param_NozzleIndex_Add(int unitId, int nozzleIndex, bool save);
    /// Removes the first occurrence; the entry stays, even if empty. Nothing to remove still saves when asked.
    bool UNA_Param_NozzleIndex_Remove(int unitId, int nozzleIndex, bool save);
    bool UNA_Param_NozzleIndex_Contain(int unitId, int nozzleIndex);
    /// Removes every entry.
    bool UNA_Param_Clear(bool save);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    SCaliParam_NozzleAbandon m_NozzleAbandonParam{};
    SBufferData<SUnitInfo_NozzleAbandon> m_UnitInfo_NozzleAbandon;
    std::vector<SUnitAbandonNozzleParam> m_UnitAbandonNozzleParam;
};

extern "C" QV_API CSerialize_CaliConfig_NozzleAbandon* QV_CaliConfig_NozzleAbandon();
