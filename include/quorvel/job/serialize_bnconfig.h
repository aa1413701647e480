#pragma once

#include <string>

#include "ombrix/stringresourcenode.h"
#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

/// "BNConfig.xml": the switches of the data-processing module and its user interface. The library keeps them and acts
/// on none. A missing file leaves the defaults, and is first written by a setter or QV_BNConfig_Serialize. Each setter
/// saves the whole file at once: false when the save fails, with the new value kept in memory.
class QV_API CSerialize_BNConfig : public CSerialize_Base {
public:
    CSerialize_BNConfig();
    CSerialize_BNConfig(const CSerialize_BNConfig& other);
    CSerialize_BNConfig& operator=(const CSerialize_BNConfig& other);
    ~CSerialize_BNConfig() override;

    /// The OEM company name in the current user-interface language, read at each call, as wide text.
    bool OemCompanyName_Get(wchar_t* buffer, int& length);

    /// The hot folder is plain text: it is never resolved, created or checked. Always true.
    bool HotFolderPath_Get(std::string& path) const;
    bool HotFolderPath_Set(std::string path);

    /// Only the file sets the two modes.
    EHeadPrintMode HeadPrintMode_Get() const;
    ETemperatureConvertMode TemperatureConvertMode_Get() const;

    int LineGeneratorCount_Of_DataMap_Get();
    bool LineGeneratorCount_Of_DataMap_Set(int count);

    /// Whether X goes back to its origin when a job ends.
    bool XGotoOrigion_WhenEndPrint_Get();
    bool XGotoOrigion_WhenEndPrint_Set(bool value);
    bool UsePrintDataCache_Get();
    bool UsePrintDataCache_Set(bool value);
    bool Show_InkMultiple_Of_AllInk_Get();
    bool IsOnePass_Get();
    bool ShowUI_StepCorrection_Get() const;
    bool ShowUI_StepCorrection_Set(bool value);
    bool ShowUI_BidirCorrection_Get() const;
    bool ShowUI_BidirCorrection_Set(bool value);
    bool ShowLogoImage_Get();
    bool StepJobLastWhite_Get();
    bool StepJobLastWhite_Set(bool value);
    /// Whether the media type is shown among the important settings.
    bool MediaTypeOnImportantSetting_Get();
    bool MediaTypeOnImportantSetting_Set(bool value);
    /// Whether bands may be printed in the negative direction.
    bool EnableNegativeDirBand_Get();
    bool EnableNegativeDirBand_Set(bool value);
    bool ShowSpecialAxis_Get();
    bool ShowSpecialAxis_Set(bool value);
    /// Whether a job's file is deleted once it is printed.
    bool DeleteFileAfterPrint_Get();
    bool DeleteFileAfterPrint_Set(bool value);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    CStringResourceNode m_OEMCompanyName;
    std::string m_HotFolderPath = "AssemblyData\\HotFolder";
    EHeadPrintMode m_HeadPrintMode = EHeadPrintMode::Scanning;
    ETemperatureConvertMode m_TemperatureConvertMode = ETemperatureConvertMode::None;
    int m_LineGeneratorCount_Of_DataMap = 6;
    bool m_XGotoOrigion_WhenEndPrint = true;
    bool m_UsePrintDataCache = false;
    bool m_Show_InkMultiple_Of_AllInk = false;
    bool m_IsOnePass = false;
    bool m_ShowUI_StepCorrection = true;
    bool m_ShowUI_BidirCorrection = true;
    bool m_ShowLogoImage = true;
    bool m_StepJobLastWhite = false;
    bool m_MediaTypeOnImportantSetting = false;
    bool m_EnableNegativeDirBand = false;
    bool m_ShowSpecialAxis = false;
    bool m_DeleteFileAfterPrint = false;
};

extern "C" QV_API CSerialize_BNConfig* QV_BNConfig();
