#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// The check-nozzle pattern.
struct SCaliParam_CheckNozzle {
    int PrintSpeed;
    int ColorIndexOfDate;  ///< The colour in which the date is printed.
    float FontSize;
    float TwoBitLine_interval_mm;
    float SpitAll_Len_mm;
    int SpitOne_LoopCount;
    float SpitOne_Len_mm;
    float Interval_mm;
};
static_assert(sizeof(SCaliParam_CheckNozzle) == 32);

struct SUnitInfo_CheckNozzle {
    int UnitId;
    int SpitIndex;
};
static_assert(sizeof(SUnitInfo_CheckNozzle) == 8);

/// "CaliConfig_CheckNozzle.xml". The library keeps no instance: each flat function loads the file, which must exist.
class QV_API CSerialize_CaliConfig_CheckNozzle : public CSerialize_Base {
public:
    CSerialize_CaliConfig_CheckNozzle();
    CSerialize_CaliConfig_CheckNozzle(const CSerialize_CaliConfig_CheckNozzle& other);
    CSerialize_CaliConfig_CheckNozzle& operator=(const CSerialize_CaliConfig_CheckNozzle& other);
    ~CSerialize_CaliConfig_CheckNozzle() override;

    const SCaliParam_CheckNozzle& CheckNozzleParam_Get();
    /// Always true.
    bool CheckNozzleParam_Get(SCaliParam_CheckNozzle& param);
    /// Takes any values, and writes the unit records as they are held.
    bool CheckNozzleParam_Set(const SCaliParam_CheckNozzle& param);

    /// As the file gives them.
    const std::vector<SUnitInfo_CheckNozzle>& UnitInfo_CheckNozzle_Get();

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_CheckNozzleParam(tam::XmlNode* node);
    bool Write_CheckNozzleParam(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_UnitInfo_CheckNozzle_Array(tam::XmlNode* node);
    bool Write_UnitInfo_CheckNozzle_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_UnitInfo_CheckNozzle(tam::XmlNode* node);
    bool Write_UnitInfo_CheckNozzle(tam::XmlDocument& doc, tam::XmlNode* parent, const SUnitInfo_CheckNozzle& unit);

    SCaliParam_CheckNozzle m_CheckNozzleParam{};
    std::vector<SUnitInfo_CheckNozzle> m_UnitInfo_CheckNozzle;
};
