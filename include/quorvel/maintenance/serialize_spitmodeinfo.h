#pragma once

#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/framework/serialize_base.h"

/// Which spit mode one ink uses.
struct SSpitModeInfo {
    EColorCode ColorCode;
    int SpitModeIndex;
    std::string DisplayName;
};

/// "SpitModeInfo.xml": a spit mode and a display name for each ink. A colour may have several records: every look-up
/// and update takes the first. A missing file loads as an empty table.
class QV_API CSerialize_SpitModeInfo : public CSerialize_Base {
public:
    /// An empty table.
    CSerialize_SpitModeInfo();
    CSerialize_SpitModeInfo(const CSerialize_SpitModeInfo& other);
    CSerialize_SpitModeInfo& operator=(const CSerialize_SpitModeInfo& other);
    ~CSerialize_SpitModeInfo() override;

    /// The colours of all records in file order. A count too small gives false, logged, and is left as it was.
    bool ColorCodeList_Get(EColorCode* buffer, int& count);
    /// Sets the spit mode of the colour's record and saves. False, logged, with nothing written, for a colour without
    /// one.
    bool SpitModeInfo_Update(EColorCode color, int index);
    /// The colour's spit mode. A negative one is logged and given as it is; a colour without a record is logged and
    /// gives -1.
    int SpitModeIndex_Get(EColorCode color);
    /// The colour of the first record with the spit mode; None, logged, when there is none or it is None.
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
    bool Read_SpitModeInfo_Array(tam::XmlNode* node);
    bool Read_SpitModeInfo(tam::XmlNode* node, SSpitModeInfo& record);

    std::vector<SSpitModeInfo> m_SpitModeInfo;
};

extern "C" {

QV_API CSerialize_SpitModeInfo* QV_SpitModeInfo();
QV_API bool QV_SpitModeInfo_ColorCodeList_Get(EColorCode* buffer, int& count);
QV_API bool QV_SpitModeInfo_SpitModeInfo_Update(EColorCode color, int index);
QV_API int QV_SpitModeInfo_SpitModeIndex_Get(EColorCode color);
QV_API EColorCode QV_SpitModeInfo_ColorCode_Get(int index);
/// A colour without a record is logged and gives true and length 0; a buffer too small gives false without a record.
QV_API bool QV_SpitModeInfo_DisplayName_Get(EColorCode color, char* buffer, int& length);
}
