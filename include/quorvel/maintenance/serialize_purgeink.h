#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

/// Which control device purges one ink.
struct SPurgeInfo {
    EColorCode ColorCode;
    int ControlDeviceIndex;
    std::string DisplayName;
};

/// "PurgeInk.xml": a purge device and a display name for each ink. A colour may have several records: every look-up
/// and update takes the first. A missing file loads as an empty table.
class QV_API CSerialize_PurgeInk : public CSerialize_Base {
public:
    /// An empty table.
    CSerialize_PurgeInk();
    CSerialize_PurgeInk(const CSerialize_PurgeInk& other);
    CSerialize_PurgeInk& operator=(const CSerialize_PurgeInk& other);
    ~CSerialize_PurgeInk() override;

    /// The colours of all records in file order. A count too small gives false, logged, and is left as it was.
    bool ColorCodeList_Get(EColorCode* buffer, int& count);
    /// Sets the device of the colour's record and saves. False, logged, with nothing written, for a colour without one.
    bool PurgeInfo_Update(EColorCode color, int index);
    /// -1, without a record, for a colour without a record.
    int ControlDeviceIndex_Get(EColorCode color);
    /// The colour of the first record with the device; None, without a record, when there is none.
    EColorCode ColorCode_Get(int index);
    /// Empty, logged, for a colour without a record.
    std::string DisplayName_Get(EColorCode color);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    /// Replaces the table by the records of the element.
    bool Read_PurgeInfo_Array(tam::XmlNode* node);
    bool Read_PurgeInfo(tam::XmlNode* node, SPurgeInfo& record);

    std::vector<SPurgeInfo> m_PurgeInfo;
};

extern "C" {

QV_API CSerialize_PurgeInk* QV_PurgeInk();
QV_API bool QV_PurgeInk_ColorCodeList_Get(EColorCode* buffer, int& count);
QV_API bool QV_PurgeInk_PurgeInfo_Update(EColorCode color, int index);
QV_API int QV_PurgeInk_ControlDeviceIndex_Get(EColorCode color);
QV_API EColorCode QV_PurgeInk_ColorCode_Get(int index);
/// A colour without a record gives true and length 0; a buffer too small gives false without a record.
QV_API bool QV_PurgeInk_DisplayName_Get(EColorCode color, char* buffer, int& length);
}
