#pragma once

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"
#include "tamcommon/sbufferdata.h"

/// The voltage offset of a head at one base voltage.
struct SVoltage_VS_Offset {
    float BaseVoltage;  ///< Volts.
    float Offset;       ///< Volts.
};
static_assert(sizeof(SVoltage_VS_Offset) == 8);

/// The offsets of one head, in the order of the file.
struct SHeadBaseVoltage {
    int HeadId;
    SBufferData<SVoltage_VS_Offset> Voltage_VS_Offset_Array;
};
static_assert(sizeof(SHeadBaseVoltage) == 24);

/// The pulse width for the head temperatures from Temperature_Start to Temperature_End.
struct STemperature_vs_PulseWidth {
    float Temperature_Start;
    float Temperature_End;
    int PulseWidth;
};
static_assert(sizeof(STemperature_vs_PulseWidth) == 12);

/// The adjustment of Epson heads: by default off, every 5000 ms, by the temperature of head 0.
struct SAutoVoltageParam_Epson {
    bool Enable;
    int HeadId_Of_Temperature;  ///< The head whose temperature applies.
    int LoopTime_ms;
    SBufferData<STemperature_vs_PulseWidth> Temperature_vs_PulseWidth_Array;
};
static_assert(sizeof(SAutoVoltageParam_Epson) == 32);

/// "AutoAdjustVoltageParam.xml": the automatic adjustment of the heads' drive voltage. The file must exist. Only the
/// voltage curve switch and the head tables can be set, and each setter saves the file at once (a failed save keeps the
/// new value in memory); the rest comes from the file.
class QV_API CSerialize_AutoAdjustVoltageParam : public CSerialize_Base {
public:
    CSerialize_AutoAdjustVoltageParam();
    CSerialize_AutoAdjustVoltageParam(const CSerialize_AutoAdjustVoltageParam& other);
    CSerialize_AutoAdjustVoltageParam& operator=(const CSerialize_AutoAdjustVoltageParam& other);
    ~CSerialize_AutoAdjustVoltageParam() override;

    /// False by default.
    bool Enable_Get();
    bool UseVoltageCurve_Get();
    bool UseVoltageCurve_Set(bool use);
    /// 1 by default.
    int MultipleCountOfVoltage_Get();
    int LoopTime_Ready_ms_Get();
    int LoopTime_Printing_ms_Get();

    /// Good until the next change or load.
    const SBufferData<SHeadBaseVoltage>& HeadBaseVoltageList_Get();
    /// Replaces the offsets of the head, which is appended if it has none, and saves. The pairs are only read. A count
    /// of 0 or below stores an empty table; a null array with a positive count is refused.
    bool HeadBaseVoltage_Set(int headId, SVoltage_VS_Offset* offsets, int count);
    /// The offsets of the head, as a list getter gives them. A head without a table gives none and true.
    bool HeadBaseVoltage_Get(int headId, SVoltage_VS_Offset* buffer, int& count);

    const SAutoVoltageParam_Epson& AutoVoltageParam_Epson_Get();

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    /// Frees the head tables; true.
    bool Release();

    bool m_Enable = false;
    bool m_UseVoltageCurve = false;
    int m_MultipleCountOfVoltage = 1;
    int m_LoopTime_Ready_ms = 0;
    int m_LoopTime_Printing_ms = 0;
    SBufferData<SHeadBaseVoltage> m_HeadBaseVoltageList;
    SAutoVoltageParam_Epson m_AutoVoltageParam_Epson{false, 0, 5000, {}};
};

extern "C" QV_API CSerialize_AutoAdjustVoltageParam* QV_AutoVoltage();
