// Each record is written in the name of the function that reports it: the reader of the element that holds an unknown
// child, the editing operation that fails, never a piece of one.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "quorvel/maintenance/maintenance.h"
#include "support/test.h"

namespace test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using Type = EPWCConfigCleanType;
using Kind = EPWCOperationType;

struct Expected {
    std::string message;     ///< Or its beginning.
    std::string function;    ///< Result type and qualified name, up to the opening parenthesis.
    std::string parameters;  ///< What the rest of the signature holds, where overloads differ.
};

Expected Tool(const std::string& message, const std::string& member, const std::string& parameters = "") {
    return {message, "bool CSerialize_PWCConfigTool::" + member, parameters};
}

Expected AutoClean(const std::string& message, const std::string& member, const std::string& parameters = "") {
    return {message, "bool CSerialize_PWCAutoClean::" + member, parameters};
}

Expected Failure(const std::string& function, const std::string& parameters = "") {
    return {"failure", function, parameters};
}

const Expected kCannotSave{"can not save ", "virtual bool CRapidXmlSerialize_Base::Serialize", ""};

/// A procedure "P" of the Manual set with one step of each kind whose element has children, each holding an unknown
/// child, between an element that is no step's and a go-home step with content.
constexpr const char* kUnknownChildren =
    "<PWCConfigCleanData_Array><PWCConfigCleanData><PWCConfigCleanType>Manual</PWCConfigCleanType>"
    "<PWCConfigCleanData_Sub_Array><PWCConfigCleanData_Sub><PWCMultipleOperationParam>"
    "<PWCWaitParam><a/></PWCWaitParam>"
    "<PWCSpitParam><b/><PWCSpitParam_Simple><c/><SpitParam><d/></SpitParam></PWCSpitParam_Simple></PWCSpitParam>"
    "<PWCSpitParam_Simple><e/></PWCSpitParam_Simple>"
    "<AbsorbInkOfHead><f/><AbsorbInkOfTray><g/></AbsorbInkOfTray></AbsorbInkOfHead>"
    "<AbsorbInkOfTray><h/></AbsorbInkOfTray>"
    "<WipeInkParam><i/></WipeInkParam>"
    "<PWCPurgeInkParam><j/></PWCPurgeInkParam>"
    "<PWCMove_M5_Param><k/></PWCMove_M5_Param><PWCMove_X_Param><l/></PWCMove_X_Param>"
    "<PWCMove_Y_Param><m/></PWCMove_Y_Param><PWCMove_Z_Param><n/></PWCMove_Z_Param>"
    "<MotorContinueMoveParam><o/></MotorContinueMoveParam><DeviceDriveParam><p/></DeviceDriveParam>"
    "<Mop/><PWCGoHome_Z_Param><q/></PWCGoHome_Z_Param>"
    "</PWCMultipleOperationParam></PWCConfigCleanData_Sub></PWCConfigCleanData_Sub_Array></PWCConfigCleanData>"
    "</PWCConfigCleanData_Array>";

constexpr const char* kOneProcedure =
    "<PWCConfigCleanData_Array><PWCConfigCleanData><PWCConfigCleanType>Manual</PWCConfigCleanType>"
    "<PWCConfigCleanData_Sub_Array><PWCConfigCleanData_Sub><NameKey><StringResource><Text Language=\"English\">P"
    "</Text></StringResource></NameKey><PWCMultipleOperationParam><PWCWaitParam><Duration_ms>1</Duration_ms>"
    "</PWCWaitParam></PWCMultipleOperationParam></PWCConfigCleanData_Sub></PWCConfigCleanData_Sub_Array>"
    "</PWCConfigCleanData></PWCConfigCleanData_Array>";

constexpr const char* kPath = "procedures.xml";

TEST(MaintenanceScopes, EachRecordNamesTheFunctionThatReportsIt) {
    CSerialize_PWCConfigTool tool;
    CPWCSubOperationParam broken;  // as a host can leave a step: a kind without its block
    EXPECT_FALSE(broken.Init_Param(Kind::Wait, nullptr, 4));
    std::list<CPWCSubOperationParam*> withBroken{&broken};
    std::list<CPWCSubOperationParam*> copies;
    const std::int64_t wide = 1;
    const auto stepReader = [](const char* message, const char* element) {
        return Tool(message, std::string("Read_") + element, "CPWCSubOperationParam&");
    };
    const auto ownEdit = [](const char* member) {
        return Failure(std::string("bool CSerialize_PWCConfigTool::") + member, "(EPWC");
    };
    const auto pathEdit = [](const char* member) {
        return Failure(std::string("bool CSerialize_PWCConfigTool::") + member, "(const char*");
    };
    const Expected setRemove = Failure("bool CPWCConfigCleanData::CleanParam_Remove");
    const Expected setAdd = Failure("bool CPWCConfigCleanData::CleanParam_Add");
    const auto stepEdit = [](const char* member) {
        return Failure(std::string("bool CPWCConfigCleanData_Sub::") + member);
    };
    const auto init = [](const char* block) {
        return Failure("bool CPWCSubOperationParam::Init_Param_Certain", std::string("Block = ") + block);
    };
    const Expected clone = Failure("CPWCSubOperationParam* CPWCSubOperationParam::Clone");

    const struct {
        const char* call;
        std::function<void()> run;
        std::vector<Expected> records;
    } cases[] = {
        {"unknown children of the step elements",
         [&] { EXPECT_TRUE(Load(tool, kUnknownChildren)); },
         {stepReader("node name : a", "PWCWaitParam"), Tool("node name : b", "Read_PWCSpitParam", "SPWCSpitParam&"),
          Tool("node name : c", "Read_PWCSpitParam_Simple", "SPWCSpitParam_Simple&"),
          Tool("node name : d", "Read_SpitParam"),
          Tool("node name : e", "Read_PWCSpitParam_Simple", "SPWCSpitParam_Simple&"),
          stepReader("node name = f", "AbsorbInkOfHead"),
          Tool("node name = g", "Read_AbsorbInkOfTray", "SAbsorbInkParam&"),
          stepReader("node name = h", "AbsorbInkOfTray"), stepReader("node name = i", "WipeInkParam"),
          stepReader("node name : j", "PWCPurgeInkParam"), stepReader("node name : k", "PWCMove_M5_Param"),
          stepReader("node name : l", "PWCMove_X_Param"), stepReader("node name : m", "PWCMove_Y_Param"),
          stepReader("node name : n", "PWCMove_Z_Param"), stepReader("node name : o", "MotorContinueMoveParam"),
          stepReader("node name : p", "DeviceDriveParam"), Tool("node name : Mop", "Read_OperationParamList")}},
        {"unknown children of the automatic-cleaning settings",
         [] {
             CSerialize_PWCAutoClean clean;
             EXPECT_TRUE(Load(clean,
                              "<AutoCleanParam_WhenPrint><a/><PWCSpitParam><b/><PWCSpitParam_Simple><c/><SpitParam><d/>"
                              "</SpitParam></PWCSpitParam_Simple></PWCSpitParam></AutoCleanParam_WhenPrint>"
                              "<AutoCleanParam_BeforePrint><e/></AutoCleanParam_BeforePrint>"));
         },
         {AutoClean("node name = a", "Read_AutoCleanParam_WhenPrint"), AutoClean("node name : b", "Read_PWCSpitParam"),
          AutoClean("node name : c", "Read_PWCSpitParam_Simple"), AutoClean("node name : d", "Read_SpitParam"),
          AutoClean("node name = e", "Read_AutoCleanParam_BeforePrint")}},
        {"unknown elements of the purge-ink table",
         [] {
             CSerialize_PurgeInk purge;
             EXPECT_TRUE(Load(purge, "<a/><PurgeInfo_Array><b/><SubItem><c/></SubItem></PurgeInfo_Array>"));
         },
         {{"node name = a", "virtual bool CSerialize_PurgeInk::Read_SubNode", ""},
          {"node name : b", "bool CSerialize_PurgeInk::Read_PurgeInfo_Array", ""},
          {"elementName =c", "bool CSerialize_PurgeInk::Read_PurgeInfo", "SPurgeInfo&"}}},
        {"unknown elements of the spit-mode table",
         [] {
             CSerialize_SpitModeInfo spit;
             EXPECT_TRUE(Load(spit, "<a/><SpitModeInfo_Array><b/><SubItem><c/></SubItem></SpitModeInfo_Array>"));
         },
         {{"node name = a", "virtual bool CSerialize_SpitModeInfo::Read_SubNode", ""},
          {"node name : b", "bool CSerialize_SpitModeInfo::Read_SpitModeInfo_Array", ""},
          {"elementName =c", "bool CSerialize_SpitModeInfo::Read_SpitModeInfo", "SSpitModeInfo&"}}},

        // The editor, in each of its forms. A null path is a save that fails.
        {"rename, not saved",
         [&] {
             ASSERT_TRUE(Load(tool, kOneProcedure));
             BlockSaves(tool);
             tool.NameKey_Update(Type::Manual, "P", "Q");
             AllowSaves(tool);
         },
         {kCannotSave, ownEdit("NameKey_Update")}},
        {"rename, no path",
         [&] { tool.NameKey_Update(nullptr, Type::Manual, "Q", "P"); },
         {pathEdit("NameKey_Update")}},
        {"remove", [&] { tool.CleanParam_Remove(Type::Manual, 1); }, {setRemove, ownEdit("CleanParam_Remove")}},
        {"remove, by path",
         [&] { tool.CleanParam_Remove(kPath, Type::Manual, 1); },
         {setRemove, pathEdit("CleanParam_Remove")}},
        {"move down", [&] { tool.CleanParam_MoveDown(Type::Manual, "R"); }, {ownEdit("CleanParam_MoveDown")}},
        {"move down, by path",
         [&] { tool.CleanParam_MoveDown(kPath, Type::Manual, "R"); },
         {pathEdit("CleanParam_MoveDown")}},
        {"add", [&] { tool.CleanParam_Add(Type::Manual, "P"); }, {setAdd, ownEdit("CleanParam_Add")}},
        {"add, by path", [&] { tool.CleanParam_Add(kPath, Type::Manual, "P"); }, {setAdd, pathEdit("CleanParam_Add")}},
        {"copy", [&] { tool.CleanParam_Copy(Type::Manual, 1, Type::Auto); }, {ownEdit("CleanParam_Copy")}},
        {"copy, by path",
         [&] { tool.CleanParam_Copy(kPath, Type::Manual, 1, Type::Auto); },
         {pathEdit("CleanParam_Copy")}},
        {"remove a step",
         [&] { tool.OperationParam_Remove(Type::Manual, 0, 1); },
         {stepEdit("OperationParam_Remove"), ownEdit("OperationParam_Remove")}},
        {"remove a step, by path",
         [&] { tool.OperationParam_Remove(kPath, Type::Manual, 1, 0); },
         {pathEdit("OperationParam_Remove")}},
        {"move a step up",
         [&] { tool.OperationParam_MoveUp(Type::Manual, 0, 1); },
         {stepEdit("OperationParam_MoveUp"), ownEdit("OperationParam_MoveUp")}},
        {"move a step up, by path",
         [&] { tool.OperationParam_MoveUp(kPath, Type::Manual, 0, -1); },
         {stepEdit("OperationParam_MoveUp"), pathEdit("OperationParam_MoveUp")}},
        {"move a step down",
         [&] { tool.OperationParam_MoveDown(Type::Manual, 1, 0); },
         {ownEdit("OperationParam_MoveDown")}},
        {"move a step down, by path",
         [&] { tool.OperationParam_MoveDown(kPath, Type::Manual, 0, 1); },
         {stepEdit("OperationParam_MoveDown"), pathEdit("OperationParam_MoveDown")}},
        {"replace a step",
         [&] { tool.OperationParam_Set(Type::Manual, 0, 0, Kind::Wait, &wide, 8); },
         {init("SPWCWaitParam"), stepEdit("OperationParam_Set"), ownEdit("OperationParam_Set")}},
        {"replace a step, by path",
         [&] { tool.OperationParam_Set(kPath, Type::Manual, 0, 1, Kind::Wait, &wide, 4); },
         {stepEdit("OperationParam_Set"), pathEdit("OperationParam_Set")}},
        {"add a step",
         [&] { tool.OperationParam_Add(Type::Manual, 0, Kind::Spit, nullptr, 32); },
         {init("SPWCSpitParam"), stepEdit("OperationParam_Add"), ownEdit("OperationParam_Add")}},
        {"add a step, by path",
         [&] { tool.OperationParam_Add(kPath, Type::Manual, 1, Kind::X_GoHome, nullptr, 0); },
         {pathEdit("OperationParam_Add")}},

        // A step that cannot be copied: OperationParamList_Set adds no record to its callers'.
        {"set a procedure's steps",
         [&] { tool.CleanParam_Set(Type::Manual, 0, &withBroken); },
         {init("SPWCWaitParam"), clone, Failure("bool CPWCConfigCleanData::CleanParam_Set"),
          ownEdit("CleanParam_Set")}},
        {"set the steps of a procedure alone",
         [&] {
             CPWCConfigCleanData_Sub procedure;
             EXPECT_FALSE(procedure.OperationParamList_Set(&withBroken));
         },
         {init("SPWCWaitParam"), clone}},
        {"copy a list of steps",
         [&] { EXPECT_FALSE(CPWCSubOperationParam::ParamList_Copy(withBroken, copies)); },
         {init("SPWCWaitParam"), clone, Failure("static bool CPWCSubOperationParam::ParamList_Copy")}},
        {"save a broken step",
         [&] {
             ASSERT_TRUE(tool.PWCConfigCleanData_Get(Type::Manual)
                             .CleanData_Sub_Get(0)
                             .OperationParam_Add(Kind::Wait, &wide, 4));
             CPWCSubOperationParam* step = tool.CleanParam_Get(Type::Manual, 0)->back();
             EXPECT_FALSE(step->Init_Param(Kind::Wait, nullptr, 4));
             EXPECT_FALSE(tool.Serialize(kPath));
         },
         {init("SPWCWaitParam"),
          Failure("bool CSerialize_PWCConfigTool::Write_PWCWaitParam"),
          Failure("bool CSerialize_PWCConfigTool::Write_OperationParamList"),
          Failure("bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData_Sub", "CPWCConfigCleanData_Sub&"),
          Failure("bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData_Sub_Array"),
          Failure("bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData", "CPWCConfigCleanData&"),
          Failure("bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData_Array"),
          Failure("virtual bool CSerialize_PWCConfigTool::Write_SubNode"),
          {"can not save ", "bool CRapidXmlSerialize_Base::Serialize", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        LogCapture log;
        c.run();
        const std::vector<Record> records = log.TakeRecords();
        ASSERT_EQ(records.size(), c.records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_THAT(records[i].message, StartsWith(c.records[i].message));
            EXPECT_THAT(records[i].function,
                        AllOf(StartsWith(c.records[i].function + "("), HasSubstr(c.records[i].parameters),
                              Not(HasSubstr("lambda")), Not(HasSubstr("::<"))));
        }
    }
}

}  // namespace
}  // namespace test
