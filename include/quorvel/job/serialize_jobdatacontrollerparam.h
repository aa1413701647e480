#pragma once

#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

struct SPrintParam {
    int AccDistance_Error_Percent;  ///< Stored as given; AccDistance_Error_Percent_Get limits it.
};
static_assert(sizeof(SPrintParam) == 4);

/// "JobDataControllerParam.xml": the parameters of the job data controller. The file must exist. The setter saves the
/// whole file at once: false when the save fails, with the new record kept in memory.
class QV_API CSerialize_JobDataControllerParam : public CSerialize_Base {
public:
    CSerialize_JobDataControllerParam();
    CSerialize_JobDataControllerParam(const CSerialize_JobDataControllerParam& other);
    CSerialize_JobDataControllerParam& operator=(const CSerialize_JobDataControllerParam& other);
    ~CSerialize_JobDataControllerParam() override;

    /// The record as stored, whatever its range.
    const SPrintParam& PrintParam_Get();
    bool PrintParam_Set(const SPrintParam& param);

    /// The stored error limited to 0 to 100.
    int AccDistance_Error_Percent_Get();

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Write_PrintParam(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_PrintParam(tam::XmlNode* node);

    SPrintParam m_PrintParam{0};
};

extern "C" QV_API CSerialize_JobDataControllerParam* QV_JobDataControllerParam();
