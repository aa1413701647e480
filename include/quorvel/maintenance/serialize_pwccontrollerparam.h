#pragma once

#include <cstdint>
#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

#pragma pack(push, 1)
/// How the heads are kept while the printer is idle.
struct SHeadProtectParam {
    std::int32_t XPrecision_Pixel;
    bool ExistHeadMoisturizingDevice;
    bool HeadMoisturizingWhenIdle;
};
#pragma pack(pop)
static_assert(sizeof(SHeadProtectParam) == 6);

/// "PWCControllerParam.xml": the settings of the controller that protects the heads between jobs. The file must exist.
/// What it leaves out keeps its default: precision 50 pixels, a moisturizing device used when idle, the view hidden,
/// the automatic processor running.
class QV_API CSerialize_PWCControllerParam : public CSerialize_Base {
public:
    /// The defaults above.
    CSerialize_PWCControllerParam();
    CSerialize_PWCControllerParam(const CSerialize_PWCControllerParam& other);
    CSerialize_PWCControllerParam& operator=(const CSerialize_PWCControllerParam& other);
    ~CSerialize_PWCControllerParam() override;

    const SHeadProtectParam& HeadProtectParam_Get();
    /// Saves only when `save` is true; otherwise the change reaches the file with the next save.
    bool HeadProtectParam_Set(const SHeadProtectParam& param, bool save);

    bool ShowUI_HeadProtect_Get();
    bool ShowUI_HeadProtect_Set(bool show);

    bool RunAutoHeadProtectProcessor_Get();
    bool RunAutoHeadProtectProcessor_Set(bool run);

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_HeadProtectParam(tam::XmlNode* node);
    bool Write_HeadProtectParam(tam::XmlDocument& doc, tam::XmlNode* parent);

    SHeadProtectParam m_HeadProtectParam{50, true, true};
    bool m_ShowUI_HeadProtect = false;
    bool m_RunAutoHeadProtectProcessor = true;
};

extern "C" {

QV_API CSerialize_PWCControllerParam* QV_PWCControllerParam();
QV_API bool QV_PWCControllerParam_HeadProtectParam_Get(SHeadProtectParam& param);
/// Saves only when `save` is true.
QV_API bool QV_PWCControllerParam_HeadProtectParam_Set(const SHeadProtectParam& param, bool save);
QV_API bool QV_PWCControllerParam_ShowUI_HeadProtect_Get();
QV_API bool QV_PWCControllerParam_ShowUI_HeadProtect_Set(bool show);
QV_API bool QV_PWCControllerParam_RunAutoHeadProtectProcessor_Get();
QV_API bool QV_PWCControllerParam_RunAutoHeadProtectProcessor_Set(bool run);
}
