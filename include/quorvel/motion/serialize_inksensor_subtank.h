#pragma once

#include "brenniccommon/colorcode.h"
#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"
#include "tamcommon/sbufferdata.h"

/// The sensor that watches the sub tank of an ink.
struct SInkTankParam {
    EColorCode ColorCode;
    int SensorIndex;
    /// Kept in memory but not in the file: every record that is read has 14 and 20.
    int ExtraValue1;
    int ExtraValue2;
};
static_assert(sizeof(SInkTankParam) == 16);

/// "InkSensor_SubTank.xml": the sub-tank sensor of each ink. A missing file gives an empty list; loading replaces it.
class QV_API CSerialize_InkSensor_SubTank : public CSerialize_Base {
public:
    CSerialize_InkSensor_SubTank();
    CSerialize_InkSensor_SubTank(const CSerialize_InkSensor_SubTank& other);
    CSerialize_InkSensor_SubTank& operator=(const CSerialize_InkSensor_SubTank& other);
    ~CSerialize_InkSensor_SubTank() override;

    /// Good until the next change or load.
    const SBufferData<SInkTankParam>& InkTankParamList_Get();
    bool InkTankParamList_Get(SInkTankParam* buffer, int& count);
    /// Replaces the list and saves. A negative count, or a null array with a positive count, is refused and changes
    /// nothing; so are records that cannot be copied: the old list stays, in memory and in the file.
    bool InkTankParamList_Set(const SInkTankParam* records, int count);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    SBufferData<SInkTankParam> m_InkTankParamList;
};

extern "C" QV_API CSerialize_InkSensor_SubTank* QV_InkSensor_SubTank();
