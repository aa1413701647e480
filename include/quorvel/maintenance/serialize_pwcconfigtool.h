#pragma once

#include <list>
#include <string>
#include <vector>

#include "quorvel/export.h"
#include "quorvel/framework/ownedlist.h"
#include "quorvel/framework/serialize_base.h"
#include "quorvel/maintenance/pwcconfigcleandata.h"
#include "quorvel/maintenance/pwcsuboperationparam.h"

struct SPwcConfigToolCommon {
    bool ShowUI;  ///< Stored for the host, which decides what it shows.
};
static_assert(sizeof(SPwcConfigToolCommon) == 1);

/// "PWCConfigTool.xml", or any procedure file given by path: the cleaning procedures, one set of them for each clean
/// type, and the step kinds that the host offers when a procedure is edited. A missing file loads as the defaults:
/// "Wait", "Spit", "AbsorbInkOfHead", "AbsorbInkOfTray" and "WipeInk" offered, and two empty sets, "Auto" then
/// "Manual".
///
/// Each edit below changes memory and then rewrites the whole file at once: the first form through the serializer's
/// own path, the second (given a path first) to that file. An edit that fails changes and saves nothing; one whose save
/// fails keeps its change in memory. A procedure is addressed by clean type and index, or by clean type and name key
/// (see CPWCConfigCleanData); a clean type without a set gets an empty one on first use, which the next save writes.
/// Lists and steps handed out stay valid until their procedure next changes.
class QV_API CSerialize_PWCConfigTool : public CSerialize_Base {
public:
    CSerialize_PWCConfigTool();
    CSerialize_PWCConfigTool(const CSerialize_PWCConfigTool& other);
    CSerialize_PWCConfigTool& operator=(const CSerialize_PWCConfigTool& other);
    ~CSerialize_PWCConfigTool() override;

    /// The sets in file order.
    const std::vector<CPWCConfigCleanData*>& PWCConfigCleanData_Get() const;
    /// The first set of the type; one is created at the end if there is none, also for None or a value without a text.
    /// Const, though it may add a set, which the next save then writes.
    CPWCConfigCleanData& PWCConfigCleanData_Get(EPWCConfigCleanType type) const;

    const std::vector<EPWCOperationType>& AvailableOperationList_Get();
    /// The offered kinds by the buffer-and-count rule, without a record.
    bool AvailableOperationList_Get(EPWCOperationType* buffer, int& count);

    // Look-ups, which save nothing.

    /// False, logged, with `name` unchanged, when there is no set of the type (none is created) or no such index.
    bool NameKey_Get(EPWCConfigCleanType type, int index, std::string& name);
    /// -1 when no procedure has the name.
    int NameKey_2_Index(EPWCConfigCleanType type, std::string name);
    bool CleanParam_Exist(EPWCConfigCleanType type, std::string name);
    /// The procedure's own steps; null for an index outside the set.
    const std::list<CPWCSubOperationParam*>* CleanParam_Get(EPWCConfigCleanType type, int index);
    int CleanParam_Count(EPWCConfigCleanType type);

    // Edits.

    /// Renames the first procedure of the old name; true, and saved, also when none has it.
    bool NameKey_Update(EPWCConfigCleanType type, std::string oldName, std::string newName);
    bool NameKey_Update(const char* path, EPWCConfigCleanType type, std::string oldName, std::string newName);
    /// The procedure's steps become copies of the given ones.
    bool CleanParam_Set(EPWCConfigCleanType type, int index, const std::list<CPWCSubOperationParam*>* steps);
    bool CleanParam_Remove(EPWCConfigCleanType type, int index);
    bool CleanParam_Remove(const char* path, EPWCConfigCleanType type, int index);
    /// Exchange the named procedure with its neighbour; see CPWCConfigCleanData.
    bool CleanParam_MoveUp(EPWCConfigCleanType type, std::string name);
    bool CleanParam_MoveDown(EPWCConfigCleanType type, std::string name);
    bool CleanParam_MoveDown(const char* path, EPWCConfigCleanType type, std::string name);
    /// Appends a procedure without steps; false, logged, if the set has one of that name.
    bool CleanParam_Add(EPWCConfigCleanType type, std::string name);
    bool CleanParam_Add(const char* path, EPWCConfigCleanType type, std::string name);
    /// Appends a copy of the procedure to the target set, which may be the source's, with "_Copy" added to its name
    /// key until no procedure there has it. The names of other languages stay those of the source.
    bool CleanParam_Copy(EPWCConfigCleanType sourceType, int index, EPWCConfigCleanType targetType);
    bool CleanParam_Copy(const char* path, EPWCConfigCleanType sourceType, int index, EPWCConfigCleanType targetType);

    /// Step edits; see CPWCConfigCleanData_Sub. A procedure index outside the set is logged and gives false.
    bool OperationParam_Remove(EPWCConfigCleanType type, int procedure, int step);
    bool OperationParam_Remove(const char* path, EPWCConfigCleanType type, int procedure, int step);
    bool OperationParam_MoveUp(EPWCConfigCleanType type, int procedure, int step);
    bool OperationParam_MoveUp(const char* path, EPWCConfigCleanType type, int procedure, int step);
    bool OperationParam_MoveDown(EPWCConfigCleanType type, int procedure, int step);
    bool OperationParam_MoveDown(const char* path, EPWCConfigCleanType type, int procedure, int step);
    /// Replaces the step by one built from kind and block (see CPWCSubOperationParam::Init_Param).
    bool OperationParam_Set(EPWCConfigCleanType type, int procedure, int step, EPWCOperationType kind,
                            const void* block, int length);
    bool OperationParam_Set(const char* path, EPWCConfigCleanType type, int procedure, int step, EPWCOperationType kind,
                            const void* block, int length);
    /// Appends a step built from kind and block.
    bool OperationParam_Add(EPWCConfigCleanType type, int procedure, EPWCOperationType kind, const void* block,
                            int length);
    bool OperationParam_Add(const char* path, EPWCConfigCleanType type, int procedure, EPWCOperationType kind,
                            const void* block, int length);

    /// Adds `delta` pulses to the ink tray height of every "Spit", "AbsorbInkOfHead" and "WipeInk" step of every set,
    /// with a floor of 0, and saves.
    bool AdjustHeadHeight(int delta);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;
    bool IsAddPrinterSubTypeToXmlPath() override;

private:
    friend struct SPWCConfigToolAccess;  // for QV_PWCConfigTool_ShowUI
    friend struct SPWCStepKinds;         // whose rows name the step readers and writers

    struct Format;
    /// A set is copied with clones of its procedures; one that cannot be cloned throws std::bad_alloc.
    struct CopySet;

    /// Deletes every set; the list of sets stays.
    void Clear_ConfigCleanData();
    /// The destructor's body: deletes the sets and empties the offered kinds.
    void Delete_ConfigCleanData();

    bool Read_PwcConfigToolCommon(tam::XmlNode* node);
    bool Write_PwcConfigToolCommon(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_AvailableOperationList(tam::XmlNode* node);
    bool Write_AvailableOperationList(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_PWCConfigCleanData_Array(tam::XmlNode* node);
    bool Write_PWCConfigCleanData_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Read_PWCConfigCleanData(tam::XmlNode* node);
    bool Write_PWCConfigCleanData(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCConfigCleanData& set);
    bool Read_PWCConfigCleanData_Sub_Array(CPWCConfigCleanData& set, tam::XmlNode* node);
    bool Write_PWCConfigCleanData_Sub_Array(tam::XmlDocument& doc, tam::XmlNode* parent,
                                            const std::vector<CPWCConfigCleanData_Sub*>& procedures);
    bool Read_PWCConfigCleanData_Sub(CPWCConfigCleanData& set, tam::XmlNode* node);
    bool Write_PWCConfigCleanData_Sub(tam::XmlDocument& doc, tam::XmlNode* parent,
                                      const CPWCConfigCleanData_Sub& procedure);
    bool Read_OperationParamList(tam::XmlNode* node, CPWCConfigCleanData_Sub& procedure);
    bool Write_OperationParamList(tam::XmlDocument& doc, tam::XmlNode* parent,
                                  const std::list<CPWCSubOperationParam*>& steps);

    // The step elements. A reader gives the step its kind and the block that the element holds; a writer fails,
    // logged, for a step without a block of its kind's size.
    bool Read_PWCWaitParam(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCWaitParam(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCSpitParam(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCSpitParam(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCSpitParam_Simple(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCSpitParam_Simple(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_AbsorbInkOfHead(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_AbsorbInkOfHead(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_AbsorbInkOfTray(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_AbsorbInkOfTray(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_WipeInkParam(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_WipeInkParam(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCPurgeInkParam(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCPurgeInkParam(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCGoHome_M5_Param(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCGoHome_M5_Param(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCGoHome_X_Param(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCGoHome_X_Param(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCGoHome_Y_Param(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCGoHome_Y_Param(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCGoHome_Z_Param(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCGoHome_Z_Param(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCMove_M5_Param(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCMove_M5_Param(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCMove_X_Param(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCMove_X_Param(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCMove_Y_Param(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCMove_Y_Param(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_PWCMove_Z_Param(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_PWCMove_Z_Param(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_MotorContinueMoveParam(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_MotorContinueMoveParam(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);
    bool Read_DeviceDriveParam(tam::XmlNode* node, CPWCSubOperationParam& step);
    bool Write_DeviceDriveParam(tam::XmlDocument& doc, tam::XmlNode* parent, const CPWCSubOperationParam& step);

    // The blocks within step elements.
    bool Read_AbsorbInkOfTray(tam::XmlNode* node, SAbsorbInkParam& block);
    bool Write_AbsorbInkOfTray(tam::XmlDocument& doc, tam::XmlNode* parent, const SAbsorbInkParam& block);
    bool Read_PWCSpitParam(tam::XmlNode* node, SPWCSpitParam& block);
    bool Write_PWCSpitParam(tam::XmlDocument& doc, tam::XmlNode* parent, const SPWCSpitParam& block);
    bool Read_PWCSpitParam_Simple(tam::XmlNode* node, SPWCSpitParam_Simple& block);
    bool Write_PWCSpitParam_Simple(tam::XmlDocument& doc, tam::XmlNode* parent, const SPWCSpitParam_Simple& block);
    bool Read_SpitParam(tam::XmlNode* node, SSpitParam& block);
    bool Write_SpitParam(tam::XmlDocument& doc, tam::XmlNode* parent, const SSpitParam& block);

    SPwcConfigToolCommon m_PwcConfigToolCommon{false};
    std::vector<EPWCOperationType> m_AvailableOperationList;
    mutable COwnedList<CPWCConfigCleanData, CopySet> m_PWCConfigCleanData;  // PWCConfigCleanData_Get adds to it
};

/// The library's own instance, which holds the working "PWCConfigTool.xml".
extern "C" QV_API CSerialize_PWCConfigTool* QV_PWCConfigTool();
