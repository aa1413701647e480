#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "tamrapidxml/xmlfwd.h"

#pragma pack(push, 1)
/// One cart unit in a colour group: which colour of the group it prints, on which of that colour's heads and where in
/// the head. Indices count from 0.
struct SColorGroupUnitInfo {
    int ColorIndex;
    int HeadIndex;
    int UnitIndex;
    int UnitId;
    int AbandonNozzle_Back;   ///< Nozzles at the back end left out of printing.
    int AbandonNozzle_Front;  ///< Nozzles at the front end left out of printing.
    int SplitIndex;           ///< -1: derived from the colours before it, see CColorGroupInfo::SplitIndex_Get.
    EColorDataSource ColorDataSource;
    bool IsMirror_X;
};
#pragma pack(pop)
static_assert(sizeof(SColorGroupUnitInfo) == 33);

/// An ink: two colours of a group carry the same ink when both fields are equal.
struct SDetailRipColorInfo {
    EColorCode ColorCode;
    int NameSuffix;
};
static_assert(sizeof(SDetailRipColorInfo) == 8);

/// One way of arranging the cart's units into the colours of a job, as one entry of "ColorGroupInfo.xml" holds it. A
/// group never saves itself; see CSerialize_ColorGroupInfo.
///
/// Queries take c for a colour index, h for a head index within the colour and u for a unit index within the head.
/// They read the library's cart units (for a unit's ink and the nozzles per unit), head layout lines and resolutions
/// at the moment of the call. Several assume that the unit list holds the units colour by colour, each colour with as
/// many units as colour 0; they say so. Colour and head counts are one more than the largest index, unit counts are
/// numbers of records.
class QV_API CColorGroupInfo {
public:
    /// No units; one middle-feathering style, None.
    CColorGroupInfo();
    /// Inline, so not exported. The copy shares nothing with its source.
    CColorGroupInfo(const CColorGroupInfo& other) = default;
    /// The target shares nothing with its source.
    CColorGroupInfo& operator=(const CColorGroupInfo& other);
    ~CColorGroupInfo();

    std::string ColorInfoString_Get() const;
    bool ColorInfoString_Set(std::string text);
    /// The group's identity in its file, compared exactly.
    std::string Key_Get() const;
    bool Key_Set(std::string key);
    /// The key while no display name is set.
    std::string DisplayName_Get() const;
    bool DisplayName_Set(std::string name);
    EScanDirection_Y YScanDir_Get() const;
    bool YScanDir_Set(EScanDirection_Y direction);
    bool IsMirror_X() const;
    void IsMirror_X_Set(bool mirror);
    bool IsMirror_Y() const;
    void IsMirror_Y_Set(bool mirror);

    /// Tried in order by MiddleFeatherStyle_Get. References are valid until the list changes.
    const std::vector<EMiddleFeatherStyle>& MiddleFeatherStyleList_Get() const;
    bool MiddleFeatherStyleList_Set(const std::vector<EMiddleFeatherStyle>& styles);
    /// A negative count, or no array, is refused.
    bool MiddleFeatherStyleList_Set(const EMiddleFeatherStyle* styles, int count);

    const std::vector<SColorGroupUnitInfo>& UnitInfoList_Get() const;
    bool UnitInfoList_Set(const std::vector<SColorGroupUnitInfo>& units);
    /// A negative count, or no array, is refused.
    bool UnitInfoList_Set(const SColorGroupUnitInfo* units, int count);
    bool UnitInfoList_ClearAll();
    bool UnitInfoList_Add(const SColorGroupUnitInfo& unit);

    /// "Pattern_Layout": the group that calibration patterns are drawn with.
    static std::string Key_Pattern_Layout();

    /// Colour indices 0 and 3 make four colours.
    int ColorCount() const;
    int HeadCountOfColor(int c) const;
    int UnitCountOfHead(int c, int h) const;
    /// 0, with a record, for a colour without units.
    int UnitCountOfColor(int c) const;
    /// Front and back together.
    int AbandonNozzleCountOfHead(int c, int h) const;
    int AbandonNozzleCountOfColor(int c) const;
    /// Nozzles that print: the units' nozzles less those left out.
    int UsedNozzleLenOfColor(int c) const;
    int UsedNozzleLenOfHead(int c, int h) const;
    /// 0 for a unit that the group lacks.
    int UsedNozzleLenOfUnit(int c, int h, int u) const;

    /// The first match, or null with a record. Valid until the unit list changes.
    const SColorGroupUnitInfo* UnitInfo_Get(int c, int h, int u) const;
    const SColorGroupUnitInfo* UnitInfo_Get(int unitId) const;
    /// -1, with a record, for a colour without units.
    int FirstUnitId_ByColorIndex(int c) const;
    /// The colour's units in list order.
    bool UnitIdList_Get(int c, std::vector<int>& unitIds) const;
    /// The same. A buffer that is too small gives false and the count needed, without a record.
    bool UnitIdList_Get(int c, int* buffer, int& count) const;
    /// The units whose data are the host's own (ColorDataSource Custom), in list order.
    bool CustomColor_Get(std::vector<int>& unitIds) const;

    /// The ink of the colour's first unit. False, with `colour` unchanged, for a colour without units or a unit that
    /// the cart lacks.
    bool RipColorInfo_Get(int c, EColorCode& colour) const;
    bool DetailRipColorInfo_Get(int c, SDetailRipColorInfo& ink) const;
    /// The colours of all the group's units, each once, in ascending order. False, with the list empty, for a unit
    /// that the cart lacks.
    bool RipColorInfoList_Get(std::vector<EColorCode>& colours) const;

    /// The split of unit (c, 0, 0) if it has one; else how many colours before c carry the same ink (colours stored
    /// colour by colour). -1 when a unit on the way is missing.
    int SplitIndex_Get(int c) const;

    /// The first style of the list that fits a job of these resolutions (dots per inch), None if none does. A split in
    /// X fits when the job's X resolution is an even multiple of the current maximum X fire resolution, one in Y when
    /// the Y resolution is a multiple of 2, 3 or 4 times the head's Y resolution; 0 counts as every multiple. A split
    /// that would divide by 0, or a style outside the table, fits nothing and is logged.
    EMiddleFeatherStyle MiddleFeatherStyle_Get(int xResolution, int yResolution) const;
    /// Whether some style fits. False for an empty list, where MiddleFeatherStyle_Get gives None.
    bool IsMatch_MiddleFeatherStyle(int xResolution, int yResolution) const;

    /// Whether every colour of the group's colour-set text is among those of `text`. False, with a record, for a text
    /// that names no colour set.
    bool IsContainBy(const std::string& text);
    /// Whether every element of `a` occurs in `b`.
    static bool IsContain(const std::vector<EColorCode>& a, const std::vector<EColorCode>& b);

    /// Rebuilds the unit list so that from head 1 on each colour uses the units of the first colour that prints its ink
    /// on that head's layout line with the same split; a head with no such colour drops out. Counts are those of colour
    /// 0. False, with nothing changed, when a unit that it needs is missing from the group, the cart or the head
    /// layout lines.
    bool ColorConsistency();

    /// A new group that the caller deletes. Its display name is this group's DisplayName_Get.
    CColorGroupInfo* Clone() const;

    /// Appends this group's element to the list element `parent`.
    bool Serialize(tam::XmlDocument& doc, tam::XmlNode* parent) const;
    /// Reads an element that Serialize wrote into this group. What the element lacks stays as it was.
    bool Deserialize(tam::XmlNode* node);

private:
    struct Format;
    friend class CSerialize_ColorGroupInfo;  // compares keys without copying them

    bool Serialize_Attribute(tam::XmlDocument& doc, tam::XmlNode* node) const;
    bool Serialize_SubNode(tam::XmlDocument& doc, tam::XmlNode* node) const;
    bool Serialize_MiddleFeatherStyle_Array(tam::XmlDocument& doc, tam::XmlNode* parent) const;
    bool Serialize_ColorGroupUnitInfo_Array(tam::XmlDocument& doc, tam::XmlNode* parent) const;
    bool Serialize_ColorGroupUnitInfo(tam::XmlDocument& doc, tam::XmlNode* parent,
                                      const SColorGroupUnitInfo& unit) const;
    bool Deserialize_Attribute(tam::XmlNode* node);
    bool Deserialize_SubNode(tam::XmlNode* node);
    bool Deserialize_MiddleFeatherStyle_Array(tam::XmlNode* node);
    bool Deserialize_ColorGroupUnitInfo_Array(tam::XmlNode* node);
    bool Deserialize_ColorGroupUnitInfo(tam::XmlNode* node);

    /// How many colours before c carry its ink; -1 when that cannot be told.
    int ColorOccurIndex_Get(int c) const;

    std::string m_ColorInfoString;
    std::string m_Key;
    std::string m_DisplayName;
    EScanDirection_Y m_YScanDir = EScanDirection_Y::None;
    bool m_IsMirror_X = false;
    bool m_IsMirror_Y = false;
    std::vector<EMiddleFeatherStyle> m_MiddleFeatherStyleList{EMiddleFeatherStyle::None};
    std::vector<SColorGroupUnitInfo> m_UnitInfoList;
};
