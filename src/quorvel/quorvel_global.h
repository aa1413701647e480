#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "quorvel/calibration/serialize_overlapinfo.h"
#include "quorvel/job/serialize_printhistory.h"
#include "quorvel/quorvel.h"

/// The registry: the library's own instance of each file, built when the library is loaded. Everything but the entry
/// points reaches it through the accessors, QV_<Domain>().
class CQuorvel_Global {
public:
    static CQuorvel_Global& Instance() { return ms_Instance; }

    /// True for exactly one caller in the life of the process.
    bool IsInitComplete_Set();
    bool Initialize(unsigned short headBoardType);
    bool HeadBoardType_Set(unsigned short headBoardType);
    /// Created and loaded at the first call, and kept even if that load fails. Throws std::bad_alloc.
    CSerialize_InkChannelConfig& Serialize_InkChannelConfig_Get();
    /// Created and loaded at the first call, and kept even if that load fails. Throws std::bad_alloc.
    CSerialize_CaliConfig_LineLocation& Serialize_CaliConfig_LineLocation_Get();

    // In the order of loading. The printer property is first because it names the folder of the others.
    CSerialize_PrinterProperty m_PrinterProperty;
    CSerialize_FeatherOption m_FeatherOption;
    CSerialize_HeadSubTypeVsSpeed m_HeadSubTypeVsSpeed;
    CSerialize_BNOption m_BNOption;
    CSerialize_Resolution m_Resolution;
    CSerialize_OverlapInfo m_OverlapInfo;
    CSerialize_CartUnit m_CartUnit;
    CSerialize_ColorGroupInfo m_ColorGroupInfo;
    CSerialize_PrintWay m_PrintWay;
    CSerialize_MoveCommonParam m_MoveCommonParam;
    CSerialize_PWCControllerParam m_PWCControllerParam;
    CSerialize_JobDataControllerParam m_JobDataControllerParam;
    CSerialize_ColorDensityParam m_ColorDensityParam;
    CSerialize_HeadLayoutInfo m_HeadLayoutInfo;
    CSerialize_BasicConfig m_BasicConfig;
    CSerialize_AutoAdjustVoltageParam m_AutoAdjustVoltageParam;
    CSerialize_PWCConfigTool m_PWCConfigTool;
    CSerialize_RicohWave m_RicohWave;
    CSerialize_ActualHeadLayoutInfo m_ActualHeadLayoutInfo;
    CSerialize_SensorConfig m_SensorConfig;
    CSerialize_PurgeInk m_PurgeInk;
    CSerialize_DeviceDriveParam m_DeviceDriveParam;
    CSerialize_PreviewFilePath m_PreviewFilePath;
    CSerialize_InkSensor_SubTank m_InkSensor_SubTank;
    CSerialize_PWCAutoClean m_PWCAutoClean;
    CSerialize_SpitModeInfo m_SpitModeInfo;
    CSerialize_BNConfig m_BNConfig;
    CSerialize_CaliConfig_Step m_CaliConfig_Step;
    CSerialize_CaliInfo_Step m_CaliInfo_Step;
    CSerialize_CaliConfig_NozzleAbandon m_CaliConfig_NozzleAbandon;
    CSerialize_ConfigType m_ConfigType;
    CSerialize_CaliInfo_Horizon m_CaliInfo_Horizon;
    CSerialize_LCDConfig m_LCDConfig;
    CSerialize_ZAxisParam m_ZAxisParam;
    CSerialize_CaliConfig_Pattern m_CaliConfig_Pattern;
    CSerialize_PrintHistory m_PrintHistory;
    CSerialize_InkStripeConfig m_InkStripeConfig;
    CSerialize_CaliConfig_Horizon m_CaliConfig_Horizon;
    CSerialize_CaliInfo_Vertical m_CaliInfo_Vertical;

    // Created on first use, and deleted first at unload: the ink channels, then the line location.
    std::unique_ptr<CSerialize_InkChannelConfig> m_pInkChannelConfig;
    std::unique_ptr<CSerialize_CaliConfig_LineLocation> m_pCaliConfig_LineLocation;

    std::atomic<bool> m_IsInitComplete = false;
    unsigned short m_HeadBoardType = 0;
    std::string m_HeadBoardTypeStr = "0000";

private:
    CQuorvel_Global() = default;
    /// Nothing is saved.
    ~CQuorvel_Global();

    static CQuorvel_Global ms_Instance;
};
