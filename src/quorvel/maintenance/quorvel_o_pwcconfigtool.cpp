/*
 * Offers the cleaning-procedure tool as free functions in two families. The first works on the
 * instance behind QV_PWCConfigTool, so pointers it hands out lead into shared state. The second
 * takes a path, loads that file into a temporary instance through Open and drops it on return, so
 * results are copied out and edits have to reach the file. The site is taken at the start and
 * passed down so that helpers log in the caller's name. Procedure and step arguments are list
 * positions, which an earlier removal or move may have shifted.
 */
#include "quorvel/maintenance/quorvel_o_pwcconfigtool.h"

#include <cstring>
#include <iterator>
#include <list>
#include <memory>
#include <string>

#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

CSerialize_PWCConfigTool& Tool() {
    return *QV_PWCConfigTool();
}

/// Loads the file at `path` for one call. Null, logged in the caller's name, for a null path or a file that does not
/// load; a count reports the latter as "parser failure : " with the path.
enum class LoadRecord { Failure, ParserFailure };

// Each call loads the file afresh, and the returned instance is freed when the calling function
// ends. A pointer into it must therefore not leave that function.
std::unique_ptr<CSerialize_PWCConfigTool> Open(const char* path, const Site& site,
                                               LoadRecord record = LoadRecord::Failure) {
    // Tested first, because building a std::string from a null path is undefined. A null path is
    // recorded through Fail even when ParserFailure was asked for.
    if (path == nullptr) {
        Fail(site);
        return nullptr;
    }
    auto tool = std::make_unique<CSerialize_PWCConfigTool>();
    if (tool->Deserialize(std::string(path))) return tool;
    if (record == LoadRecord::ParserFailure) {
        tolvane::Log(site, tolvane::Severity::Error, "parser failure : ", path);
    } else {
        Fail(site);
    }
    return nullptr;
}

/// The step at the indices, or null without a record.
CPWCSubOperationParam* StepOf(CSerialize_PWCConfigTool& tool, EPWCConfigCleanType type, int procedure, int step) {
    CPWCConfigCleanData& set = tool.PWCConfigCleanData_Get(type);
    // CleanData_Sub_Get throws for a bad index, so testing here turns that case into a plain null.
    if (!HasIndex(set.ConfigCleanData_Sub_Array_Get(), procedure)) return nullptr;
    const std::list<CPWCSubOperationParam*>& steps = *set.CleanData_Sub_Get(procedure).OperationParamList_Get();
    // Nothing is logged for a missing step; the caller decides whether that is a failure. The
    // pointer stays owned by the procedure.
    return HasIndex(steps, step) ? *std::next(steps.begin(), step) : nullptr;
}

bool NameKey_CopyOut(CSerialize_PWCConfigTool& tool, EPWCConfigCleanType type, int index, wchar_t* buffer, int& length,
                     const Site& site) {
    std::string name;
    // The copy runs only when a name was found. A bad type or index and a failed copy both end in
    // the same record and false.
    return (tool.NameKey_Get(type, index, name) && CopyOutWide(name, buffer, length)) || Fail(site);
}

bool Check(const Site& site, bool ok) {
    // Fail runs only when ok is false, so a success leaves no record.
    return ok || Fail(site);
}

}  // namespace

// Stands outside the unnamed namespace, so other files can refer to it by name, for instance in a
// friend declaration.
struct SPWCConfigToolAccess {
    static bool ShowUI(const CSerialize_PWCConfigTool& tool) { return tool.m_PwcConfigToolCommon.ShowUI; }
};

// The library's own instance

bool QV_PWCConfigTool_ShowUI() {
    return SPWCConfigToolAccess::ShowUI(Tool());
}

bool QV_PWCConfigTool_AdjustHeadHeight(int delta) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] { return Tool().AdjustHeadHeight(delta); });
}

bool QV_PWCConfigTool_AvailableOperationList_Get(EPWCOperationType* buffer, int& count) {
    return Tool().AvailableOperationList_Get(buffer, count);
}

int QV_PWCConfigTool_NameKey_2_Index(EPWCConfigCleanType type, const char* name) {
    const Site here = QV_HERE;
    if (name == nullptr) {
        Fail(here);
        // Zero is a valid index, so -1 stands for failure, both here and as the value given to
        // Guard.
        return -1;
    }
    return Guard(here, -1, [&] { return Tool().NameKey_2_Index(type, name); });
}

bool QV_PWCConfigTool_NameKey_Get(EPWCConfigCleanType type, int index, wchar_t* buffer, int& length) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] { return NameKey_CopyOut(Tool(), type, index, buffer, length, here); });
}

bool QV_PWCConfigTool_NameKey_Update(EPWCConfigCleanType type, const char* oldName, const char* newName) {
    const Site here = QV_HERE;
    // Both names are tested before the tool is touched, so a null one changes nothing.
    if (oldName == nullptr || newName == nullptr) return Fail(here);
    return Guard(here, false, [&] { return Check(here, Tool().NameKey_Update(type, oldName, newName)); });
}

bool QV_PWCConfigTool_CleanParam_Exist(EPWCConfigCleanType type, const char* name) {
    const Site here = QV_HERE;
    // A null name is recorded as a failure, whereas a name that is merely absent gives false
    // without a record from this function.
    if (name == nullptr) return Fail(here);
    return Guard(here, false, [&] { return Tool().CleanParam_Exist(type, name); });
}

const std::list<CPWCSubOperationParam*>* QV_PWCConfigTool_CleanParam_Get_2(EPWCConfigCleanType type, int index) {
    const Site here = QV_HERE;
    // The type is spelled out because nullptr alone does not say which pointer type is meant. The
    // result is the tool's own list, not a copy, so later edits show through it and can make its
    // step pointers stale.
    return Guard<const std::list<CPWCSubOperationParam*>*>(here, nullptr,
                                                           [&] { return Tool().CleanParam_Get(type, index); });
}

bool QV_PWCConfigTool_CleanParam_Remove(EPWCConfigCleanType type, int index) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] { return Tool().CleanParam_Remove(type, index); });
}

bool QV_PWCConfigTool_CleanParam_MoveUp(EPWCConfigCleanType type, const char* name) {
    const Site here = QV_HERE;
    if (name == nullptr) return Fail(here);
    return Guard(here, false, [&] { return Tool().CleanParam_MoveUp(type, name); });
}

bool QV_PWCConfigTool_CleanParam_MoveDown(EPWCConfigCleanType type, const char* name) {
    const Site here = QV_HERE;
    if (name == nullptr) return Fail(here);
    return Guard(here, false, [&] { return Tool().CleanParam_MoveDown(type, name); });
}

bool QV_PWCConfigTool_CleanParam_Add(EPWCConfigCleanType type, const char* name) {
    const Site here = QV_HERE;
    if (name == nullptr) return Fail(here);
    return Guard(here, false, [&] { return Tool().CleanParam_Add(type, name); });
}

// Source and target types are separate arguments, so a procedure can be copied from one type to
// another, which CPWCConfigCleanData::CleanParam_Copy, working inside one set, cannot do.
bool QV_PWCConfigTool_CleanParam_Copy(EPWCConfigCleanType sourceType, int index, EPWCConfigCleanType targetType) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] { return Tool().CleanParam_Copy(sourceType, index, targetType); });
}

int QV_PWCConfigTool_CleanParam_Count(EPWCConfigCleanType type) {
    const Site here = QV_HERE;
    return Guard(here, 0, [&] { return Tool().CleanParam_Count(type); });
}

int QV_PWCConfigTool_OperationParam_Count(EPWCConfigCleanType type, int procedure) {
    const Site here = QV_HERE;
    // Asks the set directly. A bad procedure index gives 0, the same as a procedure without steps,
    // so 0 does not prove that the procedure exists.
    return Guard(here, 0, [&] { return Tool().PWCConfigCleanData_Get(type).OperationParam_Count(procedure); });
}

// Hands out the step's own block, not a copy: writing through it changes the step in the tool, and
// the pointer goes stale once the step is replaced or removed. The caller must not free it.
bool QV_PWCConfigTool_OperationParam_Get(EPWCConfigCleanType type, int procedure, int step, EPWCOperationType& kind,
                                         void*& block, int& length) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        CPWCSubOperationParam* found = StepOf(Tool(), type, procedure, step);
        // Returns before any output is assigned, so kind, block and length keep their values when
        // there is no such step.
        if (found == nullptr) return Fail(here);
        kind = found->Type_Get();
        block = found->ParamBuffer_Get();
        length = found->ParamBufferLen_Get();
        return true;
    });
}

// Unlike QV_PWCConfigTool_OperationParam_Get, a missing step gives null without a failure record.
// The step remains the tool's property.
const CPWCSubOperationParam* QV_PWCConfigTool_OperationParam_Get_2(EPWCConfigCleanType type, int procedure, int step) {
    const Site here = QV_HERE;
    return Guard<const CPWCSubOperationParam*>(here, nullptr, [&] { return StepOf(Tool(), type, procedure, step); });
}

bool QV_PWCConfigTool_OperationParam_Set(EPWCConfigCleanType type, int procedure, int step, EPWCOperationType kind,
                                         const void* block, int length) {
    const Site here = QV_HERE;
    // Check records a refused change in this function's name; the other step edits below do the
    // same.
    return Guard(here, false,
                 [&] { return Check(here, Tool().OperationParam_Set(type, procedure, step, kind, block, length)); });
}

bool QV_PWCConfigTool_OperationParam_Add(EPWCConfigCleanType type, int procedure, EPWCOperationType kind,
                                         const void* block, int length) {
    const Site here = QV_HERE;
    return Guard(here, false,
                 [&] { return Check(here, Tool().OperationParam_Add(type, procedure, kind, block, length)); });
}

bool QV_PWCConfigTool_OperationParam_Remove(EPWCConfigCleanType type, int procedure, int step) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] { return Check(here, Tool().OperationParam_Remove(type, procedure, step)); });
}

bool QV_PWCConfigTool_OperationParam_MoveUp(EPWCConfigCleanType type, int procedure, int step) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] { return Check(here, Tool().OperationParam_MoveUp(type, procedure, step)); });
}

bool QV_PWCConfigTool_OperationParam_MoveDown(EPWCConfigCleanType type, int procedure, int step) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] { return Check(here, Tool().OperationParam_MoveDown(type, procedure, step)); });
}

// A procedure file given by path

bool QV_GeneralConfigTool_AvailableOperationList_Get(const char* path, EPWCOperationType* buffer, int& count) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        // Open has already logged a failed load, so a null tool simply gives false without a
        // second record.
        return tool && tool->AvailableOperationList_Get(buffer, count);
    });
}

bool QV_GeneralConfigTool_NameKey_Get(const char* path, EPWCConfigCleanType type, int index, wchar_t* buffer,
                                      int& length) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        // The name is copied into the caller's buffer while the temporary tool still exists.
        return tool && NameKey_CopyOut(*tool, type, index, buffer, length, here);
    });
}

bool QV_GeneralConfigTool_NameKey_Update(const char* path, EPWCConfigCleanType type, const char* oldName,
                                         const char* newName) {
    const Site here = QV_HERE;
    if (oldName == nullptr || newName == nullptr) return Fail(here);
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        // The tool is gone when this call returns, so a change made only in memory would be lost.
        // That is why the overload that takes the path is used, here and in the other edits by
        // path.
        return tool && Check(here, tool->NameKey_Update(path, type, oldName, newName));
    });
}

bool QV_GeneralConfigTool_CleanParam_Exist(const char* path, EPWCConfigCleanType type, const char* name) {
    const Site here = QV_HERE;
    if (name == nullptr) return Fail(here);
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        // A query only, so the path is not handed on. False may mean that the file did not load or
        // that the name is not in it.
        return tool && tool->CleanParam_Exist(type, name);
    });
}

bool QV_GeneralConfigTool_CleanParam_Remove(const char* path, EPWCConfigCleanType type, int index) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        return tool && tool->CleanParam_Remove(path, type, index);
    });
}

bool QV_GeneralConfigTool_CleanParam_MoveUp(const char* path, EPWCConfigCleanType type, const char* name) {
    const Site here = QV_HERE;
    if (name == nullptr) return Fail(here);
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        if (!tool) return false;
        // The move is made in the set itself, so saving is left to this function. An unknown name
        // fails here, before the file is written.
        if (!tool->PWCConfigCleanData_Get(type).CleanParam_MoveUp(name)) return Fail(here);
        // The path cannot be null here, since Open gives no tool for a null path. A procedure that
        // is already first counts as moved, so the file is written in that case too.
        return Check(here, tool->Serialize(std::string(path)));
    });
}

bool QV_GeneralConfigTool_CleanParam_MoveDown(const char* path, EPWCConfigCleanType type, const char* name) {
    const Site here = QV_HERE;
    if (name == nullptr) return Fail(here);
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        return tool && tool->CleanParam_MoveDown(path, type, name);
    });
}

bool QV_GeneralConfigTool_CleanParam_Add(const char* path, EPWCConfigCleanType type, const char* name) {
    const Site here = QV_HERE;
    if (name == nullptr) return Fail(here);
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        return tool && tool->CleanParam_Add(path, type, name);
    });
}

bool QV_GeneralConfigTool_CleanParam_Copy(const char* path, EPWCConfigCleanType sourceType, int index,
                                          EPWCConfigCleanType targetType) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        return tool && tool->CleanParam_Copy(path, sourceType, index, targetType);
    });
}

int QV_GeneralConfigTool_CleanParam_Count(const char* path, EPWCConfigCleanType type) {
    const Site here = QV_HERE;
    return Guard(here, 0, [&] {
        // A count of 0 may mean an empty set or a file that did not load; the parser record in the
        // log tells the two apart.
        const auto tool = Open(path, here, LoadRecord::ParserFailure);
        return tool ? tool->CleanParam_Count(type) : 0;
    });
}

int QV_GeneralConfigTool_OperationParam_Count(const char* path, EPWCConfigCleanType type, int procedure) {
    const Site here = QV_HERE;
    return Guard(here, 0, [&] {
        const auto tool = Open(path, here, LoadRecord::ParserFailure);
        // A third case also gives 0: the file loads but has no procedure at that index, which
        // OperationParam_Count reports itself.
        return tool ? tool->PWCConfigCleanData_Get(type).OperationParam_Count(procedure) : 0;
    });
}

// Copies the block into the caller's buffer, where the QV_PWCConfigTool version hands out a
// pointer, because the step is destroyed with the temporary tool at the end of the call.
bool QV_GeneralConfigTool_OperationParam_Get(const char* path, EPWCConfigCleanType type, int procedure, int step,
                                             EPWCOperationType& kind, unsigned char* buffer, int& length) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        if (!tool) return false;
        CPWCSubOperationParam* found = StepOf(*tool, type, procedure, step);
        if (found == nullptr) return Fail(here);
        // Set before the copy, so the caller learns the kind even when copying the block fails.
        kind = found->Type_Get();
        const auto* block = static_cast<const unsigned char*>(found->ParamBuffer_Get());
        // A step without a block has a null pointer and length 0, which makes an empty span.
        return CopyOut(std::span(block, static_cast<std::size_t>(found->ParamBufferLen_Get())), buffer, length);
    });
}

bool QV_GeneralConfigTool_OperationParam_Get_2(const char* path, EPWCConfigCleanType type, int procedure, int step,
                                               CPWCSubOperationParam& result) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        if (!tool) return false;
        CPWCSubOperationParam* found = StepOf(*tool, type, procedure, step);
        if (found == nullptr) return Fail(here);
        // Fills the caller's object while the loaded step still exists. Init_Param sets the type
        // and drops the old block before it fills the new one, so a failure here does not leave
        // the result as it was.
        return Check(here, result.Init_Param(found->Type_Get(), found->ParamBuffer_Get(), found->ParamBufferLen_Get()));
    });
}

bool QV_GeneralConfigTool_OperationParam_Set(const char* path, EPWCConfigCleanType type, int procedure, int step,
                                             EPWCOperationType kind, const void* block, int length) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        // The two failures are logged in different places: a failed load by Open, after which &&
        // skips the rest, and a refused change by Check.
        return tool && Check(here, tool->OperationParam_Set(path, type, procedure, step, kind, block, length));
    });
}

bool QV_GeneralConfigTool_OperationParam_Add(const char* path, EPWCConfigCleanType type, int procedure,
                                             EPWCOperationType kind, const void* block, int length) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        return tool && Check(here, tool->OperationParam_Add(path, type, procedure, kind, block, length));
    });
}

bool QV_GeneralConfigTool_OperationParam_Remove(const char* path, EPWCConfigCleanType type, int procedure, int step) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        // The positions refer to the file as loaded by this very call. An index found before
        // another edit of the file may name a different step by now.
        return tool && Check(here, tool->OperationParam_Remove(path, type, procedure, step));
    });
}

bool QV_GeneralConfigTool_OperationParam_MoveUp(const char* path, EPWCConfigCleanType type, int procedure, int step) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        return tool && Check(here, tool->OperationParam_MoveUp(path, type, procedure, step));
    });
}

// No state is kept between calls by path, so moving a step down by two places takes two calls,
// each loading the file again, with the second given step + 1.
bool QV_GeneralConfigTool_OperationParam_MoveDown(const char* path, EPWCConfigCleanType type, int procedure, int step) {
    const Site here = QV_HERE;
    return Guard(here, false, [&] {
        const auto tool = Open(path, here);
        return tool && Check(here, tool->OperationParam_MoveDown(path, type, procedure, step));
    });
}
