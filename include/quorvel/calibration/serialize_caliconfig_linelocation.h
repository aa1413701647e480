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

extern "C" {

/// Makes and loads the instance on the first call. Valid for the life of the library.
QV_API CSerialize_CaliConfig_LineLocation* QV_CaliConfig_LineLocation();

QV_API bool QV_CaliConfig_LineLocation_ShowUI_LineLocation_Get();
QV_API int QV_CaliConfig_LineLocation_UnitId_Standard_Get();
QV_API bool QV_CaliConfig_LineLocation_UnitId_Standard_Set(int unitId);
QV_API int QV_CaliConfig_LineLocation_UnitId_Calibration_Get();
QV_API bool QV_CaliConfig_LineLocation_UnitId_Calibration_Set(int unitId);

/// Turns the measured offset of the calibrated unit's line, in pixels of one unit's Y resolution, into a front-to-back
/// correction, -offset / resolution * 25.4 mm, and adds it to the vertical result of every unit in the calibrated
/// unit's head group, then saves "CaliInfo_Vertical.xml" once. An offset below 0.001 pixel in size changes nothing.
/// Fails, with nothing changed, for a Y resolution of 0, a calibrated unit that the actual head layout lacks, and a
/// correction or offset that is not finite; a failed save keeps the new offsets in memory.
QV_API bool QV_CaliConfig_LineLocation_Update(double offset_pixel);
}
