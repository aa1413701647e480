// Cleaning procedures and procedure sets. A procedure is a named, ordered list of steps; a set holds the procedures of
// one clean type. A procedure is found by index (0 first) or by its name key: the text of its display name in the
// user-interface language current at the moment of the call, compared byte for byte.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "ombrix/stringresourcenode.h"
#include "quorvel/export.h"
#include "quorvel/framework/ownedlist.h"
#include "quorvel/maintenance/pwcsuboperationparam.h"
#include "tamrapidxml/xmlfwd.h"

enum class EPWCConfigCleanType : std::int32_t { None, Manual, Auto };
template <>
inline constexpr auto kEnumTexts<EPWCConfigCleanType> = EnumTexts("None", "Manual", "Auto");

/// One procedure. It owns its steps: what enters its list is a new step, and what leaves it is deleted. The list and
/// steps that the getters give are valid until the procedure next changes.
class QV_API CPWCConfigCleanData_Sub {
public:
    CPWCConfigCleanData_Sub();
    ~CPWCConfigCleanData_Sub();
    CPWCConfigCleanData_Sub(const CPWCConfigCleanData_Sub&) = delete;
    CPWCConfigCleanData_Sub& operator=(const CPWCConfigCleanData_Sub&) = delete;

    /// The text of the current language; empty if it has none.
    const std::string& NameKey_Get() const;
    /// Sets the text of the current language only.
    void NameKey_Set(std::string name);

    /// A copy, with the names of every language and steps of its own, for the caller to delete. Null, logged, if a
    /// step cannot be cloned.
    CPWCConfigCleanData_Sub* Clone() const;

    const std::list<CPWCSubOperationParam*>* OperationParamList_Get() const;
    /// The steps become copies of the given ones, which may be the procedure's own. False, with the steps unchanged
    /// and without a record of its own, for a null list or a step that cannot be cloned.
    bool OperationParamList_Set(const std::list<CPWCSubOperationParam*>* steps);
    void OperationParamList_Clear();

    /// Null, without a record, for an index outside the list.
    const CPWCSubOperationParam* OperationParam_Get(int index);
    /// Replaces the step at `index` by one built with CPWCSubOperationParam::Init_Param. False, logged, with the old
    /// step kept, for an index outside the list or a block that Init_Param refuses.
    bool OperationParam_Set(int index, EPWCOperationType type, const void* block, int length);
    /// Appends a step built so. False, logged, with nothing added, if Init_Param refuses the block.
    bool OperationParam_Add(EPWCOperationType type, const void* block, int length);
    /// An index outside the list is logged and gives false.
    bool OperationParam_Remove(int index);
    /// Exchange the step with the one before or after it. The first step up and the last down stay, and succeed.
    bool OperationParam_MoveUp(int index);
    bool OperationParam_MoveDown(int index);

    /// Appends <NameKey> with the name of every language.
    bool Serialize_NameKey(tam::XmlDocument& doc, tam::XmlNode* parent) const;
    /// Reads the name from a <NameKey> element; an element of any other name is passed over. Always true.
    bool Deserialize_NameKey(tam::XmlNode* node);

    /// CPWCSubOperationParam::AdjustHeadHeight for every step. Always true.
    bool AdjustHeadHeight(int delta);

private:
    void Release_OperationParamList();

    CStringResourceNode m_NameKey;
    std::list<CPWCSubOperationParam*> m_OperationParamList;
};

/// The procedures of one clean type. It owns them: what enters is a new procedure, what leaves is deleted. Names need
/// not be unique; a look-up by name finds the first.
class QV_API CPWCConfigCleanData {
public:
    /// Clean type None, no procedures.
    CPWCConfigCleanData();
    ~CPWCConfigCleanData();
    CPWCConfigCleanData(const CPWCConfigCleanData&) = delete;
    CPWCConfigCleanData& operator=(const CPWCConfigCleanData&) = delete;

    EPWCConfigCleanType PWCConfigCleanType_Get() const;
    void PWCConfigCleanType_Set(EPWCConfigCleanType type);

    const std::vector<CPWCConfigCleanData_Sub*>& ConfigCleanData_Sub_Array_Get() const;
    int SubCleanItemCount_Get() const;
    int CleanParam_Count();
    void Clear_CleanData_Sub();
    /// Appends a clone of the procedure, which stays the caller's; its name is not tested. False if it cannot be
    /// cloned.
    bool ConfigCleanData_Sub_Add(CPWCConfigCleanData_Sub& procedure);

    /// -1 when no procedure has the name.
    int NameKey_2_Index(std::string name) const;
    bool CleanParam_Exist(std::string name);
    /// False, logged, with `name` unchanged, for another clean type than the set's or an index outside the set.
    bool NameKey_Get(EPWCConfigCleanType type, int index, std::string& name);
    /// Renames the first procedure of the old name, in the current language. True also when none has it; the new name
    /// is not tested against the others.
    bool NameKey_Update(std::string oldName, std::string newName);

    /// The steps of a procedure; null, without a record, for an index outside the set.
    const std::list<CPWCSubOperationParam*>* CleanParam_Get(int index) const;
    /// The procedure's steps become copies of the given ones. False, logged, for an index outside the set or steps that
    /// cannot be copied.
    bool CleanParam_Set(int index, const std::list<CPWCSubOperationParam*>* steps);
    /// The same for the first procedure of that name. True, with nothing changed, when none has it; false, logged, for
    /// a null name.
    bool CleanParam_Set_ByNameKey(const char* name, const std::list<CPWCSubOperationParam*>* steps);
    /// Deletes the procedure; the later ones move up. An index outside the set is logged and gives false.
    bool CleanParam_Remove(int index);
    /// Exchange the named procedure with the one before or after it. False for a name that no procedure has, without
    /// a record; the first up and the last down stay, and succeed (in an empty set MoveDown succeeds for any name).
    bool CleanParam_MoveUp(std::string name);
    bool CleanParam_MoveDown(std::string name);
    /// Appends a procedure without steps. False, logged, if one of that name exists.
    bool CleanParam_Add(std::string name);
    /// Appends a copy named <name>_Copy, whether or not that name is taken. False, logged, for an index outside the
    /// set.
    bool CleanParam_Copy(int index);

    /// Logs "failure" and throws an int for an index outside the set.
    CPWCConfigCleanData_Sub& CleanData_Sub_Get(int index);
    /// The number of steps; 0, logged, for an index outside the set.
    int OperationParam_Count(int index);

    /// CPWCSubOperationParam::AdjustHeadHeight for every step of every procedure. Always true.
    bool AdjustHeadHeight(int delta);

private:
    /// The destructor's body: deletes every procedure.
    void Releae_CleanData_Sub();

    EPWCConfigCleanType m_PWCConfigCleanType = EPWCConfigCleanType::None;
    COwnedList<CPWCConfigCleanData_Sub> m_ConfigCleanData_Sub_Array;
};
