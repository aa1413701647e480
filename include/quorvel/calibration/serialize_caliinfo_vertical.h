#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

#pragma pack(push, 1)
/// The measured front-to-back offset of one cart unit.
struct SVerticalCaliInfo_Unit {
    int UnitId;
    double YOffset_F2B_mm;
};
#pragma pack(pop)
static_assert(sizeof(SVerticalCaliInfo_Unit) == 12);

/// "CaliInfo_Vertical.xml": the vertical calibration results, in insertion order. A missing file is an empty list.
/// Updates keep one entry per unit, but a file may hold several: a lookup, and an update, takes the first.
class QV_API CSerialize_CaliInfo_Vertical : public CSerialize_Base {
public:
    CSerialize_CaliInfo_Vertical();
    CSerialize_CaliInfo_Vertical(const CSerialize_CaliInfo_Vertical& other);
    CSerialize_CaliInfo_Vertical& operator=(const CSerialize_CaliInfo_Vertical& other);
    ~CSerialize_CaliInfo_Vertical() override;

    /// 0.0 for a unit without a result. Logs nothing.
    double YOffset_F2B_mm_Get(int unitId);
    /// Adds delta_mm to the unit's offset, or appends the unit with that offset. Without `save` only memory changes,
    /// until the next save. A delta that is not finite, or a sum that would not be, is refused.
    bool YOffset_F2B_mm_Update(int unitId, double delta_mm, bool save);
    /// Empties the list and saves; the list stays empty if the save fails.
    bool ClearAll();

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    std::vector<SVerticalCaliInfo_Unit> m_CaliInfo;
};

extern "C" QV_API CSerialize_CaliInfo_Vertical* QV_CaliInfo_Vertical();
