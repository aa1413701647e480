/*
 * Holds two auto-clean parameter blocks, one applied before printing and one during it, and keeps
 * them in PWCAutoClean.xml. The tables in Format describe the file level by level: root,
 * auto-clean block, spit block, simple spit block, spit parameters. At each nested level a table
 * calls a member of this class, which runs the table of the next level, with this passed along as
 * the owner. The setters replace a whole block in memory and then save.
 */
#include "quorvel/maintenance/serialize_pwcautoclean.h"

#include "quorvel/maintenance/spitparam.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

// The tables are declared from the inside out, because the initializer of a static constexpr
// member can use just those members declared before it.
struct CSerialize_PWCAutoClean::Format {
    using Self = CSerialize_PWCAutoClean;
    // clang-format off
    static constexpr auto kPWCSpitParam_Simple = maintenance::PWCSpitParam_Simple(&Self::Read_SpitParam,
                                                                                  &Self::Write_SpitParam);
    // Names the reader and writer of the simple block, whose own table leads on to Read_SpitParam
    // and Write_SpitParam.
    static constexpr auto kPWCSpitParam = maintenance::PWCSpitParam(&Self::Read_PWCSpitParam_Simple,
                                                                    &Self::Write_PWCSpitParam_Simple);

    // Shares kPWCSpitParam with the table below, so the nested spit block has one XML form in both
    // places.
    static constexpr auto kBeforePrint = xml::Children("AutoCleanParam_BeforePrint", xml::Unknown::NodeName,
        xml::Field("Enable", &SAutoCleanParam_BeforePrint::Enable),
        xml::Field("AutoCleanType", &SAutoCleanParam_BeforePrint::AutoCleanType),
        xml::Field("Clean_SubItemIndex", &SAutoCleanParam_BeforePrint::Clean_SubItemIndex),
        xml::Section(kPWCSpitParam, &SAutoCleanParam_BeforePrint::PWCSpitParam, &Self::Read_PWCSpitParam,
                     &Self::Write_PWCSpitParam));

    // The fields of the before-print block plus PassInterval, which is listed after the nested
    // section.
    static constexpr auto kWhenPrint = xml::Children("AutoCleanParam_WhenPrint", xml::Unknown::NodeName,
        xml::Field("Enable", &SAutoCleanParam_WhenPrint::Enable),
        xml::Field("AutoCleanType", &SAutoCleanParam_WhenPrint::AutoCleanType),
        xml::Field("Clean_SubItemIndex", &SAutoCleanParam_WhenPrint::Clean_SubItemIndex),
        xml::Section(kPWCSpitParam, &SAutoCleanParam_WhenPrint::PWCSpitParam, &Self::Read_PWCSpitParam,
                     &Self::Write_PWCSpitParam),
        xml::Field("PassInterval", &SAutoCleanParam_WhenPrint::PassInterval));

    // A section here also names the member it fills, so the readers and writers receive the block
    // as an argument rather than naming it themselves.
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kBeforePrint, &Self::m_AutoCleanParam_BeforePrint, &Self::Read_AutoCleanParam_BeforePrint,
                     &Self::Write_AutoCleanParam_BeforePrint),
        xml::Section(kWhenPrint, &Self::m_AutoCleanParam_WhenPrint, &Self::Read_AutoCleanParam_WhenPrint,
                     &Self::Write_AutoCleanParam_WhenPrint));
    // clang-format on
};

CSerialize_PWCAutoClean::CSerialize_PWCAutoClean() = default;

CSerialize_PWCAutoClean::CSerialize_PWCAutoClean(const CSerialize_PWCAutoClean& other) = default;

CSerialize_PWCAutoClean& CSerialize_PWCAutoClean::operator=(const CSerialize_PWCAutoClean& other) = default;

CSerialize_PWCAutoClean::~CSerialize_PWCAutoClean() = default;

std::string CSerialize_PWCAutoClean::XmlFileName() {
    return "PWCAutoClean.xml";
}

bool CSerialize_PWCAutoClean::AllowAbsentFile() {
    return true;
}

bool CSerialize_PWCAutoClean::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_PWCAutoClean::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_PWCAutoClean::Read_AutoCleanParam_BeforePrint(xml::Node* node, SAutoCleanParam_BeforePrint& param) {
    // Reset first, so that a field the element leaves out gets its default rather than a value
    // from an earlier load.
    param = {};
    return Format::kBeforePrint.Read(node, param, QV_HERE, this);
}

bool CSerialize_PWCAutoClean::Write_AutoCleanParam_BeforePrint(xml::Document& doc, xml::Node* parent,
                                                               const SAutoCleanParam_BeforePrint& param) {
    // The owner is passed so that the table can call Write_PWCSpitParam for the nested block.
    return Format::kBeforePrint.Write(doc, parent, param, this);
}

bool CSerialize_PWCAutoClean::Read_AutoCleanParam_WhenPrint(xml::Node* node, SAutoCleanParam_WhenPrint& param) {
    // Reset as in the before-print reader, which here covers PassInterval too.
    param = {};
    return Format::kWhenPrint.Read(node, param, QV_HERE, this);
}

bool CSerialize_PWCAutoClean::Write_AutoCleanParam_WhenPrint(xml::Document& doc, xml::Node* parent,
                                                             const SAutoCleanParam_WhenPrint& param) {
    return Format::kWhenPrint.Write(doc, parent, param, this);
}

bool CSerialize_PWCAutoClean::Read_PWCSpitParam(xml::Node* node, SPWCSpitParam& block) {
    // The two outer spit levels go through ReadBlock, while the innermost one calls Load on its
    // table.
    return maintenance::ReadBlock(Format::kPWCSpitParam, node, block, QV_HERE, this);
}

bool CSerialize_PWCAutoClean::Write_PWCSpitParam(xml::Document& doc, xml::Node* parent, const SPWCSpitParam& block) {
    return Format::kPWCSpitParam.Write(doc, parent, block, this);
}

bool CSerialize_PWCAutoClean::Read_PWCSpitParam_Simple(xml::Node* node, SPWCSpitParam_Simple& block) {
    return maintenance::ReadBlock(Format::kPWCSpitParam_Simple, node, block, QV_HERE, this);
}

bool CSerialize_PWCAutoClean::Write_PWCSpitParam_Simple(xml::Document& doc, xml::Node* parent,
                                                        const SPWCSpitParam_Simple& block) {
    return Format::kPWCSpitParam_Simple.Write(doc, parent, block, this);
}

bool CSerialize_PWCAutoClean::Read_SpitParam(xml::Node* node, SSpitParam& block) {
    return maintenance::kSpitParam.Load(node, block, QV_HERE, this);
}

bool CSerialize_PWCAutoClean::Write_SpitParam(xml::Document& doc, xml::Node* parent, const SSpitParam& block) {
    // No owner is passed, unlike in the writers above: the chain of member writers ends here.
    return maintenance::kSpitParam.Write(doc, parent, block);
}

const SAutoCleanParam_BeforePrint& CSerialize_PWCAutoClean::AutoCleanParam_BeforePrint_Get() {
    return m_AutoCleanParam_BeforePrint;
}

bool CSerialize_PWCAutoClean::AutoCleanParam_BeforePrint_Set(const SAutoCleanParam_BeforePrint& param) {
    // The nested spit block is replaced too, so a caller who wants to change one field should
    // start from a copy of what the getter returns.
    m_AutoCleanParam_BeforePrint = param;
    return QV_CHECK(Serialize());
}

const SAutoCleanParam_WhenPrint& CSerialize_PWCAutoClean::AutoCleanParam_WhenPrint_Get() {
    return m_AutoCleanParam_WhenPrint;
}

bool CSerialize_PWCAutoClean::AutoCleanParam_WhenPrint_Set(const SAutoCleanParam_WhenPrint& param) {
    // The writer is handed this member through kRoot, so it must hold the new values before the
    // save begins.
    m_AutoCleanParam_WhenPrint = param;
    return QV_CHECK(Serialize());
}
