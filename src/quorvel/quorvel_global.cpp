#include "quorvel/quorvel_global.h"

#include <boost/convert/parameters.hpp>

#include "os/file.h"
#include "quorvel/framework/headboard.h"
#include "quorvel/support/log.h"
#include "quorvel/support/paths.h"
#include "tamcommon/configcontentconvert.h"

using namespace quorvel;

namespace {

bool Load(auto& serializer) {
    return serializer.Deserialize();
}

/// For a file that start-up can do without: if it does not load, it is written anew from memory, but only once whatever
/// it held is safe in <stem>.damaged. Always true.
bool LoadOrRewrite(CSerialize_Base& serializer) {
    if (serializer.Deserialize()) return true;
    const std::string path = serializer.XmlFilePath_Get();
    std::string bytes;
    const std::error_code unread = os::File_Read(path, bytes);
    const bool kept = !unread && !os::File_Replace(ToText(ToPath(path).replace_extension(".damaged")), bytes);
    if (kept || os::IsAbsent(unread)) serializer.Serialize();
    return true;
}

CQuorvel_Global& Registry() {
    return CQuorvel_Global::Instance();
}

}  // namespace

CQuorvel_Global CQuorvel_Global::ms_Instance;

CQuorvel_Global::~CQuorvel_Global() {
    m_pInkChannelConfig.reset();
    m_pCaliConfig_LineLocation.reset();
}

bool CQuorvel_Global::IsInitComplete_Set() {
    return QV_CHECK(!m_IsInitComplete.exchange(true));
}

bool CQuorvel_Global::HeadBoardType_Set(unsigned short headBoardType) {
    m_HeadBoardType = headBoardType;
    m_HeadBoardTypeStr = CConfigContentConvert::Int32_2_String(headBoardType, 4, boost::cnv::base::hex);
    return true;
}

bool CQuorvel_Global::Initialize(unsigned short headBoardType) {
    HeadBoardType_Set(headBoardType);
    // clang-format off
    const bool loaded = Load(m_PrinterProperty)
        && LoadOrRewrite(m_FeatherOption)
        && Load(m_HeadSubTypeVsSpeed)
        && Load(m_BNOption)
        && Load(m_Resolution)
        && Load(m_OverlapInfo)
        && Load(m_CartUnit)
        && Load(m_ColorGroupInfo)
        && Load(m_PrintWay)
        && Load(m_MoveCommonParam)
        && Load(m_PWCControllerParam)
        && Load(m_JobDataControllerParam)
        && Load(m_ColorDensityParam)
        && Load(m_HeadLayoutInfo)
        && LoadOrRewrite(m_BasicConfig)
        && Load(m_AutoAdjustVoltageParam)
        && Load(m_PWCConfigTool)
        && Load(m_RicohWave)
        && Load(m_ActualHeadLayoutInfo)
        && Load(m_SensorConfig)
        && Load(m_PurgeInk)
        && Load(m_DeviceDriveParam)
        && LoadOrRewrite(m_PreviewFilePath)
        && Load(m_InkSensor_SubTank)
        && Load(m_PWCAutoClean)
        && Load(m_SpitModeInfo)
        && Load(m_BNConfig)
        && Load(m_CaliConfig_Step)
        && Load(m_CaliInfo_Step)
        && Load(m_CaliConfig_NozzleAbandon)
        && Load(m_ConfigType)
        && Load(m_CaliInfo_Horizon)
        && Load(m_LCDConfig)
        && Load(m_ZAxisParam)
        && LoadOrRewrite(m_CaliConfig_Pattern)
        && LoadOrRewrite(m_PrintHistory)
        && Load(m_InkStripeConfig)
        && Load(m_CaliConfig_Horizon)
        && Load(m_CaliInfo_Vertical);
    // clang-format on
    return QV_CHECK(loaded);
}

CSerialize_InkChannelConfig& CQuorvel_Global::Serialize_InkChannelConfig_Get() {
    if (!m_pInkChannelConfig) {
        m_pInkChannelConfig = std::make_unique<CSerialize_InkChannelConfig>();
        QV_CHECK(m_pInkChannelConfig->Deserialize());
    }
    return *m_pInkChannelConfig;
}

CSerialize_CaliConfig_LineLocation& CQuorvel_Global::Serialize_CaliConfig_LineLocation_Get() {
    if (!m_pCaliConfig_LineLocation) {
        m_pCaliConfig_LineLocation = std::make_unique<CSerialize_CaliConfig_LineLocation>();
        QV_CHECK(m_pCaliConfig_LineLocation->Deserialize());
    }
    return *m_pCaliConfig_LineLocation;
}

const std::string& quorvel::HeadBoardFolderName() {
    return Registry().m_HeadBoardTypeStr;
}

// The accessors, in the order of the members.

CSerialize_PrinterProperty* QV_PrinterProperty() {
    return &Registry().m_PrinterProperty;
}

CSerialize_FeatherOption& QV_FeatherOption() {
    return Registry().m_FeatherOption;
}

CSerialize_HeadSubTypeVsSpeed* QV_HeadSubTypeVsSpeed() {
    return &Registry().m_HeadSubTypeVsSpeed;
}

CSerialize_BNOption* QV_BNOption() {
    return &Registry().m_BNOption;
}

CSerialize_Resolution& QV_Resolution() {
    return Registry().m_Resolution;
}

CSerialize_CartUnit* QV_CartInfo() {
    return &Registry().m_CartUnit;
}

CSerialize_ColorGroupInfo* QV_ColorGroup() {
    return &Registry().m_ColorGroupInfo;
}

CSerialize_PrintWay* QV_PrintWay() {
    return &Registry().m_PrintWay;
}

CSerialize_MoveCommonParam* QV_MoveCommonParam() {
    return &Registry().m_MoveCommonParam;
}

CSerialize_PWCControllerParam* QV_PWCControllerParam() {
    return &Registry().m_PWCControllerParam;
}

CSerialize_JobDataControllerParam* QV_JobDataControllerParam() {
    return &Registry().m_JobDataControllerParam;
}

CSerialize_ColorDensityParam* QV_ColorDensityParam() {
    return &Registry().m_ColorDensityParam;
}

CSerialize_HeadLayoutInfo* QV_HeadLayoutInfo() {
    return &Registry().m_HeadLayoutInfo;
}

CSerialize_BasicConfig* QV_BasicConfig() {
    return &Registry().m_BasicConfig;
}

CSerialize_AutoAdjustVoltageParam* QV_AutoVoltage() {
    return &Registry().m_AutoAdjustVoltageParam;
}

CSerialize_PWCConfigTool* QV_PWCConfigTool() {
    return &Registry().m_PWCConfigTool;
}

CSerialize_RicohWave* QV_RicohWave() {
    return &Registry().m_RicohWave;
}

CSerialize_ActualHeadLayoutInfo* QV_ActualHeadLayout() {
    return &Registry().m_ActualHeadLayoutInfo;
}

CSerialize_SensorConfig& QV_SensorConfig() {
    return Registry().m_SensorConfig;
}

CSerialize_PurgeInk* QV_PurgeInk() {
    return &Registry().m_PurgeInk;
}

CSerialize_DeviceDriveParam* QV_DeviceDriveParam() {
    return &Registry().m_DeviceDriveParam;
}

CSerialize_PreviewFilePath* QV_PreviewFilePath() {
    return &Registry().m_PreviewFilePath;
}

CSerialize_InkSensor_SubTank* QV_InkSensor_SubTank() {
    return &Registry().m_InkSensor_SubTank;
}

CSerialize_PWCAutoClean* QV_PWCAutoClean() {
    return &Registry().m_PWCAutoClean;
}

CSerialize_SpitModeInfo* QV_SpitModeInfo() {
    return &Registry().m_SpitModeInfo;
}

CSerialize_BNConfig* QV_BNConfig() {
    return &Registry().m_BNConfig;
}

CSerialize_CaliConfig_Step& QV_CaliConfig_Step() {
    return Registry().m_CaliConfig_Step;
}

CSerialize_CaliInfo_Step& QV_CaliInfo_Step() {
    return Registry().m_CaliInfo_Step;
}

CSerialize_CaliConfig_NozzleAbandon* QV_CaliConfig_NozzleAbandon() {
    return &Registry().m_CaliConfig_NozzleAbandon;
}

CSerialize_ConfigType* QV_ConfigType() {
    return &Registry().m_ConfigType;
}

CSerialize_CaliInfo_Horizon& QV_CaliInfo_Horizon() {
    return Registry().m_CaliInfo_Horizon;
}

CSerialize_LCDConfig* QV_LCDConfig() {
    return &Registry().m_LCDConfig;
}

CSerialize_ZAxisParam* QV_ZAxisParam() {
    return &Registry().m_ZAxisParam;
}

CSerialize_CaliConfig_Pattern& QV_CaliConfig_Pattern() {
    return Registry().m_CaliConfig_Pattern;
}

CSerialize_PrintHistory* QV_PrintHistory() {
    return &Registry().m_PrintHistory;
}

CSerialize_InkStripeConfig& QV_InkStripeConfig() {
    return Registry().m_InkStripeConfig;
}

CSerialize_CaliConfig_Horizon& QV_CaliConfig_Horizon() {
    return Registry().m_CaliConfig_Horizon;
}

CSerialize_CaliInfo_Vertical* QV_CaliInfo_Vertical() {
    return &Registry().m_CaliInfo_Vertical;
}

CSerialize_InkChannelConfig* QV_InkChannelConfig() {
    return Guard(QV_HERE, static_cast<CSerialize_InkChannelConfig*>(nullptr),
                 [] { return &Registry().Serialize_InkChannelConfig_Get(); });
}

CSerialize_CaliConfig_LineLocation* QV_CaliConfig_LineLocation() {
    return Guard(QV_HERE, static_cast<CSerialize_CaliConfig_LineLocation*>(nullptr),
                 [] { return &Registry().Serialize_CaliConfig_LineLocation_Get(); });
}
