#pragma once

#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

/// Whether the blank parts of a job are jumped over instead of scanned, on each axis.
struct SBasicCommonParam {
    bool JumpWhite_X;
    bool JumpWhite_Y;
};
static_assert(sizeof(SBasicCommonParam) == 2);

#pragma pack(push, 1)
/// Where the Y axis starts and ends a job.
struct SOriginParam_Y {
    bool Exist;  ///< Whether the axis has an origin.
    EAxisPosition PositionBeforePrint;
    float YOrigin_mm;
    float YOffset_mm;
    EAxisPosition PositionAfterPrint;
    float JobSpace_mm;  ///< The gap between two jobs.
};
#pragma pack(pop)
static_assert(sizeof(SOriginParam_Y) == 21);

/// "GlobalBasicConfig.xml": the settings that every job starts from. When the file is missing or damaged, start-up
/// writes it anew. No setter checks its value; an enumeration value without a text reads back as None. Each setter
/// saves the whole file at once: false when the save fails, with the new value kept in memory.
class QV_API CSerialize_BasicConfig : public CSerialize_Base {
public:
    CSerialize_BasicConfig();
    CSerialize_BasicConfig(const CSerialize_BasicConfig& other);
    CSerialize_BasicConfig& operator=(const CSerialize_BasicConfig& other);
    ~CSerialize_BasicConfig() override;

    const SBasicCommonParam& BasicCommonParam_Get();
    bool BasicCommonParam_Set(const SBasicCommonParam& param);

    const SOriginParam_Y& OriginParam_Y_Get() const;
    bool OriginParam_Y_Set(const SOriginParam_Y& param);

    /// A time stamp for the host, YYYYMMDDTHHMMSS: the local time of construction until a file gives another. It reads
    /// back without white space at its ends.
    std::string PreviousTime_IsoString_Get();
    bool PreviousTime_IsoString_Set(std::string text);

    EPrintSpeedMode PrintSpeedMode_Get();
    bool PrintSpeedMode_Set(EPrintSpeedMode mode);

    float XOrigin_mm_Get() const;
    bool XOrigin_mm_Set(float value);

    /// The stored offset, which a calibration run may override: see CXOffset_Filter.
    float XOffset_mm_Get() const;
    bool XOffset_mm_Set(float value);

    EScanMode_X XScanMode_Get();
    bool XScanMode_Set(EScanMode_X mode);

    int SimulatePrint_Step_Get();
    bool SimulatePrint_Step_Set(int step);

    /// The heights added before and behind a job.
    float AddJobHeight_Head_mm_Get();
    bool AddJobHeight_Head_mm_Set(float value);
    float AddJobHeight_Tail_mm_Get();
    bool AddJobHeight_Tail_mm_Set(float value);

    bool EnableUV_Get() const;
    bool EnableUV_Set(bool enable);

    /// Whether the settings that a RIP file carries are used.
    bool UseRipFileSetting_Get() const;
    bool UseRipFileSetting_Set(bool use);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_BasicCommonParam(tam::XmlNode* node);
    bool Write_BasicCommonParam(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_OriginParam_Y(tam::XmlNode* node);
    bool Write_OriginParam_Y(tam::XmlDocument& doc, tam::XmlNode* parent);

    SBasicCommonParam m_BasicCommonParam{true, true};
    SOriginParam_Y m_OriginParam_Y{false, EAxisPosition::None, 0, 0, EAxisPosition::Space_Without_Backward, 0};
    std::string m_PreviousTime_IsoString;
    EPrintSpeedMode m_PrintSpeedMode = EPrintSpeedMode::Low;
    float m_XOrigin_mm = 350;
    float m_XOffset_mm = 0;
    EScanMode_X m_XScanMode = EScanMode_X::Bidirection;
    int m_SimulatePrint_Step = 0;
    float m_AddJobHeight_Head_mm = 0;
    float m_AddJobHeight_Tail_mm = 0;
    bool m_EnableUV = false;
    bool m_UseRipFileSetting = false;
};

extern "C" QV_API CSerialize_BasicConfig* QV_BasicConfig();
