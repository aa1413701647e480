#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/ownedlist.h"
#include "quorvel/framework/serialize_base.h"
#include "quorvel/job/printwayinfo.h"

/// "PrintWayInfo.xml": the print ways offered for each colour set. The file must exist. Addresses and references that
/// the lookups give stay the catalogue's, and valid until it is loaded again. Where two types have one colour set, the
/// first counts.
class QV_API CSerialize_PrintWay : public CSerialize_Base {
public:
    CSerialize_PrintWay();
    CSerialize_PrintWay(const CSerialize_PrintWay& other);
    CSerialize_PrintWay& operator=(const CSerialize_PrintWay& other);
    ~CSerialize_PrintWay() override;

    int PrintWayTypeInfo_Count_Get();
    /// Throws std::out_of_range for an index outside the catalogue.
    const CPrintWayTypeInfo& PrintWayTypeInfo_ByIndex(int index);
    /// The first type whose colour set the job's colours are. None: "failure", and an int exception of value 0.
    CPrintWayTypeInfo& PrintWayTypeInfo_Get(const std::vector<EColorCode>& colors);
    CPrintWayTypeInfo& PrintWayTypeInfo_Get(const SBufferData<EColorCode>& colors);
    /// The first type of exactly this colour-set text; null, with "failure", when there is none.
    CPrintWayTypeInfo* PrintWayTypeInfo_By_ColorInfoString(std::string colorInfoString);

    /// Appends, without emptying `items`, the print ways of the job's type that suit a job of these resolutions (dots
    /// per inch), in order. Throws as PrintWayTypeInfo_Get when no type is the job's.
    bool SupportPrintWayItemInfoList_Get(const std::vector<EColorCode>& colors, int xRes, int yRes,
                                         std::vector<CPrintWayItemInfo*>& items);
    /// The keys of those print ways, joined by CPrintWayTypeInfo::SeparatorString(); empty keys add nothing.
    std::string SupportPrintWayKeyList_Get(const std::vector<EColorCode>& colors, int xRes, int yRes);
    /// The same for the buffer's first `count` colours.
    std::string SupportPrintWayKeyList_Get(const SBufferData<EColorCode>& colors, int xRes, int yRes);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    bool Release();
    bool Release_PrintWayTypeInfoList();
    bool Read_PrintWayTypeInfo_Array(tam::XmlNode* node);
    bool Write_PrintWayTypeInfo_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_PrintWayTypeInfo(tam::XmlNode* node);
    bool Write_PrintWayTypeInfo(const CPrintWayTypeInfo& type, tam::XmlDocument& doc, tam::XmlNode* parent);

    COwnedList<CPrintWayTypeInfo> m_PrintWayTypeInfoList;
};

extern "C" QV_API CSerialize_PrintWay* QV_PrintWay();
