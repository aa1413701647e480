#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// Where one cart unit is mounted. Indices count from 0; group 0 and head 0 are the references for the spacings.
struct SActualHeadLayoutInfo_Unit {
    int GroupIndex;
    int HeadIndex;  ///< Within the group.
    int UnitIndex;  ///< Within the head.
    int UnitId;
};
static_assert(sizeof(SActualHeadLayoutInfo_Unit) == 16);

/// "ActualHeadLayoutInfo.xml": the cart units as they are mounted, in head groups, one record per unit, in file
/// order. A missing file is an empty layout; the library never writes the file. Nothing is enforced: a place or a unit
/// may occur twice, and indices may leave gaps. Loading again adds the file's records behind those held.
///
/// Counts are one more than the largest index found, and 0 when none is. A lookup takes the first match in list order
/// and throws an int (0) when nothing matches, after a record.
class QV_API CSerialize_ActualHeadLayoutInfo : public CSerialize_Base {
public:
    CSerialize_ActualHeadLayoutInfo();
    CSerialize_ActualHeadLayoutInfo(const CSerialize_ActualHeadLayoutInfo& other);
    CSerialize_ActualHeadLayoutInfo& operator=(const CSerialize_ActualHeadLayoutInfo& other);
    ~CSerialize_ActualHeadLayoutInfo() override;

    int GroupCount_Get();
    int HeadCount_Get(int groupIndex);
    int UnitCount_Get(int groupIndex, int headIndex);

    /// Throws for a place without a record.
    int UnitId_Get(int groupIndex, int headIndex, int unitIndex);
    /// Throws for an unknown unit, after "unitId = " and the identifier. Valid until the next load.
    const SActualHeadLayoutInfo_Unit& UnitInfo_Get(int unitId);
    /// Replaces the list by the units of a group, in list order; true.
    bool GroupIndex_2_UnitIdList(int groupIndex, std::vector<int>& unitIds);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    /// Appends to what the list holds.
    bool Read_Layout_Pattern_Array(tam::XmlNode* node);
    bool Write_Layout_Pattern_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_LayoutInfo_Unit(tam::XmlNode* node);
    bool Write_LayoutInfo_Unit(tam::XmlDocument& doc, tam::XmlNode* parent, const SActualHeadLayoutInfo_Unit& info);

    std::vector<SActualHeadLayoutInfo_Unit> m_LayoutInfo;
};

extern "C" QV_API CSerialize_ActualHeadLayoutInfo* QV_ActualHeadLayout();
