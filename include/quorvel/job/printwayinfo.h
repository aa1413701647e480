#pragma once

#include <optional>
#include <string>
#include <vector>

#include "brenniccommon/colorcode.h"
#include "quorvel/export.h"
#include "quorvel/framework/ownedlist.h"
#include "tamcommon/sbufferdata.h"
#include "tamrapidxml/xmlfwd.h"

/// A print way: a named choice for printing a job of one colour set, made of colour groups in order. Keys need not be
/// unique, and are checked against the colour groups only by a match.
class QV_API CPrintWayItemInfo {
public:
    CPrintWayItemInfo();
    /// Inline, so not exported. The copy shares nothing with its source.
    CPrintWayItemInfo(const CPrintWayItemInfo& other) = default;
    CPrintWayItemInfo& operator=(const CPrintWayItemInfo& other);
    ~CPrintWayItemInfo();

    std::string Key_Get();
    /// Always true.
    bool Key_Set(std::string key);
    std::string DisplayName_Get();
    bool DisplayName_Set(std::string name);
    /// Kept for the host; nothing here looks at it.
    bool Enable_Get();
    void Enable_Set(bool enable);

    /// The keys of the colour groups, in order.
    const std::vector<std::string>& ColorGroupKeyList_Get() const;
    bool ColorGroupKeyList_Set(const std::vector<std::string>& keys);
    /// Empty, with a "failure" record, for an index outside the list.
    std::string ColorGroupKey_Get(int index) const;
    /// Appends the key, even an empty or a repeated one. Always true.
    bool ColorGroupKey_Add(std::string key);
    /// These edits refuse, with "failure" and nothing changed, an index outside the list, the removal of the only key,
    /// and a move past either end. None saves.
    bool ColorGroupKey_Remove(int index);
    bool ColorGroupKey_MoveUp(int index);
    bool ColorGroupKey_MoveDown(int index);

    /// Whether each colour group, looked up by key among the library's colour groups, suits a job of these resolutions
    /// (dots per inch). The first group that does not decides; a missing group is a "failure". True for no keys.
    bool IsMatch_Job_2_MiddleFeatherStyle(int xRes, int yRes);

    /// Appends a PrintWayItemInfo element. Always true.
    bool Serialize(tam::XmlDocument& doc, tam::XmlNode* parent) const;
    /// Fills the item from its element; no content fails it.
    bool Deserialize(tam::XmlNode* node);

private:
    bool Serialize_Attribute(tam::XmlDocument& doc, tam::XmlNode* element) const;
    bool Deserialize_Attribute(tam::XmlNode* node);
    bool Write_ColorGroupKeyList(tam::XmlDocument& doc, tam::XmlNode* parent) const;
    bool Read_ColorGroupKeyList(tam::XmlNode* node);

    std::string m_Key;
    std::string m_DisplayName;
    bool m_Enable = true;
    std::vector<std::string> m_ColorGroupKeyList;
};

/// The print ways offered for one colour set.
class QV_API CPrintWayTypeInfo {
public:
    CPrintWayTypeInfo();
    /// Inline, so not exported. The copy has its own print ways.
    CPrintWayTypeInfo(const CPrintWayTypeInfo& other) = default;
    CPrintWayTypeInfo& operator=(const CPrintWayTypeInfo& other);
    ~CPrintWayTypeInfo();

    /// The colour set, its colour texts run together ("YMCKW"). Only a file sets it.
    std::string ColorInfoString_Get();
    /// The addresses stay the type's, and valid until its print ways are read again.
    const std::vector<CPrintWayItemInfo*>& PrintWayItemInfoList_Get() const;
    /// The first print way of the key. None: a "printWayKey = " record, and an int exception of value 0.
    CPrintWayItemInfo& PrintWayItemInfo_Get(std::string key);

    /// Whether the job's colours are this colour set: as many, and each colour of the set among them, in any order.
    bool IsMatch(const std::vector<EColorCode>& colors);
    /// The same for the buffer's first `count` colours.
    bool IsMatch(const SBufferData<EColorCode>& colors);
    /// The colours of the colour set. False, with "failure", for a text that names none.
    bool ColorInfoString_2_ColorInfoList(std::vector<EColorCode>& colors);

    /// What joins keys in CSerialize_PrintWay::SupportPrintWayKeyList_Get: "@#$%".
    static std::string SeparatorString();

    /// Appends a PrintWayTypeInfo element. Always true.
    bool Serialize(tam::XmlDocument& doc, tam::XmlNode* parent) const;
    /// Fills the type from its element; no content fails it.
    bool Deserialize(tam::XmlNode* node);

private:
    /// Built at the first match from the colour set as it then is, and kept.
    const std::vector<EColorCode>& ColorInfoList_Get();
    bool Read_PrintWayItemInfo_Array(tam::XmlNode* node);
    bool Write_PrintWayItemInfo_Array(tam::XmlDocument& doc, tam::XmlNode* parent) const;
    bool Release_PrintWayItemInfoList();
    bool Clear_PrintWayItemInfoList();

    std::string m_ColorInfoString;
    std::optional<std::vector<EColorCode>> m_ColorInfoList;
    COwnedList<CPrintWayItemInfo> m_PrintWayItemInfoList;
};
