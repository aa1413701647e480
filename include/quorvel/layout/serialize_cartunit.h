#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

/// What every head on the cart shares. A head is UnitCount units, a unit one row of nozzles that prints one ink.
struct SCartHeadBaseInfo {
    int UnitCount;
    int UnitNozzleLength;  ///< Nozzles per unit.
    int UnitYResolution;   ///< Of one unit, in dots per inch.
};
static_assert(sizeof(SCartHeadBaseInfo) == 12);

/// One unit of the cart.
struct SCartUnitInfo {
    int UnitId;  ///< The key by which every other file names the unit.
    EColorCode ColorCode;
    int NameSuffix;  ///< Above 0, appended to the colour's text in the unit's name: K2. Else the name is the colour's.
    EUnitDirection UnitDir;
    double XOffset_Right2Left_mm;
    double YOffset_Front2Back_mm;
};
static_assert(sizeof(SCartUnitInfo) == 32);

/// "CartUnitInfo.xml": the cart's units, in file order, with the data that all heads share. The file must exist. A
/// load keeps one record per unit: a later record of the same unit replaces the earlier one in its place. Every setter
/// saves the file at once, but those that take a `save` flag; a failed save keeps the new values in memory.
///
/// A lookup by unit takes the first record with that identifier. Members that return a record or a name throw an
/// int (0) for an identifier that no record has, after logging "unitId = " and the identifier.
class QV_API CSerialize_CartUnit : public CSerialize_Base {
public:
    CSerialize_CartUnit();
    CSerialize_CartUnit(const CSerialize_CartUnit& other);
    CSerialize_CartUnit& operator=(const CSerialize_CartUnit& other);
    ~CSerialize_CartUnit() override;

    const SCartHeadBaseInfo& CartHeadBaseInfo_Get() const;
    bool CartHeadBaseInfo_Set(const SCartHeadBaseInfo& info);

    /// Valid until the list next changes.
    const std::vector<SCartUnitInfo>& CartUnitInfo_GetAll() const;
    /// Stores the records as given, repeated identifiers included. A negative count, or no array, is refused.
    bool CartUnitInfo_SetAll(const SCartUnitInfo* units, int count);

    /// Throws for an unknown unit.
    const SCartUnitInfo& CartUnitInfo_Get(int unitId) const;
    /// Overwrites the whole record of info.UnitId, and saves.
    bool CartUnitInfo_Update_ByUnitId(const SCartUnitInfo& info);

    int UnitCount() const;
    /// In list order. A buffer that is too small gives false and leaves the count as it was.
    bool AllUnitId_Get(int* ids, int& count);

    /// None for an unknown unit, without a record.
    EColorCode ColorCode_ByUnitId(int unitId);
    /// Throws for an unknown unit.
    EColorCode RipColorInfo_ByUnitId(int unitId);

    /// Without `save` only memory changes, to be written by the next save (QV_CartInfo_Save2File or any setter).
    bool ColorCode_Set(int unitId, EColorCode colour, bool save);
    /// Adds `delta_mm` to the unit's Y offset. A delta that is not finite, or a sum that would not be, is refused.
    bool YOffset_Update(int unitId, double delta_mm, bool save);

    /// The colour's text and the name suffix, if any: K2. Throws for an unknown unit.
    std::string UnitId2ColorName(int unitId);
    std::wstring UnitId2ColorNameW(int unitId);

    /// -1, with a record, for an empty list.
    int MaxUnitId_Get();
    /// The first unit of that colour in list order; -1, with "colorCode = " and the colour, if none has it.
    int FirstUnitId_ByColorCode(EColorCode colour);

    /// The spread of the units' X offsets, in mm. 0.0, with a record, for an empty list, as for the two below.
    double MaxOffset_X_mm_Get();
    double UnitYOffset_Front2Back_mm_Max_Get();
    double UnitYOffset_Front2Back_mm_Min_Get();

    /// UnitNozzleLength / UnitYResolution * 25.4 mm; infinite or NaN when the resolution is 0.
    double UnitLength_mm_Get();
    /// UnitCount * UnitYResolution, in dots per inch; 0, with a record, if that does not fit an int.
    int HeadResolution_Y_Get();

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_CartHeadBaseInfo(tam::XmlNode* node);
    bool Write_CartHeadBaseInfo(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_CartUnitInfoArray(tam::XmlNode* node);
    bool Write_CartUnitInfoArray(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_CartUnitInfo(tam::XmlNode* node);
    bool Write_CartUnitInfo(const SCartUnitInfo& info, tam::XmlDocument& doc, tam::XmlNode* parent);

    /// Overwrites the record of info.UnitId, or appends it. Saves nothing.
    bool CartUnitInfo_Set_ByUnitId(const SCartUnitInfo& info);

    SCartHeadBaseInfo m_CartHeadBaseInfo{};
    std::vector<SCartUnitInfo> m_CartUnitInfo;
};

extern "C" QV_API CSerialize_CartUnit* QV_CartInfo();
