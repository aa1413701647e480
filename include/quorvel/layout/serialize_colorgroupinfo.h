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
    CSerialize_ColorGroupInfo();
    CSerialize_ColorGroupInfo(const CSerialize_ColorGroupInfo& other);
    CSerialize_ColorGroupInfo& operator=(const CSerialize_ColorGroupInfo& other);
    ~CSerialize_ColorGroupInfo() override;

    int Count_Get();
    /// Throws std::out_of_range for an index outside the list.
    std::string Key_Get(int index);
    /// CColorGroupInfo::IsContainBy of the group at `index`. Throws std::out_of_range for an index outside the list.
    bool IsContainBy(int index, const std::string& text);

    /// Null, after "None color group key = " and the key, when no group has it. Valid until the next load.
    const CColorGroupInfo* ColorGroupInfo_By_Key(const std::string& key);
    /// Empty, with a record, when no group has the key.
    std::string ColorGroupInfo_ColorInfoString_By_Key(const std::string& key);
    /// Without a record.
    bool ColorGroupExist(const std::string& key);

    /// CColorGroupInfo::ColorConsistency for every group, then saves. A group that fails stops it before the save;
    /// the groups before it stay rebuilt in memory.
    bool ColorConsistency();

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    /// Deletes every group; true.
    bool Release_ColorGroupList_Content();

    std::vector<CColorGroupInfo> m_ColorGroupList;
};

extern "C" QV_API CSerialize_ColorGroupInfo* QV_ColorGroup();
