#pragma once

#include <string>

#include "quorvel/calibration/serialize_caliconfig_step.h"
#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// "CaliConfig_LineLocation.xml", which may be missing: the line-location calibration. The library's instance is made
/// and loaded at the first call of a QV_CaliConfig_LineLocation function, and never loaded again; a load that fails is
/// logged once, and the instance keeps what it had read. Only the unit setters change the file; unit ids are not
/// checked against the cart.
class QV_API CSerialize_CaliConfig_LineLocation : public CSerialize_Base {
public:
    CSerialize_CaliConfig_LineLocation();
    CSerialize_CaliConfig_LineLocation(const CSerialize_CaliConfig_LineLocation& other);
    CSerialize_CaliConfig_LineLocation& operator=(const CSerialize_CaliConfig_LineLocation& other);

    bool ShowUI_LineLocation_Get();

    /// The unit that the pattern is measured against; -1 for none.
    int UnitId_Standard_Get();
    bool UnitId_Standard_Set(int unitId);
    /// The unit being calibrated; -1 for none.
    int UnitId_Calibration_Get();
    bool UnitId_Calibration_Set(int unitId);

    /// The flag lines, the horizontal lengths at `xResolution` and the vertical interval at one unit's Y resolution
    /// (not the head's, as for the step pattern). Always true.
    bool StepConfig_FlagLine_Get(int xResolution, SStepConfig_FlagLine_Pixel& out);
    float FontSizeOfScale_mm_Get();

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    SStepConfig_FlagLine m_FlagLine{};
    bool m_ShowUI_LineLocation = false;
    int m_UnitId_Standard = -1;
    int m_UnitId_Calibration = -1;
    float m_FontSizeOfScale_mm = 0;
};

/// Makes and loads the instance on the first call. Valid for the life of the library.
extern "C" QV_API CSerialize_CaliConfig_LineLocation* QV_CaliConfig_LineLocation();
