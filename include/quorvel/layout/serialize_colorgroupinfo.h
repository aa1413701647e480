#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"
#include "quorvel/layout/colorgroupinfo.h"

/// "ColorGroupInfo.xml": every colour group of the printer, in file order. The file must exist. Keys are compared
/// exactly, and a lookup by key finds the first group that has it.
class QV_API CSerialize_ColorGroupInfo : public CSerialize_Base {
public:
    int Count_Get() const;
    /// Throws std::out_of_range for an index outside the list.
    std::string Key_Get(int index) const;
    /// CColorGroupInfo::IsContainBy of the group at `index`. Throws std::out_of_range for an index outside the list.
    bool IsContainBy(int index, const std::string& text);

    /// Null, after "None color group key = " and the key, when no group has it. Valid until the next load.
    const CColorGroupInfo* ColorGroupInfo_By_Key(const std::string& key) const;
    /// Empty, with a record, when no group has the key.
    std::string ColorGroupInfo_ColorInfoString_By_Key(const std::string& key) const;
    /// Without a record.
    bool ColorGroupExist(const std::string& key) const;

    /// CColorGroupInfo::ColorConsistency for every group, then saves. A group that fails stops it before the save;
    /// the groups before it stay rebuilt in memory.
    bool ColorConsistency();

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    /// Replaces the groups by those of the element.
    bool Read_ColorGroupInfo_Array(tam::XmlNode* node);
    bool Write_ColorGroupInfo_Array(tam::XmlDocument& doc, tam::XmlNode* parent) const;
    bool Release_ColorGroupList_Content();

    std::vector<CColorGroupInfo> m_ColorGroupList;
};

extern "C" QV_API CSerialize_ColorGroupInfo* QV_ColorGroup();
