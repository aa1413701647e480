#pragma once

#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"
#include "tamcommon/sbufferdata.h"

struct SPrintSpeedModeVsValue {
    EPrintSpeedMode PrintSpeedMode;
    int SpeedValue;
};
static_assert(sizeof(SPrintSpeedModeVsValue) == 8);

/// One kind of print head that the printer can be fitted with, and its speed in each speed mode.
class CHeadSubTypeParam {
public:
    /// False, with the list unchanged, when memory is short.
    bool PrintSpeedModeVsValue_Add(SPrintSpeedModeVsValue entry);

    bool Selected = false;
    std::string SubTypeName;
    SBufferData<SPrintSpeedModeVsValue> SpeedModeVsValues;  ///< Where a mode stands twice, the first counts.
};

/// "HeadSubTypeVsSpeed.xml": the head sub-types with their speeds, one of them selected, and the speed range. The file
/// must exist. Speeds are stored encoded unless IsDebug is set; while loading, a speed below SpeedMin is dropped.
/// Where the file selects several sub-types, the first counts.
class QV_API CSerialize_HeadSubTypeVsSpeed : public CSerialize_Base {
public:
    CSerialize_HeadSubTypeVsSpeed();
    CSerialize_HeadSubTypeVsSpeed(const CSerialize_HeadSubTypeVsSpeed& other);
    CSerialize_HeadSubTypeVsSpeed& operator=(const CSerialize_HeadSubTypeVsSpeed& other);
    ~CSerialize_HeadSubTypeVsSpeed() override;

    int SpeedMin_Get();
    /// Speeds are not tested against it. At least 8000 in a file that loads.
    int SpeedMax_Get();

    /// The speed of the mode in the selected sub-type; 0 when there is none.
    int SpeedValue_Selected_Get(EPrintSpeedMode mode);
    /// Changes the speed of the mode in the selected sub-type. False, with nothing changed or saved, when there is no
    /// such speed, or when the speed is below SpeedMin and not IsDebug (the next load would drop it).
    bool SpeedValue_Selected_Set(EPrintSpeedMode mode, int value);

    int HeadSubType_Count_Get();
    /// Copies the name without a terminating zero. A null buffer asks for the length; otherwise the length is left as
    /// passed. A too small buffer logs "buffer is too small."; a bad index fails without a record.
    bool HeadSubType_Name_Get(int index, char* buffer, int& length);
    /// -1 when none is selected.
    int HeadSubType_SelectedIndex_Get();
    /// Selects that sub-type alone, and saves. A bad index is false without a record, and changes nothing.
    bool HeadSubType_SelectedIndex_Set(int index);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    /// Loading appends the file's sub-types to those held.
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_HeadSubTypeParam_Array(tam::XmlNode* node);
    bool Read_HeadSubTypeParam(tam::XmlNode* node);
    bool Read_SpeedModeVsSpeed_Array(tam::XmlNode* node, CHeadSubTypeParam& subType);
    bool Read_SpeedModeVsSpeed(tam::XmlNode* node, CHeadSubTypeParam& subType);
    bool Write_HeadSubTypeParam_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Write_HeadSubTypeParam(tam::XmlDocument& doc, tam::XmlNode* parent, const CHeadSubTypeParam& subType);
    bool Write_SpeedModeVsSpeed_Array(tam::XmlDocument& doc, tam::XmlNode* parent, const CHeadSubTypeParam& subType);
    bool Write_SpeedModeVsSpeed(tam::XmlDocument& doc, tam::XmlNode* parent, SPrintSpeedModeVsValue entry);
    /// Frees the sub-types; the destructor's work.
    bool Release();

    bool m_IsDebug = false;
    int m_SpeedMin = 10000;
    int m_SpeedMax = 1000000;
    SBufferData<CHeadSubTypeParam> m_HeadSubTypes;
};

extern "C" QV_API CSerialize_HeadSubTypeVsSpeed* QV_HeadSubTypeVsSpeed();
