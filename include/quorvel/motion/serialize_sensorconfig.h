#pragma once

#include <cstdint>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

/// The role of a sensor on its motor's axis.
enum class ESensorPositionType : std::int32_t { None, Origin, Limit };
template <>
inline constexpr auto kEnumTexts<ESensorPositionType> = EnumTexts("None", "Origin", "Limit");

/// The signal level on which a sensor triggers.
enum class ESensorTriggerType : std::int32_t { None, High, Low };
template <>
inline constexpr auto kEnumTexts<ESensorTriggerType> = EnumTexts("None", "High", "Low");

/// The sensor input that serves a motor as its origin or limit switch.
struct SSensorConfigParam {
    EMotorIdType MotorId;
    ESensorPositionType PositionType;
    ESensorTriggerType TriggerType;
    int SensorIndex;
};
static_assert(sizeof(SSensorConfigParam) == 16);

/// A sensor with a single purpose: its input and its signal level.
struct SCertainSensorParam {
    int BottomSensorIndex;
    ESensorTriggerType SensorSignalType;
};
static_assert(sizeof(SCertainSensorParam) == 8);

/// Automatic media positioning. Widths in pixels.
struct SAutoMediaPositionParam {
    ESensorTriggerType SensorSignalType;
    int MediaWidth_pixel;
    int MediaWidth_pixel_Minimum;
};
static_assert(sizeof(SAutoMediaPositionParam) == 12);

/// "SensorConfig.xml": the sensor inputs, the origin and limit switch of each motor, five sensors with a single
/// purpose and automatic media positioning. The file must exist. No setter checks its values; every setter saves the
/// file at once, and a failed save keeps the new value in memory. Loading replaces both lists, which no other operation
/// changes but SensorConfigParam_Update.
class QV_API CSerialize_SensorConfig : public CSerialize_Base {
public:
    CSerialize_SensorConfig();
    CSerialize_SensorConfig(const CSerialize_SensorConfig& other);
    CSerialize_SensorConfig& operator=(const CSerialize_SensorConfig& other);
    ~CSerialize_SensorConfig() override;

    bool SensorIndex_Get(int* buffer, int& count);
    /// Several entries may share a motor and role.
    bool SensorConfigParam_Get(SSensorConfigParam* buffer, int& count);
    /// The first entry for the motor and role. False, without a record and with `param` unchanged, if there is none.
    bool SensorConfigParam_Get(EMotorIdType motor, ESensorPositionType position, SSensorConfigParam& param);
    /// The first entry with that sensor input. False, without a record, if there is none.
    bool SensorConfigParam_Get_2(int sensorIndex, SSensorConfigParam& param);
    /// Overwrites the first entry with the motor and role of `param`, and saves. When there is none it changes and
    /// writes nothing and is still true: motion modules rely on that.
    bool SensorConfigParam_Update(const SSensorConfigParam& param);

    /// The board-initialisation sensor: input 11, High until a file sets it. Only a file can change it.
    const SCertainSensorParam& SensorParam_BoardIni_Get();
    /// Input 3 until a file sets it.
    const SCertainSensorParam& SensorParam_ExistMedia_Get();
    bool SensorParam_ExistMedia_Set(const SCertainSensorParam& param);
    const SCertainSensorParam& SensorParam_PrintStart_Get();
    bool SensorParam_PrintStart_Set(const SCertainSensorParam& param);
    const SCertainSensorParam& SensorParam_ExistInk_Get();
    bool SensorParam_ExistInk_Set(const SCertainSensorParam& param);
    const SCertainSensorParam& SensorParam_Emergency_Get();
    bool SensorParam_Emergency_Set(const SCertainSensorParam& param);

    /// None, 0 and a smallest width of 5669 pixels until a file sets it.
    bool AutoMediaPositionParam_Get(SAutoMediaPositionParam& param);
    const SAutoMediaPositionParam& AutoMediaPositionParam_Get();
    bool AutoMediaPositionParam_Set(const SAutoMediaPositionParam& param);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_SensorIndexList(tam::XmlNode* node);
    bool Write_SensorIndexList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SensorConfigParamList(tam::XmlNode* node);
    bool Write_SensorConfigParamList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_SensorConfigParam(tam::XmlNode* node, SSensorConfigParam& param);
    bool Write_SensorConfigParam(tam::XmlDocument& doc, tam::XmlNode* parent, const SSensorConfigParam& param);
    bool Read_CertainSensorParam(tam::XmlNode* node, SCertainSensorParam& param);
    bool Write_CertainSensorParam(tam::XmlDocument& doc, tam::XmlNode* parent, const char* name,
                                  const SCertainSensorParam& param);
    bool Read_AutoMediaPositionParam(tam::XmlNode* node);
    bool Write_AutoMediaPositionParam(tam::XmlDocument& doc, tam::XmlNode* parent);

    std::vector<int> m_SensorIndexList;
    std::vector<SSensorConfigParam> m_SensorConfigParamList;
    SCertainSensorParam m_SensorParam_BoardIni{11, ESensorTriggerType::High};
    SCertainSensorParam m_SensorParam_ExistMedia{3, ESensorTriggerType::None};
    SCertainSensorParam m_SensorParam_PrintStart{0, ESensorTriggerType::None};
    SCertainSensorParam m_SensorParam_ExistInk{0, ESensorTriggerType::None};
    SCertainSensorParam m_SensorParam_Emergency{0, ESensorTriggerType::None};
    SAutoMediaPositionParam m_AutoMediaPositionParam{ESensorTriggerType::None, 0, 5669};
};

QV_API CSerialize_SensorConfig& QV_SensorConfig();
