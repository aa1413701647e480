#pragma once

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// "ZAxisParam.xml": the Z axis that raises and lowers the heads. A missing file leaves the defaults. No setter checks
/// its value but PulsePerInch_Z_Set. Every setter saves the file at once; a failed save keeps the new value in memory.
class QV_API CSerialize_ZAxisParam : public CSerialize_Base {
public:
    CSerialize_ZAxisParam();
    CSerialize_ZAxisParam(const CSerialize_ZAxisParam& other);
    CSerialize_ZAxisParam& operator=(const CSerialize_ZAxisParam& other);

    /// Whether the heads can be raised and lowered at all. False by default.
    bool Exist_HeadUpDown_Get();
    bool Exist_HeadUpDown_Set(bool exist);

    /// False by default.
    bool MoveZBeforePrint_Get();
    bool MoveZBeforePrint_Set(bool move);

    int OriginPos_pulse_Get();
    bool OriginPos_pulse_Set(int position);

    /// The highest position, 50 mm by default.
    float MaximumPos_mm_Get();
    bool MaximumPos_mm_Set(float position);

    float PrintHeight_mm_Get();
    bool PrintHeight_mm_Set(float height);

    /// Pulses of the Z drive per inch, 2540 by default. At least 1: the setter stores 1 for a smaller value, and the
    /// getter reports 1 for a smaller value that a file holds (which is written back as it was).
    int PulsePerInch_Z_Get();
    bool PulsePerInch_Z_Set(int pulses);

    /// The offsets of the height-measuring position.
    float MeasureHeight_Position_Offset_X_mm_Get();
    bool MeasureHeight_Position_Offset_X_mm_Set(float offset);
    float MeasureHeight_Position_Offset_Y_mm_Get();
    bool MeasureHeight_Position_Offset_Y_mm_Set(float offset);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool m_Exist_HeadUpDown = false;
    bool m_MoveZBeforePrint = false;
    int m_OriginPos_pulse = 0;
    float m_MaximumPos_mm = 50;
    float m_PrintHeight_mm = 0;
    int m_PulsePerInch_Z = 2540;
    float m_MeasureHeight_Position_Offset_X_mm = 0;
    float m_MeasureHeight_Position_Offset_Y_mm = 0;
};

extern "C" QV_API CSerialize_ZAxisParam* QV_ZAxisParam();
