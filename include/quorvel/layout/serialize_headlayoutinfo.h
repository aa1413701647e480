#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// The place of one cart unit in the head layout. Indices count from 0.
struct SHeadLayoutInfo {
    int LineIndex;
    int HeadIndex;  ///< Within the line.
    int UnitIndex;  ///< Within the head.
    int UnitId;
};
static_assert(sizeof(SHeadLayoutInfo) == 16);

/// "HeadLayoutInfo.xml": the cart units arranged in lines, one record per unit, in file order. The file must exist;
/// the library never writes it. Nothing is enforced: a place or a unit may occur twice, and indices may leave gaps.
/// Loading again adds the file's records behind those held.
///
/// Counts are one more than the largest index found (lines 0 and 2 make three lines), and 0 when none is. A lookup
/// takes the first match in list order; one that returns a record throws an int (0) when nothing matches, after a
/// record.
class QV_API CSerialize_HeadLayoutInfo : public CSerialize_Base {
public:
    CSerialize_HeadLayoutInfo();
    CSerialize_HeadLayoutInfo(const CSerialize_HeadLayoutInfo& other);
    CSerialize_HeadLayoutInfo& operator=(const CSerialize_HeadLayoutInfo& other);
    ~CSerialize_HeadLayoutInfo() override;

    /// Valid until the next load.
    const std::vector<SHeadLayoutInfo>& HeadLayoutInfoList_Get();

    int LineCount_Get();
    int HeadCount_Get(int lineIndex);
    int UnitCount_Get(int lineIndex, int headIndex);

    /// Throw for an unknown unit, after "unitId = " and the identifier.
    int LineIndex_ByUnitId(int unitId);
    const SHeadLayoutInfo& HeadLayoutInfo_Get(int unitId);
    /// Throws for a place without a record.
    const SHeadLayoutInfo& HeadLayoutInfo_Get(int lineIndex, int headIndex, int unitIndex);

    /// The records of a line, in list order. A buffer that is too small gives false and the count needed, without a
    /// record.
    bool LineInfo_Get(int lineIndex, SHeadLayoutInfo* infos, int& count);
    /// Replaces the list by the units of a line, in list order, repeats kept. False for a negative line.
    bool UnitIdList_ByLineIndex(int lineIndex, std::vector<int>& unitIds);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    /// Frees the record list; true.
    bool Release();

    /// Appends to what the list holds.
    bool Read_HeadLayoutInfo_Array(tam::XmlNode* node);
    bool Write_HeadLayoutInfo_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_HeadLayoutInfo(tam::XmlNode* node, std::vector<SHeadLayoutInfo>& list);
    bool Write_HeadLayoutInfo(tam::XmlDocument& doc, tam::XmlNode* parent, const SHeadLayoutInfo& info);

    std::vector<SHeadLayoutInfo> m_HeadLayoutInfoList;
};

extern "C" QV_API CSerialize_HeadLayoutInfo* QV_HeadLayoutInfo();
