#include "quorvel/maintenance/serialize_pwcconfigtool.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "quorvel/maintenance/stepkinds.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

using Steps = std::list<CPWCSubOperationParam*>;

// clang-format off
constexpr auto kPwcConfigToolCommon = xml::Children("SPwcConfigToolCommon", xml::Unknown::NodeNameColon,
    xml::Field("ShowUI", &SPwcConfigToolCommon::ShowUI));

constexpr auto kAvailableOperationList = xml::List("AvailableOperationList", xml::Unknown::ElementNameCamel,
    xml::kSubItem);

constexpr auto kCleanType = xml::Value("PWCConfigCleanType");
// clang-format on

constexpr std::string_view kSetArray = "PWCConfigCleanData_Array";
constexpr std::string_view kSet = "PWCConfigCleanData";
constexpr std::string_view kProcedureArray = "PWCConfigCleanData_Sub_Array";
constexpr std::string_view kProcedure = "PWCConfigCleanData_Sub";
constexpr std::string_view kSteps = "PWCMultipleOperationParam";

/// A block of any kind, aligned for its 32-bit fields.
using Block = std::array<std::int32_t, 8>;

/// Gives the step the kind and the block that its element holds.
bool ReadStep(const maintenance::StepKind& kind, xml::Node* element, CPWCSubOperationParam& step, const Site& site) {
    Block block{};
    if (kind.read != nullptr && !kind.read(element, block.data(), site)) return false;
    return step.Init_Param(kind.type, block.data(), kind.blockSize);
}

bool WriteStep(xml::Document& doc, xml::Node* parent, const maintenance::StepKind& kind,
               const CPWCSubOperationParam& step) {
    if (kind.blockSize == 0) {
        xml::AddElement(doc, parent, kind.element);
        return true;
    }
    // Only a step that a host has broken through the pointers it was given lacks its block.
    if (step.ParamBufferLen_Get() != kind.blockSize || step.ParamBuffer_Get() == nullptr) return QV_FAILURE();
    return kind.write(doc, parent, step.ParamBuffer_Get());
}

}  // namespace

struct CSerialize_PWCConfigTool::Format {
    using Self = CSerialize_PWCConfigTool;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::Silent,
        xml::Section(kPwcConfigToolCommon, &Self::Read_PwcConfigToolCommon, &Self::Write_PwcConfigToolCommon),
        xml::Section(kAvailableOperationList, &Self::Read_AvailableOperationList,
                     &Self::Write_AvailableOperationList),
        xml::Section("PWCConfigCleanData_Array", &Self::Read_PWCConfigCleanData_Array,
                     &Self::Write_PWCConfigCleanData_Array));
    // clang-format on
};

struct CSerialize_PWCConfigTool::CopySet {
    std::unique_ptr<CPWCConfigCleanData> operator()(const CPWCConfigCleanData& source) const {
        auto set = std::make_unique<CPWCConfigCleanData>();
        set->PWCConfigCleanType_Set(source.PWCConfigCleanType_Get());
        for (CPWCConfigCleanData_Sub* procedure : source.ConfigCleanData_Sub_Array_Get()) {
            if (!set->ConfigCleanData_Sub_Add(*procedure)) throw std::bad_alloc();
        }
        return set;
    }
};

// Construction, copy and destruction

CSerialize_PWCConfigTool::CSerialize_PWCConfigTool()
    : m_AvailableOperationList{EPWCOperationType::Wait, EPWCOperationType::Spit, EPWCOperationType::AbsorbInkOfHead,
                               EPWCOperationType::AbsorbInkOfTray, EPWCOperationType::WipeInk} {
    FormatRevision_Set(3);
    for (const EPWCConfigCleanType type : {EPWCConfigCleanType::Auto, EPWCConfigCleanType::Manual}) {
        auto set = std::make_unique<CPWCConfigCleanData>();
        set->PWCConfigCleanType_Set(type);
        m_PWCConfigCleanData.Add(std::move(set));
    }
}

CSerialize_PWCConfigTool::CSerialize_PWCConfigTool(const CSerialize_PWCConfigTool& other) = default;

CSerialize_PWCConfigTool& CSerialize_PWCConfigTool::operator=(const CSerialize_PWCConfigTool& other) {
    if (this != &other) {
        CSerialize_PWCConfigTool copy(other);
        CSerialize_Base::operator=(other);
        m_PwcConfigToolCommon = copy.m_PwcConfigToolCommon;
        m_AvailableOperationList.swap(copy.m_AvailableOperationList);
        m_PWCConfigCleanData.swap(copy.m_PWCConfigCleanData);
    }
    return *this;
}

CSerialize_PWCConfigTool::~CSerialize_PWCConfigTool() = default;

// The file

std::string CSerialize_PWCConfigTool::XmlFileName() {
    return "PWCConfigTool.xml";
}

bool CSerialize_PWCConfigTool::AllowAbsentFile() {
    return true;
}

bool CSerialize_PWCConfigTool::IsAddPrinterSubTypeToXmlPath() {
    return true;
}

bool CSerialize_PWCConfigTool::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_PWCConfigTool::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_PWCConfigTool::Read_PwcConfigToolCommon(xml::Node* node) {
    return kPwcConfigToolCommon.Read(node, m_PwcConfigToolCommon, QV_HERE);
}

bool CSerialize_PWCConfigTool::Write_PwcConfigToolCommon(xml::Document& doc, xml::Node* parent) const {
    return kPwcConfigToolCommon.Write(doc, parent, m_PwcConfigToolCommon);
}

bool CSerialize_PWCConfigTool::Read_AvailableOperationList(xml::Node* node) {
    return kAvailableOperationList.Read(node, m_AvailableOperationList, QV_HERE);
}

bool CSerialize_PWCConfigTool::Write_AvailableOperationList(xml::Document& doc, xml::Node* parent) const {
    return kAvailableOperationList.Write(doc, parent, m_AvailableOperationList);
}

// A set or procedure that fails to read is left out and the reading goes on; since that happens only for a malformed
// number, the failure is passed up all the same, and the load fails once the rest has been read.

bool CSerialize_PWCConfigTool::Read_PWCConfigCleanData_Array(xml::Node* node) {
    m_PWCConfigCleanData.Clear();
    bool read = true;
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kSet) {
            read = Read_PWCConfigCleanData(child) && read;
        } else {
            xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
        }
    }
    return read;
}

bool CSerialize_PWCConfigTool::Read_PWCConfigCleanData(xml::Node* node) {
    auto set = std::make_unique<CPWCConfigCleanData>();
    bool read = true;
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kCleanType.name) {
            EPWCConfigCleanType type = EPWCConfigCleanType::None;
            read = kCleanType.Read(child, type, QV_HERE) && read;
            set->PWCConfigCleanType_Set(type);
        } else if (xml::Name(child) == kProcedureArray) {
            read = Read_PWCConfigCleanData_Sub_Array(*set, child) && read;
        } else {
            xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
        }
    }
    m_PWCConfigCleanData.Add(std::move(set));
    return read;
}

bool CSerialize_PWCConfigTool::Read_PWCConfigCleanData_Sub_Array(CPWCConfigCleanData& set, xml::Node* node) {
    set.Clear_CleanData_Sub();
    bool read = true;
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kProcedure) {
            read = Read_PWCConfigCleanData_Sub(set, child) && read;
        } else {
            xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
        }
    }
    return read;
}

bool CSerialize_PWCConfigTool::Read_PWCConfigCleanData_Sub(CPWCConfigCleanData& set, xml::Node* node) {
    CPWCConfigCleanData_Sub procedure;
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == "NameKey") {
            if (!procedure.Deserialize_NameKey(child)) return QV_FAILURE();
        } else if (xml::Name(child) == kSteps) {
            if (!Read_OperationParamList(child, procedure)) return QV_FAILURE();
        }
    }
    return QV_CHECK(set.ConfigCleanData_Sub_Add(procedure));
}

bool CSerialize_PWCConfigTool::Read_OperationParamList(xml::Node* node, CPWCConfigCleanData_Sub& procedure) {
    Steps steps;
    const auto release = [&steps] { CPWCSubOperationParam::ParamList_ReleaseContent(steps); };
    try {
        for (xml::Node* child : xml::Elements(node)) {
            auto step = std::make_unique<CPWCSubOperationParam>();
            if (const maintenance::StepKind* kind = maintenance::StepKind_FindElement(xml::Name(child))) {
                if (!ReadStep(*kind, child, *step, QV_HERE)) {
                    release();
                    return QV_FAILURE();
                }
            } else {
                xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
            }
            steps.push_back(step.get());
            step.release();
        }
        const bool set = procedure.OperationParamList_Set(&steps);
        release();
        return QV_CHECK(set);
    } catch (...) {
        release();
        throw;
    }
}

// A save in which any part cannot be written fails as a whole, so that no procedure is ever lost from the file.

bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData_Array(xml::Document& doc, xml::Node* parent) const {
    xml::Node* element = xml::AddElement(doc, parent, kSetArray);
    for (const CPWCConfigCleanData* set : m_PWCConfigCleanData) {
        if (!Write_PWCConfigCleanData(doc, element, *set)) return QV_FAILURE();
    }
    return true;
}

bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData(xml::Document& doc, xml::Node* parent,
                                                        const CPWCConfigCleanData& set) const {
    xml::Node* element = xml::AddElement(doc, parent, kSet);
    kCleanType.Write(doc, element, set.PWCConfigCleanType_Get());
    return QV_CHECK(Write_PWCConfigCleanData_Sub_Array(doc, element, set.ConfigCleanData_Sub_Array_Get()));
}

bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData_Sub_Array(
    xml::Document& doc, xml::Node* parent, const std::vector<CPWCConfigCleanData_Sub*>& procedures) const {
    xml::Node* element = xml::AddElement(doc, parent, kProcedureArray);
    for (const CPWCConfigCleanData_Sub* procedure : procedures) {
        if (!Write_PWCConfigCleanData_Sub(doc, element, *procedure)) return QV_FAILURE();
    }
    return true;
}

bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData_Sub(xml::Document& doc, xml::Node* parent,
                                                            const CPWCConfigCleanData_Sub& procedure) const {
    xml::Node* element = xml::AddElement(doc, parent, kProcedure);
    if (!procedure.Serialize_NameKey(doc, element)) return QV_FAILURE();
    return QV_CHECK(Write_OperationParamList(doc, element, *procedure.OperationParamList_Get()));
}

bool CSerialize_PWCConfigTool::Write_OperationParamList(xml::Document& doc, xml::Node* parent,
                                                        const Steps& steps) const {
    xml::Node* element = xml::AddElement(doc, parent, kSteps);
    for (const CPWCSubOperationParam* step : steps) {
        const maintenance::StepKind* kind = step != nullptr ? maintenance::StepKind_Find(step->Type_Get()) : nullptr;
        if (kind != nullptr && !WriteStep(doc, element, *kind, *step)) return QV_FAILURE();
    }
    return true;
}

// Look-ups

const SPwcConfigToolCommon& CSerialize_PWCConfigTool::PwcConfigToolCommon_Get() const {
    return m_PwcConfigToolCommon;
}

const std::vector<CPWCConfigCleanData*>& CSerialize_PWCConfigTool::PWCConfigCleanData_Get() const {
    return m_PWCConfigCleanData.Items();
}

CPWCConfigCleanData& CSerialize_PWCConfigTool::PWCConfigCleanData_Get(EPWCConfigCleanType type) {
    for (CPWCConfigCleanData* set : m_PWCConfigCleanData) {
        if (set->PWCConfigCleanType_Get() == type) return *set;
    }
    auto set = std::make_unique<CPWCConfigCleanData>();
    set->PWCConfigCleanType_Set(type);
    return m_PWCConfigCleanData.Add(std::move(set));
}

const std::vector<EPWCOperationType>& CSerialize_PWCConfigTool::AvailableOperationList_Get() const {
    return m_AvailableOperationList;
}

bool CSerialize_PWCConfigTool::AvailableOperationList_Get(EPWCOperationType* buffer, int& count) const {
    return CopyOut(m_AvailableOperationList, buffer, count);
}

bool CSerialize_PWCConfigTool::NameKey_Get(EPWCConfigCleanType type, int index, std::string& name) {
    const auto found =
        std::find_if(m_PWCConfigCleanData.begin(), m_PWCConfigCleanData.end(),
                     [type](const CPWCConfigCleanData* set) { return set->PWCConfigCleanType_Get() == type; });
    if (found == m_PWCConfigCleanData.end()) return QV_FAILURE();
    return (*found)->NameKey_Get(type, index, name);
}

int CSerialize_PWCConfigTool::NameKey_2_Index(EPWCConfigCleanType type, std::string name) {
    return PWCConfigCleanData_Get(type).NameKey_2_Index(std::move(name));
}

bool CSerialize_PWCConfigTool::CleanParam_Exist(EPWCConfigCleanType type, std::string name) {
    return PWCConfigCleanData_Get(type).CleanParam_Exist(std::move(name));
}

const std::list<CPWCSubOperationParam*>* CSerialize_PWCConfigTool::CleanParam_Get(EPWCConfigCleanType type, int index) {
    return PWCConfigCleanData_Get(type).CleanParam_Get(index);
}

int CSerialize_PWCConfigTool::CleanParam_Count(EPWCConfigCleanType type) {
    return PWCConfigCleanData_Get(type).CleanParam_Count();
}

// Edits. Each public form names its target and runs the one body of the edit.

bool CSerialize_PWCConfigTool::Save(Target target) {
    if (target.own) return Serialize();
    return target.path != nullptr && Serialize(std::string(target.path));
}

CPWCConfigCleanData_Sub* CSerialize_PWCConfigTool::Procedure(EPWCConfigCleanType type, int index) {
    CPWCConfigCleanData& set = PWCConfigCleanData_Get(type);
    return HasIndex(set.ConfigCleanData_Sub_Array_Get(), index) ? &set.CleanData_Sub_Get(index) : nullptr;
}

bool CSerialize_PWCConfigTool::Edit_NameKey_Update(Target target, EPWCConfigCleanType type, const std::string& oldName,
                                                   const std::string& newName) {
    if (!PWCConfigCleanData_Get(type).NameKey_Update(oldName, newName)) return QV_FAILURE();
    return QV_CHECK(Save(target));
}

bool CSerialize_PWCConfigTool::NameKey_Update(EPWCConfigCleanType type, std::string oldName, std::string newName) {
    return Edit_NameKey_Update(Own(), type, oldName, newName);
}

bool CSerialize_PWCConfigTool::NameKey_Update(const char* path, EPWCConfigCleanType type, std::string oldName,
                                              std::string newName) {
    return Edit_NameKey_Update(At(path), type, oldName, newName);
}

bool CSerialize_PWCConfigTool::CleanParam_Set(EPWCConfigCleanType type, int index, const Steps* steps) {
    if (!PWCConfigCleanData_Get(type).CleanParam_Set(index, steps)) return QV_FAILURE();
    return QV_CHECK(Save(Own()));
}

bool CSerialize_PWCConfigTool::Edit_CleanParam_Remove(Target target, EPWCConfigCleanType type, int index) {
    if (!PWCConfigCleanData_Get(type).CleanParam_Remove(index)) return QV_FAILURE();
    return QV_CHECK(Save(target));
}

bool CSerialize_PWCConfigTool::CleanParam_Remove(EPWCConfigCleanType type, int index) {
    return Edit_CleanParam_Remove(Own(), type, index);
}

bool CSerialize_PWCConfigTool::CleanParam_Remove(const char* path, EPWCConfigCleanType type, int index) {
    return Edit_CleanParam_Remove(At(path), type, index);
}

bool CSerialize_PWCConfigTool::CleanParam_MoveUp(EPWCConfigCleanType type, std::string name) {
    if (!PWCConfigCleanData_Get(type).CleanParam_MoveUp(std::move(name))) return QV_FAILURE();
    return QV_CHECK(Save(Own()));
}

bool CSerialize_PWCConfigTool::Edit_CleanParam_MoveDown(Target target, EPWCConfigCleanType type,
                                                        const std::string& name) {
    if (!PWCConfigCleanData_Get(type).CleanParam_MoveDown(name)) return QV_FAILURE();
    return QV_CHECK(Save(target));
}

bool CSerialize_PWCConfigTool::CleanParam_MoveDown(EPWCConfigCleanType type, std::string name) {
    return Edit_CleanParam_MoveDown(Own(), type, name);
}

bool CSerialize_PWCConfigTool::CleanParam_MoveDown(const char* path, EPWCConfigCleanType type, std::string name) {
    return Edit_CleanParam_MoveDown(At(path), type, name);
}

bool CSerialize_PWCConfigTool::Edit_CleanParam_Add(Target target, EPWCConfigCleanType type, const std::string& name) {
    if (!PWCConfigCleanData_Get(type).CleanParam_Add(name)) return QV_FAILURE();
    return QV_CHECK(Save(target));
}

bool CSerialize_PWCConfigTool::CleanParam_Add(EPWCConfigCleanType type, std::string name) {
    return Edit_CleanParam_Add(Own(), type, name);
}

bool CSerialize_PWCConfigTool::CleanParam_Add(const char* path, EPWCConfigCleanType type, std::string name) {
    return Edit_CleanParam_Add(At(path), type, name);
}

bool CSerialize_PWCConfigTool::Edit_CleanParam_Copy(Target target, EPWCConfigCleanType sourceType, int index,
                                                    EPWCConfigCleanType targetType) {
    CPWCConfigCleanData& source = PWCConfigCleanData_Get(sourceType);
    if (!HasIndex(source.ConfigCleanData_Sub_Array_Get(), index)) return QV_FAILURE();
    const std::unique_ptr<CPWCConfigCleanData_Sub> copy(source.CleanData_Sub_Get(index).Clone());
    if (copy == nullptr) return QV_FAILURE();
    CPWCConfigCleanData& destination = PWCConfigCleanData_Get(targetType);
    while (destination.CleanParam_Exist(copy->NameKey_Get())) copy->NameKey_Set(copy->NameKey_Get() + "_Copy");
    if (!destination.ConfigCleanData_Sub_Add(*copy)) return QV_FAILURE();
    return QV_CHECK(Save(target));
}

bool CSerialize_PWCConfigTool::CleanParam_Copy(EPWCConfigCleanType sourceType, int index,
                                               EPWCConfigCleanType targetType) {
    return Edit_CleanParam_Copy(Own(), sourceType, index, targetType);
}

bool CSerialize_PWCConfigTool::CleanParam_Copy(const char* path, EPWCConfigCleanType sourceType, int index,
                                               EPWCConfigCleanType targetType) {
    return Edit_CleanParam_Copy(At(path), sourceType, index, targetType);
}

bool CSerialize_PWCConfigTool::Edit_OperationParam_Remove(Target target, EPWCConfigCleanType type, int procedure,
                                                          int step) {
    CPWCConfigCleanData_Sub* found = Procedure(type, procedure);
    if (found == nullptr || !found->OperationParam_Remove(step)) return QV_FAILURE();
    return QV_CHECK(Save(target));
}

bool CSerialize_PWCConfigTool::OperationParam_Remove(EPWCConfigCleanType type, int procedure, int step) {
    return Edit_OperationParam_Remove(Own(), type, procedure, step);
}

bool CSerialize_PWCConfigTool::OperationParam_Remove(const char* path, EPWCConfigCleanType type, int procedure,
                                                     int step) {
    return Edit_OperationParam_Remove(At(path), type, procedure, step);
}

bool CSerialize_PWCConfigTool::Edit_OperationParam_MoveUp(Target target, EPWCConfigCleanType type, int procedure,
                                                          int step) {
    CPWCConfigCleanData_Sub* found = Procedure(type, procedure);
    if (found == nullptr || !found->OperationParam_MoveUp(step)) return QV_FAILURE();
    return QV_CHECK(Save(target));
}

bool CSerialize_PWCConfigTool::OperationParam_MoveUp(EPWCConfigCleanType type, int procedure, int step) {
    return Edit_OperationParam_MoveUp(Own(), type, procedure, step);
}

bool CSerialize_PWCConfigTool::OperationParam_MoveUp(const char* path, EPWCConfigCleanType type, int procedure,
                                                     int step) {
    return Edit_OperationParam_MoveUp(At(path), type, procedure, step);
}

bool CSerialize_PWCConfigTool::Edit_OperationParam_MoveDown(Target target, EPWCConfigCleanType type, int procedure,
                                                            int step) {
    CPWCConfigCleanData_Sub* found = Procedure(type, procedure);
    if (found == nullptr || !found->OperationParam_MoveDown(step)) return QV_FAILURE();
    return QV_CHECK(Save(target));
}

bool CSerialize_PWCConfigTool::OperationParam_MoveDown(EPWCConfigCleanType type, int procedure, int step) {
    return Edit_OperationParam_MoveDown(Own(), type, procedure, step);
}

bool CSerialize_PWCConfigTool::OperationParam_MoveDown(const char* path, EPWCConfigCleanType type, int procedure,
                                                       int step) {
    return Edit_OperationParam_MoveDown(At(path), type, procedure, step);
}

bool CSerialize_PWCConfigTool::Edit_OperationParam_Set(Target target, EPWCConfigCleanType type, int procedure, int step,
                                                       EPWCOperationType kind, const void* block, int length) {
    CPWCConfigCleanData_Sub* found = Procedure(type, procedure);
    if (found == nullptr || !found->OperationParam_Set(step, kind, block, length)) return QV_FAILURE();
    return QV_CHECK(Save(target));
}

bool CSerialize_PWCConfigTool::OperationParam_Set(EPWCConfigCleanType type, int procedure, int step,
                                                  EPWCOperationType kind, const void* block, int length) {
    return Edit_OperationParam_Set(Own(), type, procedure, step, kind, block, length);
}

bool CSerialize_PWCConfigTool::OperationParam_Set(const char* path, EPWCConfigCleanType type, int procedure, int step,
                                                  EPWCOperationType kind, const void* block, int length) {
    return Edit_OperationParam_Set(At(path), type, procedure, step, kind, block, length);
}

bool CSerialize_PWCConfigTool::Edit_OperationParam_Add(Target target, EPWCConfigCleanType type, int procedure,
                                                       EPWCOperationType kind, const void* block, int length) {
    CPWCConfigCleanData_Sub* found = Procedure(type, procedure);
    if (found == nullptr || !found->OperationParam_Add(kind, block, length)) return QV_FAILURE();
    return QV_CHECK(Save(target));
}

bool CSerialize_PWCConfigTool::OperationParam_Add(EPWCConfigCleanType type, int procedure, EPWCOperationType kind,
                                                  const void* block, int length) {
    return Edit_OperationParam_Add(Own(), type, procedure, kind, block, length);
}

bool CSerialize_PWCConfigTool::OperationParam_Add(const char* path, EPWCConfigCleanType type, int procedure,
                                                  EPWCOperationType kind, const void* block, int length) {
    return Edit_OperationParam_Add(At(path), type, procedure, kind, block, length);
}

bool CSerialize_PWCConfigTool::AdjustHeadHeight(int delta) {
    for (CPWCConfigCleanData* set : m_PWCConfigCleanData) {
        if (!set->AdjustHeadHeight(delta)) return QV_FAILURE();
    }
    return QV_CHECK(Save(Own()));
}
