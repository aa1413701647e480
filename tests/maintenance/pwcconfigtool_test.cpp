#include <array>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "quorvel/maintenance/quorvel_o_pwcconfigtool.h"
#include "support/test.h"

namespace test {
namespace {

using Type = EPWCConfigCleanType;
using Kind = EPWCOperationType;

std::vector<std::string> NamesOf(CSerialize_PWCConfigTool& tool, Type type) {
    std::vector<std::string> names;
    for (const CPWCConfigCleanData_Sub* procedure : tool.PWCConfigCleanData_Get(type).ConfigCleanData_Sub_Array_Get()) {
        names.push_back(procedure->NameKey_Get());
    }
    return names;
}

/// The kind of a step handed out as const; the interface's Type_Get is not const.
Kind KindOf(const CPWCSubOperationParam* step) {
    return const_cast<CPWCSubOperationParam*>(step)->Type_Get();
}

std::wstring WideName(Type type, int index) {
    int length = 0;
    if (!QV_PWCConfigTool_NameKey_Get(type, index, nullptr, length)) return L"?";
    std::wstring name(static_cast<std::size_t>(length), L'\0');
    if (!QV_PWCConfigTool_NameKey_Get(type, index, name.data(), length)) return L"?";
    return name;
}

/// One step of each kind, with values that a wrong width, sign or order would spoil.
struct AnyStep {
    Kind kind;
    std::array<std::uint32_t, 8> block;
    int length;
};

const std::vector<AnyStep> kEveryKind = {
    {Kind::Wait, {0xFFFFFFFE}, 4},
    {Kind::Spit, {1, 0xFFFFFFF0, 3, 0x80000001, 0xFFFFFC18, 6, 0xFFFFFFFF, 0x7FFFFFFF}, 32},
    {Kind::Spit_Simple, {0x80000000, 2, 3, 4000000000U}, 16},
    {Kind::AbsorbInkOfHead, {0xFFFFFFFF, 3000000000U, 12}, 12},
    {Kind::AbsorbInkOfTray, {7, 0}, 8},
    {Kind::WipeInk, {0xFFFFFF9C, 2, 0x80000000, 4}, 16},
    {Kind::PurgeInk, {0x80000000}, 4},
    {Kind::M5_GoHome, {}, 0},
    {Kind::M5_Move, {0xFFFFFFFF}, 4},
    {Kind::X_GoHome, {}, 0},
    {Kind::X_Move, {0x80000000}, 4},
    {Kind::Y_GoHome, {}, 0},
    {Kind::Y_Move, {12}, 4},
    {Kind::Z_GoHome, {}, 0},
    {Kind::Z_Move, {0xFFFFFFF6}, 4},
    {Kind::MotorContinueMove, {3, 2}, 8},
    {Kind::DeviceDrive, {0xFFFFFFFF}, 4},
};

constexpr const char* kOther = "other.xml";

TEST(PWCConfigTool, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_PWCConfigTool());
}

TEST(PWCConfigTool, CopiesShareNothing) {
    ASSERT_TRUE(StartSamplePrinter());
    CSerialize_PWCConfigTool copy(*QV_PWCConfigTool());
    ASSERT_TRUE(copy.CleanParam_Remove(kOther, Type::Manual, 0));
    const std::int32_t wait = 5;
    ASSERT_TRUE(copy.OperationParam_Set(kOther, Type::Auto, 0, 0, Kind::Wait, &wait, 4));
    EXPECT_EQ(QV_PWCConfigTool_CleanParam_Count(Type::Manual), 3);
    EXPECT_EQ(KindOf(QV_PWCConfigTool_OperationParam_Get_2(Type::Auto, 0, 0)), Kind::X_GoHome);

    CSerialize_PWCConfigTool assigned;
    assigned = copy;
    const CSerialize_PWCConfigTool& same = assigned;
    assigned = same;
    ASSERT_TRUE(assigned.CleanParam_Remove(kOther, Type::Manual, 0));
    EXPECT_EQ(copy.CleanParam_Count(Type::Manual), 2);
    EXPECT_EQ(assigned.CleanParam_Count(Type::Manual), 1);
    EXPECT_EQ(assigned.AvailableOperationList_Get().size(), 15U);
    ASSERT_TRUE(assigned.Serialize(kOther));
    EXPECT_THAT(ReadXml(kOther), StartsWith("<SPwcConfigToolCommon><ShowUI>true</ShowUI>"));
}

TEST(PWCConfigTool, Defaults) {
    CSerialize_PWCConfigTool tool;
    ASSERT_TRUE(tool.Deserialize("absent.xml"));
    ASSERT_TRUE(tool.Serialize("defaults.xml"));
    EXPECT_EQ(ReadXml("defaults.xml"),
              "<SPwcConfigToolCommon><ShowUI>false</ShowUI></SPwcConfigToolCommon><AvailableOperationList>"
              "<SubItem>Wait</SubItem><SubItem>Spit</SubItem><SubItem>AbsorbInkOfHead</SubItem>"
              "<SubItem>AbsorbInkOfTray</SubItem><SubItem>WipeInk</SubItem></AvailableOperationList>"
              "<PWCConfigCleanData_Array>"
              "<PWCConfigCleanData><PWCConfigCleanType>Auto</PWCConfigCleanType><PWCConfigCleanData_Sub_Array/>"
              "</PWCConfigCleanData>"
              "<PWCConfigCleanData><PWCConfigCleanType>Manual</PWCConfigCleanType><PWCConfigCleanData_Sub_Array/>"
              "</PWCConfigCleanData></PWCConfigCleanData_Array>");

    // Until start-up the library's own instance holds the same.
    int count = 0;
    EXPECT_TRUE(QV_PWCConfigTool_AvailableOperationList_Get(nullptr, count));
    EXPECT_EQ(count, 5);
    std::array<EPWCOperationType, 5> kinds{};
    count = 4;
    EXPECT_FALSE(QV_PWCConfigTool_AvailableOperationList_Get(kinds.data(), count));
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(QV_PWCConfigTool_AvailableOperationList_Get(kinds.data(), count));
    EXPECT_EQ(kinds[4], Kind::WipeInk);
    EXPECT_EQ(QV_PWCConfigTool_CleanParam_Count(Type::Auto), 0);
}

TEST(PWCConfigTool, EveryKindReadsBackByteForByte) {
    ASSERT_TRUE(QV_GeneralConfigTool_CleanParam_Add(kOther, Type::Manual, "All"));
    for (const AnyStep& step : kEveryKind) {
        ASSERT_TRUE(QV_GeneralConfigTool_OperationParam_Add(kOther, Type::Manual, 0, step.kind, step.block.data(),
                                                            step.length));
    }
    const std::string written = ReadFile(kOther);
    EXPECT_THAT(written, HasSubstr("<MotorId>Z</MotorId>\n              <Direction>Negative</Direction>"));
    EXPECT_THAT(written, HasSubstr("<SpitModeIndexCombineValue>4000000000<"));
    EXPECT_THAT(written, HasSubstr("<Duration_ms>-2</Duration_ms>"));
    EXPECT_THAT(written, HasSubstr("<PWCGoHome_Y_Param/>"));

    CSerialize_PWCConfigTool tool;
    ASSERT_TRUE(tool.Deserialize(kOther));
    CPWCConfigCleanData_Sub& procedure = tool.PWCConfigCleanData_Get(Type::Manual).CleanData_Sub_Get(0);
    ASSERT_EQ(procedure.OperationParamList_Get()->size(), kEveryKind.size());
    for (int index = 0; index < static_cast<int>(kEveryKind.size()); ++index) {
        const AnyStep& expected = kEveryKind[static_cast<std::size_t>(index)];
        const CPWCSubOperationParam* step = procedure.OperationParam_Get(index);
        SCOPED_TRACE(CEnumHelper::Enum2String_Eng(expected.kind));
        EXPECT_EQ(KindOf(step), expected.kind);
        ASSERT_EQ(step->ParamBufferLen_Get(), expected.length);
        if (expected.length > 0) {
            EXPECT_EQ(std::memcmp(step->ParamBuffer_Get(), expected.block.data(), expected.length), 0);
        }
    }
    fs::remove(kOther);
    ASSERT_TRUE(tool.Serialize(kOther));
    EXPECT_EQ(ReadFile(kOther), written);
}

TEST(PWCConfigTool, ReadsTolerantly) {
    CSerialize_PWCConfigTool tool;
    LogCapture log;
    ASSERT_TRUE(
        Load(tool,
             "<Odd/><SPwcConfigToolCommon><a/><ShowUI>1</ShowUI></SPwcConfigToolCommon>"
             "<AvailableOperationList><SubItem>Wait</SubItem><b/><SubItem>Mop</SubItem></AvailableOperationList>"
             "<PWCConfigCleanData_Array><c/>"
             "<PWCConfigCleanData><PWCConfigCleanType>manual</PWCConfigCleanType></PWCConfigCleanData>"
             "<PWCConfigCleanData><PWCConfigCleanType>Manual</PWCConfigCleanType><PWCConfigCleanData_Sub_Array>"
             "<PWCConfigCleanData_Sub><x/><PWCMultipleOperationParam>"
             "<PWCWaitParam><Duration_ms>5</Duration_ms></PWCWaitParam><Mop/>"
             "<PWCGoHome_X_Param><Distance_Pulse>1</Distance_Pulse></PWCGoHome_X_Param>"
             "<AbsorbInkOfTray><Duration_ms>2</Duration_ms><y/></AbsorbInkOfTray>"
             "<AbsorbInkOfHead><InkTrayHeight_pulse>9</InkTrayHeight_pulse></AbsorbInkOfHead>"
             "</PWCMultipleOperationParam></PWCConfigCleanData_Sub>"
             "</PWCConfigCleanData_Sub_Array></PWCConfigCleanData>"
             "<PWCConfigCleanData><PWCConfigCleanType>Manual</PWCConfigCleanType></PWCConfigCleanData>"
             "</PWCConfigCleanData_Array>"));
    EXPECT_THAT(log.Take(),
                ElementsAre("node name : a", "elementName =b", "can not match the enum string : Mop", "node name : c",
                            "can not match the enum string : manual", "node name : Mop", "node name = y"));
    EXPECT_THAT(tool.AvailableOperationList_Get(), ElementsAre(Kind::Wait, Kind::None));
    ASSERT_EQ(tool.PWCConfigCleanData_Get().size(), 3U);
    EXPECT_EQ(tool.PWCConfigCleanData_Get()[0]->PWCConfigCleanType_Get(), Type::None);
    EXPECT_EQ(tool.PWCConfigCleanData_Get()[2]->PWCConfigCleanType_Get(), Type::Manual);

    CPWCConfigCleanData_Sub& procedure = tool.PWCConfigCleanData_Get(Type::Manual).CleanData_Sub_Get(0);
    EXPECT_EQ(procedure.NameKey_Get(), "");
    ASSERT_EQ(procedure.OperationParamList_Get()->size(), 5U);
    EXPECT_EQ(KindOf(procedure.OperationParam_Get(1)), Kind::None);
    EXPECT_EQ(KindOf(procedure.OperationParam_Get(2)), Kind::X_GoHome);
    SAbsorbInkParam tray{};
    std::memcpy(&tray, procedure.OperationParam_Get(3)->ParamBuffer_Get(), sizeof tray);
    EXPECT_EQ(tray.Duration_ms, 2);
    EXPECT_EQ(tray.IndexCombineValue, 0x3000U);
    SAbsorbInkOfHeadParam head{};
    std::memcpy(&head, procedure.OperationParam_Get(4)->ParamBuffer_Get(), sizeof head);
    EXPECT_EQ(head.InkTrayHeight_pulse, 9);
    EXPECT_EQ(head.AbsorbInkOfTray.IndexCombineValue, 0U);

    // The unknown step is dropped by the next save, and the go-home step is written empty.
    ASSERT_TRUE(tool.Serialize(kOther));
    EXPECT_THAT(ReadXml(kOther), StartsWith("<SPwcConfigToolCommon><ShowUI>true</ShowUI>"));
    EXPECT_THAT(ReadXml(kOther), HasSubstr("</PWCWaitParam><PWCGoHome_X_Param/><AbsorbInkOfTray>"));
    ASSERT_TRUE(tool.Deserialize(kOther));
    EXPECT_EQ(tool.PWCConfigCleanData_Get(Type::Manual).OperationParam_Count(0), 4);

    ASSERT_TRUE(Load(tool, "<PWCConfigCleanData_Array/><AvailableOperationList/>"));
    EXPECT_TRUE(tool.PWCConfigCleanData_Get().empty());
    EXPECT_TRUE(tool.AvailableOperationList_Get().empty());
}

TEST(PWCConfigTool, AMalformedNumberFailsTheLoad) {
    CSerialize_PWCConfigTool tool;
    LogCapture log;
    EXPECT_FALSE(Load(tool,
                      "<PWCConfigCleanData_Array><PWCConfigCleanData><PWCConfigCleanData_Sub_Array>"
                      "<PWCConfigCleanData_Sub><PWCMultipleOperationParam>"
                      "<PWCWaitParam><Duration_ms>12x</Duration_ms></PWCWaitParam>"
                      "</PWCMultipleOperationParam></PWCConfigCleanData_Sub>"
                      "<PWCConfigCleanData_Sub><NameKey/></PWCConfigCleanData_Sub>"
                      "</PWCConfigCleanData_Sub_Array></PWCConfigCleanData></PWCConfigCleanData_Array>"));
    EXPECT_THAT(log.Take(), Contains(CannotLoad()));
    EXPECT_EQ(tool.PWCConfigCleanData_Get(Type::None).CleanParam_Count(), 1);  // the reading went on

    const std::string spit =
        "<PWCConfigCleanData_Array><PWCConfigCleanData><PWCConfigCleanData_Sub_Array>"
        "<PWCConfigCleanData_Sub><PWCMultipleOperationParam><PWCSpitParam><PWCSpitParam_Simple>"
        "<SpitParam><Cycle_us>";
    const std::string end =
        "</Cycle_us></SpitParam></PWCSpitParam_Simple></PWCSpitParam></PWCMultipleOperationParam>"
        "</PWCConfigCleanData_Sub></PWCConfigCleanData_Sub_Array></PWCConfigCleanData>"
        "</PWCConfigCleanData_Array>";
    EXPECT_TRUE(Load(tool, spit + " 7" + end));
    for (const char* bad : {"7 ", "", "0x7", "4294967296"}) {
        EXPECT_FALSE(Load(tool, spit + bad + end)) << bad;
    }
}

TEST(PWCConfigTool, ASaveThatCannotWriteAStepFailsAndKeepsTheFile) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("PWCConfigTool.xml"));
    const std::list<CPWCSubOperationParam*>* steps = QV_PWCConfigTool_CleanParam_Get_2(Type::Auto, 1);
    ASSERT_NE(steps, nullptr);
    LogCapture log;
    // A host can break a step through the pointers it is given.
    EXPECT_FALSE(steps->front()->Init_Param(Kind::Wait, nullptr, 4));
    log.Take();
    EXPECT_FALSE(QV_PWCConfigTool_CleanParam_Add(Type::Manual, "New"));
    EXPECT_EQ(ReadFile(SampleFile("PWCConfigTool.xml")), before);
    // The step's writer and the six above it, then the serializer base and the edit.
    Texts records = log.Take();
    ASSERT_EQ(records.size(), 9U);
    EXPECT_EQ(Texts(records.begin(), records.begin() + 7), Failures(7));
    EXPECT_THAT(records[7], CannotSave());
    EXPECT_EQ(records[8], "failure");
    EXPECT_TRUE(QV_PWCConfigTool_CleanParam_Exist(Type::Manual, "New"));
}

TEST(PWCConfigTool, RegistryEdits) {
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_TRUE(QV_PWCConfigTool_ShowUI());
    EXPECT_EQ(QV_PWCConfigTool_CleanParam_Count(Type::Manual), 3);
    EXPECT_EQ(QV_PWCConfigTool_NameKey_2_Index(Type::Manual, "Strong cleaning"), 1);
    EXPECT_EQ(QV_PWCConfigTool_NameKey_2_Index(Type::Manual, "strong cleaning"), -1);
    EXPECT_EQ(WideName(Type::Manual, 2), L"White ink purge");
    ASSERT_TRUE(OX_NoneImportProperty()->LanguageType_Set(ELanguageType::German));
    EXPECT_EQ(WideName(Type::Manual, 2), L"Wei\u00DFtinte sp\u00FClen");
    EXPECT_TRUE(QV_PWCConfigTool_CleanParam_MoveUp(Type::Manual, "Intensive Reinigung"));
    ASSERT_TRUE(OX_NoneImportProperty()->LanguageType_Set(ELanguageType::English));
    EXPECT_EQ(QV_PWCConfigTool_NameKey_2_Index(Type::Manual, "Strong cleaning"), 0);
    EXPECT_THAT(ReadXml(SampleFile("PWCConfigTool.xml")), HasSubstr("Intensive Reinigung</Text></StringResource>"
                                                                    "</NameKey><PWCMultipleOperationParam>"
                                                                    "<PWCGoHome_X_Param/><PWCGoHome_M5_Param/>"));

    EXPECT_TRUE(QV_PWCConfigTool_CleanParam_Copy(Type::Manual, 0, Type::Auto));
    EXPECT_TRUE(QV_PWCConfigTool_CleanParam_Copy(Type::Manual, 0, Type::Auto));
    EXPECT_TRUE(QV_PWCConfigTool_CleanParam_Copy(Type::Manual, 0, Type::Manual));
    EXPECT_TRUE(QV_PWCConfigTool_NameKey_Update(Type::Auto, "Strong cleaning_Copy", "Purge"));
    EXPECT_TRUE(QV_PWCConfigTool_NameKey_Update(Type::Auto, "nobody", "Purge"));
    EXPECT_THAT(NamesOf(*QV_PWCConfigTool(), Type::Auto),
                ElementsAre("Before printing", "During printing", "Strong cleaning", "Purge"));
    EXPECT_EQ(QV_PWCConfigTool_NameKey_2_Index(Type::Manual, "Strong cleaning_Copy"), 3);

    // Step edits, and the blocks handed out.
    const std::int32_t wait = 900;
    EXPECT_TRUE(QV_PWCConfigTool_OperationParam_Add(Type::Auto, 3, Kind::Wait, &wait, 4));
    const int last = QV_PWCConfigTool_OperationParam_Count(Type::Auto, 3) - 1;
    EXPECT_EQ(last, 16);
    EXPECT_TRUE(QV_PWCConfigTool_OperationParam_MoveUp(Type::Auto, 3, last));
    EXPECT_TRUE(QV_PWCConfigTool_OperationParam_MoveDown(Type::Auto, 3, last - 1));
    EXPECT_TRUE(QV_PWCConfigTool_OperationParam_Remove(Type::Auto, 3, 0));
    EXPECT_EQ(KindOf(QV_PWCConfigTool_OperationParam_Get_2(Type::Auto, 3, 0)), Kind::M5_GoHome);
    Kind kind = Kind::None;
    void* block = nullptr;
    int length = 0;
    ASSERT_TRUE(QV_PWCConfigTool_OperationParam_Get(Type::Auto, 3, last - 1, kind, block, length));
    EXPECT_EQ(kind, Kind::Wait);
    EXPECT_EQ(length, 4);
    static_cast<SPWCWaitParam*>(block)->Duration_ms = 901;
    EXPECT_THAT(ReadXml(SampleFile("PWCConfigTool.xml")), HasSubstr("<Duration_ms>900<"));
    EXPECT_TRUE(QV_PWCConfigTool_OperationParam_Set(Type::Auto, 3, 0, Kind::Z_GoHome, nullptr, 0));
    EXPECT_THAT(ReadXml(SampleFile("PWCConfigTool.xml")), HasSubstr("<Duration_ms>901<"));
    ASSERT_TRUE(QV_PWCConfigTool_OperationParam_Get(Type::Auto, 3, 0, kind, block, length));
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(length, 0);

    const auto* list = QV_PWCConfigTool_CleanParam_Get_2(Type::Auto, 3);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(QV_PWCConfigTool()->CleanParam_Set(Type::Auto, 2, list));
    EXPECT_TRUE(QV_PWCConfigTool_CleanParam_Remove(Type::Auto, 3));
    EXPECT_EQ(QV_PWCConfigTool_OperationParam_Count(Type::Auto, 2), 16);
    EXPECT_TRUE(QV_PWCConfigTool_CleanParam_MoveDown(Type::Auto, "Strong cleaning"));
    EXPECT_TRUE(QV_PWCConfigTool_AdjustHeadHeight(-11600));
    EXPECT_TRUE(QV_PWCConfigTool_AdjustHeadHeight(100));
    SWipeInkParam wipe{};
    std::memcpy(&wipe, QV_PWCConfigTool_OperationParam_Get_2(Type::Manual, 1, 6)->ParamBuffer_Get(), sizeof wipe);
    EXPECT_EQ(wipe.InkTrayHeight_pulse, 100);
    EXPECT_EQ(wipe.BrushPosition, 1500);

    // What a new load sees.
    CSerialize_PWCConfigTool reloaded;
    ASSERT_TRUE(reloaded.Deserialize());
    EXPECT_THAT(NamesOf(reloaded, Type::Auto), ElementsAre("Before printing", "During printing", "Strong cleaning"));
    EXPECT_EQ(reloaded.PWCConfigCleanData_Get(Type::Auto).OperationParam_Count(2), 16);
}

TEST(PWCConfigTool, RegistryFailures) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("PWCConfigTool.xml"));
    LogCapture log;
    int length = 0;
    EXPECT_FALSE(QV_PWCConfigTool_NameKey_Get(Type::None, 0, nullptr, length));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_EQ(QV_PWCConfigTool()->PWCConfigCleanData_Get().size(), 2U);
    ASSERT_TRUE(QV_PWCConfigTool_NameKey_Get(Type::Manual, 0, nullptr, length));
    EXPECT_EQ(length, 14);
    std::wstring name(14, L'#');
    length = 13;
    EXPECT_FALSE(QV_PWCConfigTool_NameKey_Get(Type::Manual, 0, name.data(), length));
    EXPECT_EQ(log.Take(), Failures(1));
    EXPECT_EQ(length, 14);
    EXPECT_EQ(name, std::wstring(14, L'#'));

    EXPECT_FALSE(QV_PWCConfigTool_CleanParam_MoveUp(Type::Manual, "nobody"));
    EXPECT_FALSE(QV_PWCConfigTool_CleanParam_Add(Type::Manual, "Light cleaning"));
    EXPECT_EQ(log.Take(), Failures(3));
    EXPECT_FALSE(QV_PWCConfigTool_CleanParam_Copy(Type::Manual, 3, Type::Auto));
    EXPECT_FALSE(QV_PWCConfigTool_OperationParam_Remove(Type::Manual, -1, 0));
    EXPECT_FALSE(QV_PWCConfigTool_OperationParam_Remove(Type::Manual, 3, 0));
    const std::int64_t wide = 1;
    EXPECT_FALSE(QV_PWCConfigTool_OperationParam_Set(Type::Manual, 0, 4, Kind::Wait, &wide, 8));
    Kind kind = Kind::None;
    void* block = nullptr;
    EXPECT_FALSE(QV_PWCConfigTool_OperationParam_Get(Type::Manual, 3, 0, kind, block, length));
    EXPECT_EQ(QV_PWCConfigTool_OperationParam_Get_2(Type::Manual, 3, 0), nullptr);
    EXPECT_EQ(QV_PWCConfigTool_OperationParam_Get_2(Type::Manual, 0, 9), nullptr);
    EXPECT_EQ(QV_PWCConfigTool_CleanParam_Get_2(Type::Manual, -1), nullptr);
    EXPECT_FALSE(QV_PWCConfigTool_CleanParam_Add(Type::Manual, nullptr));
    EXPECT_EQ(QV_PWCConfigTool_NameKey_2_Index(Type::Manual, nullptr), -1);
    EXPECT_EQ(ReadFile(SampleFile("PWCConfigTool.xml")), before);
    EXPECT_EQ(KindOf(QV_PWCConfigTool_OperationParam_Get_2(Type::Manual, 0, 4)), Kind::Wait);
    log.Take();

    // A look-up creates the set that the next save writes; a failed save keeps the change in memory.
    EXPECT_EQ(QV_PWCConfigTool_CleanParam_Count(Type::None), 0);
    BlockSaves(*QV_PWCConfigTool());
    EXPECT_FALSE(QV_PWCConfigTool_CleanParam_Add(Type::None, "Spare"));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure"));
    EXPECT_EQ(QV_PWCConfigTool_CleanParam_Count(Type::None), 1);
    AllowSaves(*QV_PWCConfigTool());
    EXPECT_TRUE(QV_PWCConfigTool_AdjustHeadHeight(0));
    EXPECT_THAT(ReadXml(SampleFile("PWCConfigTool.xml")),
                HasSubstr("<PWCConfigCleanType>None</PWCConfigCleanType><PWCConfigCleanData_Sub_Array>"
                          "<PWCConfigCleanData_Sub><NameKey><StringResource><Text Language=\"English\">Spare<"));
}

TEST(PWCConfigTool, FilesGivenByPath) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string working = ReadFile(SampleFile("PWCConfigTool.xml"));
    fs::copy_file(SampleFile("PWCConfigTool.xml"), kOther);

    EXPECT_TRUE(QV_GeneralConfigTool_CleanParam_MoveUp(kOther, Type::Manual, "Strong cleaning"));
    EXPECT_TRUE(QV_GeneralConfigTool_CleanParam_MoveDown(kOther, Type::Manual, "Light cleaning"));
    EXPECT_TRUE(QV_GeneralConfigTool_CleanParam_Add(kOther, Type::Auto, "Nightly"));
    EXPECT_TRUE(QV_GeneralConfigTool_CleanParam_Copy(kOther, Type::Manual, 0, Type::Manual));
    EXPECT_TRUE(QV_GeneralConfigTool_NameKey_Update(kOther, Type::Manual, "Strong cleaning_Copy", "Deep"));
    EXPECT_TRUE(QV_GeneralConfigTool_CleanParam_Remove(kOther, Type::Manual, 2));
    EXPECT_TRUE(QV_GeneralConfigTool_CleanParam_Exist(kOther, Type::Manual, "Deep"));
    EXPECT_EQ(QV_GeneralConfigTool_CleanParam_Count(kOther, Type::Manual), 3);
    EXPECT_EQ(QV_GeneralConfigTool_CleanParam_Count(kOther, Type::Auto), 3);
    int length = 0;
    ASSERT_TRUE(QV_GeneralConfigTool_NameKey_Get(kOther, Type::Manual, 2, nullptr, length));
    std::wstring name(static_cast<std::size_t>(length), L'\0');
    ASSERT_TRUE(QV_GeneralConfigTool_NameKey_Get(kOther, Type::Manual, 2, name.data(), length));
    EXPECT_EQ(name, L"Deep");

    const std::int32_t wait = 33;
    EXPECT_TRUE(QV_GeneralConfigTool_OperationParam_Add(kOther, Type::Auto, 2, Kind::Wait, &wait, 4));
    const SPWCSpitParam spit{{{1, 2, 3}, 4}, 5, 6, 7, 8};
    EXPECT_TRUE(QV_GeneralConfigTool_OperationParam_Add(kOther, Type::Auto, 2, Kind::Spit, &spit, 32));
    EXPECT_TRUE(QV_GeneralConfigTool_OperationParam_MoveUp(kOther, Type::Auto, 2, 1));
    EXPECT_TRUE(QV_GeneralConfigTool_OperationParam_MoveDown(kOther, Type::Auto, 2, 1));
    EXPECT_EQ(QV_GeneralConfigTool_OperationParam_Count(kOther, Type::Auto, 2), 2);
    Kind kind = Kind::None;
    std::array<unsigned char, 32> bytes{};
    length = 16;
    EXPECT_FALSE(QV_GeneralConfigTool_OperationParam_Get(kOther, Type::Auto, 2, 0, kind, bytes.data(), length));
    EXPECT_EQ(kind, Kind::Spit);
    EXPECT_EQ(length, 32);
    EXPECT_TRUE(QV_GeneralConfigTool_OperationParam_Get(kOther, Type::Auto, 2, 0, kind, bytes.data(), length));
    EXPECT_EQ(std::memcmp(bytes.data(), &spit, 32), 0);
    CPWCSubOperationParam copy;
    EXPECT_TRUE(QV_GeneralConfigTool_OperationParam_Get_2(kOther, Type::Auto, 2, 1, copy));
    EXPECT_EQ(copy.Type_Get(), Kind::Wait);
    EXPECT_EQ(*static_cast<const std::int32_t*>(copy.ParamBuffer_Get()), 33);
    EXPECT_TRUE(QV_GeneralConfigTool_OperationParam_Set(kOther, Type::Auto, 2, 1, Kind::Y_GoHome, nullptr, 0));
    EXPECT_TRUE(QV_GeneralConfigTool_OperationParam_Remove(kOther, Type::Auto, 2, 0));
    int count = 0;
    EXPECT_TRUE(QV_GeneralConfigTool_AvailableOperationList_Get(kOther, nullptr, count));
    EXPECT_EQ(count, 15);

    CSerialize_PWCConfigTool tool;
    ASSERT_TRUE(tool.Deserialize(kOther));
    EXPECT_THAT(NamesOf(tool, Type::Manual), ElementsAre("Strong cleaning", "White ink purge", "Deep"));
    EXPECT_EQ(KindOf(tool.PWCConfigCleanData_Get(Type::Auto).CleanData_Sub_Get(2).OperationParam_Get(0)),
              Kind::Y_GoHome);
    EXPECT_EQ(ReadFile(SampleFile("PWCConfigTool.xml")), working);
    EXPECT_EQ(QV_PWCConfigTool_CleanParam_Count(Type::Manual), 3);
    EXPECT_FALSE(QV_PWCConfigTool_CleanParam_Exist(Type::Manual, "Deep"));
}

TEST(PWCConfigTool, FilesGivenByPathFail) {
    WriteFile("broken.xml", "<Config><PWCConfigCleanData_Array>");
    const std::string before = ReadFile("broken.xml");
    LogCapture log;
    EXPECT_EQ(QV_GeneralConfigTool_CleanParam_Count("broken.xml", Type::Manual), 0);
    EXPECT_THAT(log.Take(), ElementsAre(CannotLoad(), "parser failure : broken.xml"));
    EXPECT_EQ(QV_GeneralConfigTool_OperationParam_Count(nullptr, Type::Manual, 0), 0);
    EXPECT_FALSE(QV_GeneralConfigTool_CleanParam_Add(nullptr, Type::Manual, "A"));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_FALSE(QV_GeneralConfigTool_CleanParam_Add("broken.xml", Type::Manual, "A"));
    EXPECT_THAT(log.Take(), ElementsAre(CannotLoad(), "failure"));
    EXPECT_EQ(ReadFile("broken.xml"), before);

    // A file that does not exist reads as the defaults, and an edit creates it.
    EXPECT_FALSE(QV_GeneralConfigTool_CleanParam_MoveUp("new.xml", Type::Manual, "A"));
    EXPECT_EQ(log.Take(), Failures(1));
    EXPECT_FALSE(fs::exists("new.xml"));
    EXPECT_EQ(QV_GeneralConfigTool_CleanParam_Count("new.xml", Type::Auto), 0);
    EXPECT_FALSE(QV_GeneralConfigTool_OperationParam_Remove("new.xml", Type::Auto, 0, 0));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_TRUE(QV_GeneralConfigTool_CleanParam_Add("new.xml", Type::Auto, "A"));
    EXPECT_EQ(QV_GeneralConfigTool_CleanParam_Count("new.xml", Type::Auto), 1);
    EXPECT_FALSE(QV_GeneralConfigTool_CleanParam_Add("new.xml", Type::Auto, "A"));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_FALSE(QV_GeneralConfigTool_CleanParam_Copy("new.xml", Type::Auto, 5, Type::Manual));
    Kind kind = Kind::None;
    int length = 0;
    EXPECT_FALSE(QV_GeneralConfigTool_OperationParam_Get("new.xml", Type::Auto, 0, 0, kind, nullptr, length));
    EXPECT_EQ(log.Take(), Failures(2));
}

}  // namespace
}  // namespace test
