#pragma once

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"
#include "tamcommon/sbufferdata.h"

/// The voltage ratio that belongs to a temperature.
struct SVoltageRatio {
    float Temperature;
    float Ratio;
};
static_assert(sizeof(SVoltageRatio) == 8);

/// "VoltageRatio.xml": voltage ratios by temperature. The library keeps no instance: a host creates one and loads it
/// with Deserialize(). A missing file gives an empty table; loading replaces the table.
class QV_API CSerialize_VoltageRatio : public CSerialize_Base {
public:
    CSerialize_VoltageRatio();
    CSerialize_VoltageRatio(const CSerialize_VoltageRatio& other);
    CSerialize_VoltageRatio& operator=(const CSerialize_VoltageRatio& other);
    ~CSerialize_VoltageRatio() override;

    /// Good until the next load.
    const SBufferData<SVoltageRatio>& VoltageRatioList_Get() const;
    /// The ratio of the entry nearest to the temperature, the first of equally near ones, without interpolation. 1.0
    /// for an empty table.
    float GetRatioByTemperature(float temperature);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    SBufferData<SVoltageRatio> m_VoltageRatioList;
};
