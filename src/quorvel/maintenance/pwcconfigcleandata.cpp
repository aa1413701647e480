/*
 * Keeps the ordered set of cleaning procedures for one clean type and finds, edits, copies and
 * reorders them by index or by name. The array takes over each procedure as a unique_ptr, while
 * callers get plain pointers and references that last only until the procedure is removed or the
 * set is cleared. Lookups by name end in NameKey_2_Index, and work on steps is passed on to the
 * procedure found. Removing or exchanging procedures changes positions, so an index has to be
 * looked up again afterwards.
 */
#include "quorvel/maintenance/pwcconfigcleandata.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

/// The first procedure of the name, or null.
CPWCConfigCleanData_Sub* Find(const CPWCConfigCleanData& set, const std::string& name) {
    const int index = set.NameKey_2_Index(name);
    // The vector is const but its pointers lead to non-const procedures, which is how a const set
    // yields one that can be edited.
    return index < 0 ? nullptr : set.ConfigCleanData_Sub_Array_Get()[static_cast<std::size_t>(index)];
}

}  // namespace

CPWCConfigCleanData::CPWCConfigCleanData() = default;

CPWCConfigCleanData::~CPWCConfigCleanData() {
    Releae_CleanData_Sub();
}

void CPWCConfigCleanData::Releae_CleanData_Sub() {
    m_ConfigCleanData_Sub_Array.Clear();
}

EPWCConfigCleanType CPWCConfigCleanData::PWCConfigCleanType_Get() const {
    return m_PWCConfigCleanType;
}

void CPWCConfigCleanData::PWCConfigCleanType_Set(EPWCConfigCleanType type) {
    m_PWCConfigCleanType = type;
}

const std::vector<CPWCConfigCleanData_Sub*>& CPWCConfigCleanData::ConfigCleanData_Sub_Array_Get() const {
    return m_ConfigCleanData_Sub_Array.Items();
}

int CPWCConfigCleanData::SubCleanItemCount_Get() const {
    return CountOf(m_ConfigCleanData_Sub_Array);
}

int CPWCConfigCleanData::CleanParam_Count() {
    return SubCleanItemCount_Get();
}

void CPWCConfigCleanData::Clear_CleanData_Sub() {
    m_ConfigCleanData_Sub_Array.Clear();
}

// Stores a clone, so the caller keeps the procedure passed in. Unlike CleanParam_Add, this does
// not compare its name with those already there.
bool CPWCConfigCleanData::ConfigCleanData_Sub_Add(CPWCConfigCleanData_Sub& procedure) {
    std::unique_ptr<CPWCConfigCleanData_Sub> copy(procedure.Clone());
    if (copy == nullptr) return false;
    m_ConfigCleanData_Sub_Array.Add(std::move(copy));
    return true;
}

// Searches from the front, so with the names A, B, B a search for B gives 1. The comparison uses
// each procedure's name in the current language, so the result can change with the language.
int CPWCConfigCleanData::NameKey_2_Index(std::string name) const {
    for (int index = 0; index < SubCleanItemCount_Get(); ++index) {
        if (m_ConfigCleanData_Sub_Array[static_cast<std::size_t>(index)]->NameKey_Get() == name) return index;
    }
    return -1;
}

bool CPWCConfigCleanData::CleanParam_Exist(std::string name) {
    return NameKey_2_Index(std::move(name)) >= 0;
}

bool CPWCConfigCleanData::NameKey_Get(EPWCConfigCleanType type, int index, std::string& name) {
    // A set holds one type only; a request for another type fails and leaves the name as it was.
    if (type != m_PWCConfigCleanType) return QV_FAILURE();
    if (!HasIndex(m_ConfigCleanData_Sub_Array, index)) return QV_FAILURE();
    name = m_ConfigCleanData_Sub_Array[static_cast<std::size_t>(index)]->NameKey_Get();
    return true;
}

// Renames the first match. An unknown old name changes nothing and still counts as success.
bool CPWCConfigCleanData::NameKey_Update(std::string oldName, std::string newName) {
    if (CPWCConfigCleanData_Sub* procedure = Find(*this, oldName)) procedure->NameKey_Set(std::move(newName));
    return true;
}

// Null for a bad index, without a failure report. The list still belongs to the procedure.
const std::list<CPWCSubOperationParam*>* CPWCConfigCleanData::CleanParam_Get(int index) const {
    if (!HasIndex(m_ConfigCleanData_Sub_Array, index)) return nullptr;
    return m_ConfigCleanData_Sub_Array[static_cast<std::size_t>(index)]->OperationParamList_Get();
}

bool CPWCConfigCleanData::CleanParam_Set(int index, const std::list<CPWCSubOperationParam*>* steps) {
    if (!HasIndex(m_ConfigCleanData_Sub_Array, index)) return QV_FAILURE();
    return QV_CHECK(m_ConfigCleanData_Sub_Array[static_cast<std::size_t>(index)]->OperationParamList_Set(steps));
}

bool CPWCConfigCleanData::CleanParam_Set_ByNameKey(const char* name, const std::list<CPWCSubOperationParam*>* steps) {
    // Tested before Find, since building a std::string from a null pointer is undefined.
    if (name == nullptr) return QV_FAILURE();
    CPWCConfigCleanData_Sub* procedure = Find(*this, name);
    // An unknown name counts as success; a null step list for a known name is a failure.
    return procedure == nullptr || QV_CHECK(procedure->OperationParamList_Set(steps));
}

bool CPWCConfigCleanData::CleanParam_Remove(int index) {
    if (!HasIndex(m_ConfigCleanData_Sub_Array, index)) return QV_FAILURE();
    // Later procedures move down by one: after removing index 1 of three, the former index 2 is
    // index 1.
    m_ConfigCleanData_Sub_Array.Remove(static_cast<std::size_t>(index));
    return true;
}

bool CPWCConfigCleanData::CleanParam_MoveUp(std::string name) {
    const int index = NameKey_2_Index(std::move(name));
    if (index == 0) return true;
    // Has to come before the subtraction and the casts, which need a position of at least 1.
    if (index < 0) return false;
    m_ConfigCleanData_Sub_Array.Exchange(static_cast<std::size_t>(index) - 1, static_cast<std::size_t>(index));
    return true;
}

bool CPWCConfigCleanData::CleanParam_MoveDown(std::string name) {
    const int index = NameKey_2_Index(std::move(name));
    if (index == SubCleanItemCount_Get() - 1) return true;
    if (index < 0) return false;
    // The last procedure has already returned above, so the position after this one exists: with
    // three procedures, index 0 changes places with 1.
    m_ConfigCleanData_Sub_Array.Exchange(static_cast<std::size_t>(index), static_cast<std::size_t>(index) + 1);
    return true;
}

bool CPWCConfigCleanData::CleanParam_Add(std::string name) {
    // The name is passed by value here, so it is still whole when it is moved into the new
    // procedure below.
    if (CleanParam_Exist(name)) return QV_FAILURE();
    auto procedure = std::make_unique<CPWCConfigCleanData_Sub>();
    procedure->NameKey_Set(std::move(name));
    m_ConfigCleanData_Sub_Array.Add(std::move(procedure));
    return true;
}

// The copy goes to the end of the set, not next to its source: copying "Flush" from index 0 of
// three puts "Flush_Copy" at index 3.
bool CPWCConfigCleanData::CleanParam_Copy(int index) {
    if (!HasIndex(m_ConfigCleanData_Sub_Array, index)) return QV_FAILURE();
    std::unique_ptr<CPWCConfigCleanData_Sub> copy(
        m_ConfigCleanData_Sub_Array[static_cast<std::size_t>(index)]->Clone());
    if (copy == nullptr) return QV_FAILURE();
    copy->NameKey_Set(copy->NameKey_Get() + "_Copy");
    m_ConfigCleanData_Sub_Array.Add(std::move(copy));
    return true;
}

// There is no value to return for a bad index, so an int is thrown after the failure report.
CPWCConfigCleanData_Sub& CPWCConfigCleanData::CleanData_Sub_Get(int index) {
    if (!HasIndex(m_ConfigCleanData_Sub_Array, index)) {
        QV_FAILURE();
        throw 0;
    }
    return *m_ConfigCleanData_Sub_Array[static_cast<std::size_t>(index)];
}

// Gives 0 both for a procedure without steps and for a bad index; only the latter is reported.
int CPWCConfigCleanData::OperationParam_Count(int index) {
    if (!HasIndex(m_ConfigCleanData_Sub_Array, index)) {
        QV_FAILURE();
        return 0;
    }
    return CountOf(*m_ConfigCleanData_Sub_Array[static_cast<std::size_t>(index)]->OperationParamList_Get());
}

bool CPWCConfigCleanData::AdjustHeadHeight(int delta) {
    for (CPWCConfigCleanData_Sub* procedure : m_ConfigCleanData_Sub_Array) procedure->AdjustHeadHeight(delta);
    return true;
}
