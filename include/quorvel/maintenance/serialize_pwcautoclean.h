#pragma once

#include <cstdint>
#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"
#include "quorvel/maintenance/pwcspitparam.h"
#include "tamcommon/enumhelper.h"

enum class EAutoCleanType : std::int32_t {
    None,
    Spit,   ///< A spit with the setting's PWCSpitParam.
    Clean,  ///< The cleaning procedure that Clean_SubItemIndex selects.
};
template <>
inline constexpr auto kEnumTexts<EAutoCleanType> = EnumTexts("None", "Spit", "Clean");

#pragma pack(push, 1)
/// The cleaning before a job prints.
struct SAutoCleanParam_BeforePrint {
    bool Enable;
    EAutoCleanType AutoCleanType;
    /// A procedure index, stored unchanged: nothing checks it against the procedure file.
    std::int32_t Clean_SubItemIndex;
    SPWCSpitParam PWCSpitParam;
};

/// The cleaning while a job prints.
struct SAutoCleanParam_WhenPrint {
    bool Enable;
    EAutoCleanType AutoCleanType;
    std::int32_t Clean_SubItemIndex;
    SPWCSpitParam PWCSpitParam;
    std::int32_t PassInterval;  ///< Print passes between two cleanings.
};
#pragma pack(pop)
static_assert(sizeof(SAutoCleanParam_BeforePrint) == 41);
static_assert(sizeof(SAutoCleanParam_WhenPrint) == 45);

/// "PWCAutoClean.xml": whether and how the printer cleans its heads by itself. Everything is zero until a file says
/// otherwise; a missing file loads as that.
class QV_API CSerialize_PWCAutoClean : public CSerialize_Base {
public:
    CSerialize_PWCAutoClean();
    CSerialize_PWCAutoClean(const CSerialize_PWCAutoClean& other);
    CSerialize_PWCAutoClean& operator=(const CSerialize_PWCAutoClean& other);
    ~CSerialize_PWCAutoClean() override;

    const SAutoCleanParam_BeforePrint& AutoCleanParam_BeforePrint_Get();
    bool AutoCleanParam_BeforePrint_Set(const SAutoCleanParam_BeforePrint& param);

    const SAutoCleanParam_WhenPrint& AutoCleanParam_WhenPrint_Get();
    bool AutoCleanParam_WhenPrint_Set(const SAutoCleanParam_WhenPrint& param);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    /// Each setting is read from zero.
    bool Read_AutoCleanParam_BeforePrint(tam::XmlNode* node, SAutoCleanParam_BeforePrint& param);
    bool Write_AutoCleanParam_BeforePrint(tam::XmlDocument& doc, tam::XmlNode* parent,
                                          const SAutoCleanParam_BeforePrint& param);
    bool Read_AutoCleanParam_WhenPrint(tam::XmlNode* node, SAutoCleanParam_WhenPrint& param);
    bool Write_AutoCleanParam_WhenPrint(tam::XmlDocument& doc, tam::XmlNode* parent,
                                        const SAutoCleanParam_WhenPrint& param);

    // The spit block, as the procedure file has it. A block is read from zero; a SpitParam fills what its parent has
    // zeroed.
    bool Read_PWCSpitParam(tam::XmlNode* node, SPWCSpitParam& block);
    bool Write_PWCSpitParam(tam::XmlDocument& doc, tam::XmlNode* parent, const SPWCSpitParam& block);
    bool Read_PWCSpitParam_Simple(tam::XmlNode* node, SPWCSpitParam_Simple& block);
    bool Write_PWCSpitParam_Simple(tam::XmlDocument& doc, tam::XmlNode* parent, const SPWCSpitParam_Simple& block);
    bool Read_SpitParam(tam::XmlNode* node, SSpitParam& block);
    bool Write_SpitParam(tam::XmlDocument& doc, tam::XmlNode* parent, const SSpitParam& block);

    SAutoCleanParam_BeforePrint m_AutoCleanParam_BeforePrint{};
    SAutoCleanParam_WhenPrint m_AutoCleanParam_WhenPrint{};
};

extern "C" {

QV_API CSerialize_PWCAutoClean* QV_PWCAutoClean();

QV_API bool QV_PWCAutoClean_AutoCleanParam_BeforePrint_Get(SAutoCleanParam_BeforePrint& param);
QV_API bool QV_PWCAutoClean_AutoCleanParam_BeforePrint_Set(const SAutoCleanParam_BeforePrint& param);
QV_API bool QV_PWCAutoClean_AutoCleanParam_WhenPrint_Get(SAutoCleanParam_WhenPrint& param);
QV_API bool QV_PWCAutoClean_AutoCleanParam_WhenPrint_Set(const SAutoCleanParam_WhenPrint& param);
}
