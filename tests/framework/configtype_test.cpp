/*
 * Tests the profiles listed in "ConfigType.xml", each with a folder of its own that holds copies
 * of the listed files. A switch stores the working files in the folder of the current profile,
 * saves the list with no profile current, copies the new profile's files in, makes it current,
 * reloads what depends on them and posts a message. The tests break this chain at different points
 * and look at files, names in memory, log records and messages. Files must be prepared before the
 * printer starts, because the start reads them; some tests load a bare object from text instead.
 */
#include <cstring>
#include <map>

#include "marrowin/messages.h"
#include "quorvel/calibration/quorvel_o_caliinfo_horizon.h"
#include "quorvel/calibration/quorvel_o_caliinfo_step.h"
#include "quorvel/framework/quorvel_o_configtype.h"
#include "quorvel/framework/quorvel_o_printerproperty.h"
#include "quorvel/job/quorvel_o_basicconfig.h"
#include "support/test.h"

namespace test {
namespace {

// The sample's two profiles.
constexpr const wchar_t* kGlossy = L"Glossy film";
constexpr const wchar_t* kBacklit = L"Backlit";
const char* const kGlossyFolder = "ConfigType/20260302T081500";
const char* const kBacklitFolder = "ConfigType/20260305T143000";

std::wstring CurrentName() {
    std::wstring name(64, L'\0');
    // The length goes in as the room in the buffer and comes back as the number of characters,
    // without a terminator. A name of more than 64 characters would fail here.
    int length = static_cast<int>(name.size());
    EXPECT_TRUE(QV_ConfigType_Current_Name_Get(name.data(), length));
    return name.substr(0, static_cast<std::size_t>(length));
}

// The names come in list order and in the language set at the moment of the call, so the same
// profiles can give other texts after a change of language.
std::vector<std::wstring> ProfileNames() {
    std::vector<std::wstring> names;
    for (int index = 0; index < QV_ConfigType_Support_Count_Get(); ++index) {
        std::wstring name(64, L'\0');
        int length = static_cast<int>(name.size());
        EXPECT_TRUE(QV_ConfigType_Support_Name_Get(index, name.data(), length));
        names.push_back(name.substr(0, static_cast<std::size_t>(length)));
    }
    return names;
}

bool Switch(const wchar_t* name) {
    // The setter takes a pointer to writable characters, so the constant name is copied into a
    // string first.
    std::wstring text(name);
    return QV_ConfigType_Current_Name_Set(text.data());
}

std::string ConfigTypeFile() {
    return ReadXml(SampleFile("ConfigType.xml"));
}

/// Starts the sample printer with "ConfigType.xml" holding `body` in place of the sample's.
[[nodiscard]] bool StartWith(std::string_view body) {
    // Installing comes first, as it would put the sample's own file there, and the start comes
    // last, as it reads the file.
    InstallSamplePrinter();
    WriteXml(SampleFile("ConfigType.xml"), body);
    return StartSamplePrinter();
}

/// Starts the sample printer with its profiles, which list the basic settings and a file that no member loads, named
/// in another case than its copies have.
[[nodiscard]] bool StartWithNotes() {
    InstallSamplePrinter();
    std::string file = ReadFile(SampleFile("ConfigType.xml"));
    const std::size_t begin = file.find("<ConfigFile>");
    const std::size_t end = file.find("</ConfigFile_Array>");
    // Replaces everything from the first listed file up to the end of the list, so no file of the
    // sample's list remains. The tests that use this rely on the calibration results not being
    // listed.
    file.replace(begin, end - begin,
                 "<ConfigFile>GlobalBasicConfig.xml</ConfigFile><ConfigFile>printnotes.xml</ConfigFile>");
    WriteFile(SampleFile("ConfigType.xml"), file);
    return StartSamplePrinter();
}

// The name is given in English alone and goes into the text unescaped, so it must not contain
// characters such as "<" or "&".
std::string Entry(std::string_view element, std::string_view directory, std::string_view name) {
    return "<" + std::string(element) + "><DirectoryName>" + std::string(directory) +
           "</DirectoryName><StringResource><Text Language=\"English\">" + std::string(name) +
           "</Text></StringResource></" + std::string(element) + ">";
}

TEST(ConfigType, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_ConfigType());
}

TEST(ConfigType, ReadsTolerantlyAndWritesWhatItRead) {
    CSerialize_ConfigType profiles;
    LogCapture log;
    // Covers a repeated list, unknown nodes in several places, spaces and line breaks around
    // values, an empty file name and a profile with nothing known in it. None of them fails the
    // load.
    ASSERT_TRUE(
        Load(profiles,
             "<a/><ConfigFile_Array><ConfigFile>old.xml</ConfigFile></ConfigFile_Array>"
             "<ConfigFile_Array><b/><ConfigFile>\n  CaliInfo_Step.xml \n</ConfigFile><ConfigFile/>"
             "</ConfigFile_Array>"
             "<ConfigTypeDataCollection><c/><Support_Array><d/><Support><e/></Support>"
             "<Support><DirectoryName> 1 </DirectoryName></Support></Support_Array></ConfigTypeDataCollection>"));
    // Two records are expected: the unknown nodes inside the profile collection, c, d and e, are
    // passed over in silence.
    EXPECT_THAT(log.Take(), ElementsAre("node name = a", "elementName =b"));
    EXPECT_EQ(profiles.Support_Count_Get(), 2);
    ASSERT_TRUE(profiles.Serialize("written.xml"));
    // The second file list has replaced the first, so "old.xml" is gone. Values are trimmed, but
    // the empty file name and the empty profile are kept as entries and written back.
    EXPECT_EQ(ReadXml("written.xml"),
              "<ConfigFile_Array><ConfigFile>CaliInfo_Step.xml</ConfigFile><ConfigFile/>"
              "</ConfigFile_Array><ConfigTypeDataCollection>"
              "<Current><DirectoryName/><StringResource/></Current><Support_Array>"
              "<Support><DirectoryName/><StringResource/></Support>"
              "<Support><DirectoryName>1</DirectoryName><StringResource/></Support>"
              "</Support_Array></ConfigTypeDataCollection>");
}

TEST(ConfigType, ProfilesAreNamedInTheLanguageOfTheMoment) {
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_THAT(ProfileNames(), ElementsAre(kGlossy, kBacklit));
    EXPECT_EQ(CurrentName(), kGlossy);
    EXPECT_TRUE(QV_ConfigType_Support_Name_Exist(L"Backlit"));
    // Names are compared exactly, unlike file names, where case does not matter.
    EXPECT_FALSE(QV_ConfigType_Support_Name_Exist(L"backlit"));
    EXPECT_EQ(QV_ConfigType()->Support_Node_Get("Backlit").first, "20260305T143000");
    {
        LogCapture log;
        // An unknown name is reported by throwing an int, so a handler for std::exception would
        // not catch it.
        EXPECT_THROW(QV_ConfigType()->Support_Node_Get("backlit"), int);
        EXPECT_THAT(log.Take(), ElementsAre("name = backlit"));
    }

    // The change works at once on the profiles already loaded, without reading the file again.
    OX_NoneImportProperty()->LanguageType_Set(ELanguageType::German);
    EXPECT_TRUE(QV_ConfigType_Support_Name_Exist(L"Leuchtkasten"));
    EXPECT_FALSE(QV_ConfigType_Support_Name_Exist(kBacklit));
    // Succeeds although a profile is called Backlit in English: names have to be unique in the
    // current language alone. The new profile gets just a German text, so it has an empty name
    // once English is back.
    EXPECT_TRUE(QV_ConfigType_Support_Name_Add(kBacklit));
    EXPECT_EQ(ProfileNames().back(), kBacklit);
    OX_NoneImportProperty()->LanguageType_Set(ELanguageType::English);
    EXPECT_EQ(ProfileNames().back(), L"");
}

TEST(ConfigType, ProfileDirectoriesFollowTheSubTypeOfTheMoment) {
    ASSERT_TRUE(StartSamplePrinter());
    CSerialize_ConfigType& profiles = *QV_ConfigType();
    // An empty directory name leads to the folder that contains those of the profiles.
    EXPECT_EQ(PathOf(profiles.ConfigType_FullDirectory_Get("")), SampleFile("ConfigType"));
    EXPECT_EQ(PathOf(profiles.ConfigType_FullDirectory_Get("20260305T143000")), SampleFile(kBacklitFolder));

    ASSERT_TRUE(QV_PrinterProperty_PrinterSubType_Current_Set("Flatbed"));
    const fs::path flatbed = fs::current_path() / "AssemblyData" / "Variable" / "00A4" / "Flatbed";
    EXPECT_EQ(PathOf(profiles.ConfigType_FullDirectory_Get("20260305T143000")),
              flatbed / "ConfigType" / "20260305T143000");
    // The profiles read at start-up stay; a new one takes its snapshot from the new folder.
    EXPECT_EQ(QV_ConfigType_Support_Count_Get(), 2);
    WriteFile(flatbed / "CaliInfo_Step.xml", "flatbed steps");
    ASSERT_TRUE(QV_ConfigType_Support_Name_Add(L"Textile"));
    const std::vector<std::string> added = ListFolder(flatbed / "ConfigType");
    ASSERT_EQ(added.size(), 1U);
    // Just the one file that exists in the new folder is copied. Listed files that are missing
    // there are skipped and do not fail the adding.
    EXPECT_THAT(ListFolder(flatbed / "ConfigType" / added[0]), ElementsAre("CaliInfo_Step.xml"));
    EXPECT_EQ(ReadFile(flatbed / "ConfigType" / added[0] / "CaliInfo_Step.xml"), "flatbed steps");
}

TEST(ConfigType, HandsOutNamesByTheBufferRule) {
    ASSERT_TRUE(StartSamplePrinter());
    LogCapture log;
    std::wstring buffer(8, L'#');
    int length = 0;
    // Without a buffer the call succeeds and reports the length needed, 7 for "Backlit".
    EXPECT_TRUE(QV_ConfigType_Support_Name_Get(1, nullptr, length));
    EXPECT_EQ(length, 7);
    length = 6;
    // Too little room fails with a record, but still sets the length, so the next call can use it
    // unchanged.
    EXPECT_FALSE(QV_ConfigType_Support_Name_Get(1, buffer.data(), length));
    EXPECT_EQ(length, 7);
    EXPECT_TRUE(QV_ConfigType_Support_Name_Get(1, buffer.data(), length));
    // The eighth character is untouched: no terminator is written, and the caller has to go by the
    // length.
    EXPECT_EQ(buffer, L"Backlit#");
    length = 3;
    // An index outside the list leaves the length at 3, as there is no name whose length could be
    // given.
    EXPECT_FALSE(QV_ConfigType_Support_Name_Get(2, buffer.data(), length));
    EXPECT_FALSE(QV_ConfigType_Support_Name_Get(-1, buffer.data(), length));
    EXPECT_EQ(length, 3);
    EXPECT_EQ(log.Take(), Failures(3));
}

TEST(ConfigType, AddingTakesASnapshotAndRemovingDeletesIt) {
    ASSERT_TRUE(StartWithNotes());
    LogCapture log;
    // Neither a name that is taken nor a null pointer adds a profile, and each leaves one record.
    EXPECT_FALSE(QV_ConfigType_Support_Name_Add(kBacklit));
    EXPECT_FALSE(QV_ConfigType_Support_Name_Add(nullptr));
    EXPECT_EQ(log.Take(), Failures(2));

    ASSERT_TRUE(QV_ConfigType_Support_Name_Add(L"Canvas"));
    ASSERT_TRUE(QV_ConfigType_Support_Name_Add(L"Mesh"));
    ASSERT_TRUE(QV_ConfigType_Support_Name_Add(L"Vinyl"));
    EXPECT_THAT(ProfileNames(), ElementsAre(kGlossy, kBacklit, L"Canvas", L"Mesh", L"Vinyl"));
    EXPECT_EQ(CurrentName(), kGlossy);
    // The two sample folders come first because their names carry earlier times. The new ones
    // follow in the order of adding, so folders[3] is that of Mesh further down.
    const std::vector<std::string> folders = ListFolder(SampleFile("ConfigType"));
    ASSERT_EQ(folders.size(), 5U);
    // Added within a second or two, yet each has its own directory; the first has the usual name.
    EXPECT_EQ(folders[2].size(), 15U);
    EXPECT_EQ(folders[2][8], 'T');
    for (std::size_t i = 2; i < folders.size(); ++i) {
        // The second listed file does not exist among the working files yet, so a snapshot holds
        // the basic settings alone.
        EXPECT_THAT(ListFolder(SampleFile("ConfigType/" + folders[i])), ElementsAre("GlobalBasicConfig.xml"));
        EXPECT_THAT(ConfigTypeFile(), HasSubstr("<DirectoryName>" + folders[i] + "</DirectoryName>"));
    }
    EXPECT_EQ(ReadFile(SampleFile("ConfigType/" + folders[2] + "/GlobalBasicConfig.xml")),
              ReadFile(SampleFile("GlobalBasicConfig.xml")));

    // The current profile cannot be removed; the unknown one fails as well.
    EXPECT_FALSE(QV_ConfigType_Support_Name_Remove(kGlossy));
    EXPECT_FALSE(QV_ConfigType_Support_Name_Remove(L"Paper"));
    EXPECT_EQ(log.Take(), Failures(2));
    ASSERT_TRUE(QV_ConfigType_Support_Name_Remove(L"Mesh"));
    EXPECT_THAT(ProfileNames(), ElementsAre(kGlossy, kBacklit, L"Canvas", L"Vinyl"));
    // Removing takes away the folder together with the entry.
    EXPECT_THAT(ListFolder(SampleFile("ConfigType")), Not(Contains(folders[3])));
    EXPECT_THAT(ConfigTypeFile(), Not(HasSubstr("Mesh")));
}

TEST(ConfigType, MovesOneStepAndSaves) {
    ASSERT_TRUE(StartSamplePrinter());
    LogCapture log;
    EXPECT_FALSE(QV_ConfigType_Support_Name_MoveUp(kGlossy));
    EXPECT_FALSE(QV_ConfigType_Support_Name_MoveDown(kBacklit));
    EXPECT_FALSE(QV_ConfigType_Support_Name_MoveDown(L"Paper"));
    // Two records for each of the three refused moves.
    EXPECT_EQ(log.Take(), Failures(6));
    ASSERT_TRUE(QV_ConfigType_Support_Name_MoveUp(kBacklit));
    EXPECT_THAT(ProfileNames(), ElementsAre(kBacklit, kGlossy));
    // The German name is the last text of Backlit, so this piece of text shows Backlit directly
    // before Glossy film in the saved file.
    EXPECT_THAT(ConfigTypeFile(),
                HasSubstr("Leuchtkasten</Text></StringResource></Support><Support><DirectoryName>20260302T081500<"));
    ASSERT_TRUE(QV_ConfigType_Support_Name_MoveDown(kBacklit));
    EXPECT_THAT(ProfileNames(), ElementsAre(kGlossy, kBacklit));
}

TEST(ConfigType, AnEditWhoseSaveFailsStaysInMemoryOnly) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ConfigTypeFile();
    BlockSaves(*QV_ConfigType());
    LogCapture log;
    // The entry is in the list before the save is tried and stays there when it fails. The
    // snapshot comes after the save, so no folder is made for a profile that the file on disk does
    // not know.
    EXPECT_FALSE(QV_ConfigType_Support_Name_Add(L"Canvas"));
    EXPECT_THAT(ProfileNames(), ElementsAre(kGlossy, kBacklit, L"Canvas"));
    EXPECT_THAT(ListFolder(SampleFile("ConfigType")), ElementsAre("20260302T081500", "20260305T143000"));

    EXPECT_FALSE(QV_ConfigType_Support_Name_MoveUp(L"Canvas"));
    EXPECT_THAT(ProfileNames(), ElementsAre(kGlossy, L"Canvas", kBacklit));

    EXPECT_FALSE(QV_ConfigType_Support_Name_Remove(kBacklit));
    EXPECT_THAT(ProfileNames(), ElementsAre(kGlossy, L"Canvas"));
    // The folder survives, because the file on disk still lists Backlit and would need its copies
    // after a restart.
    EXPECT_THAT(ListFolder(SampleFile(kBacklitFolder)), Contains("GlobalBasicConfig.xml"));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure", CannotSave(), "failure", CannotSave(), "failure"));
    EXPECT_EQ(ConfigTypeFile(), before);
}

TEST(ConfigType, EachProfileKeepsItsOwnFilesAcrossSwitches) {
    ASSERT_TRUE(StartWithNotes());
    WriteFile(SampleFile("PrintNotes.xml"), "glossy notes");
    // Three spellings meet here: "printnotes.xml" in the list, "PrintNotes.xml" as the working
    // file and "PRINTNOTES.XML" as the copy. They have to be treated as one file.
    WriteFile(SampleFile(std::string(kBacklitFolder) + "/PRINTNOTES.XML"), "backlit notes");
    const std::string glossyBasic = ReadFile(SampleFile("GlobalBasicConfig.xml"));
    const std::string backlitBasic = ReadFile(SampleFile(std::string(kBacklitFolder) + "/GlobalBasicConfig.xml"));
    // Created after the start, so that the first message taken is the one from the switch.
    CMessageQueue messages;

    ASSERT_TRUE(Switch(kBacklit));
    EXPECT_EQ(messages.Take(), (SMessage{32, 0, 0}));
    // One switch posts one message, although several files have changed.
    EXPECT_EQ(messages.Take(), std::nullopt);
    EXPECT_EQ(CurrentName(), kBacklit);
    EXPECT_THAT(ConfigTypeFile(), HasSubstr("<Current><DirectoryName>20260305T143000</DirectoryName>"));
    EXPECT_EQ(ReadFile(SampleFile("PrintNotes.xml")), "backlit notes");
    EXPECT_EQ(ReadFile(SampleFile("GlobalBasicConfig.xml")), backlitBasic);
    // Glossy film had no copy of this file, so the new one is named as the list spells it.
    EXPECT_EQ(ReadFile(SampleFile(std::string(kGlossyFolder) + "/printnotes.xml")), "glossy notes");

    // This file and the offset are changed while Backlit is current, so the next switch has to
    // store both with Backlit and leave Glossy film as it was.
    WriteFile(SampleFile("PrintNotes.xml"), "backlit notes, revised");
    ASSERT_TRUE(QV_BasicConfig_XOffset_mm_Set(13.5F));
    ASSERT_TRUE(Switch(kGlossy));
    EXPECT_EQ(messages.Take(), (SMessage{32, 0, 0}));
    EXPECT_EQ(ReadFile(SampleFile("PrintNotes.xml")), "glossy notes");
    EXPECT_EQ(ReadFile(SampleFile("GlobalBasicConfig.xml")), glossyBasic);
    EXPECT_EQ(ReadFile(SampleFile(std::string(kBacklitFolder) + "/PRINTNOTES.XML")), "backlit notes, revised");
    EXPECT_THAT(ReadFile(SampleFile(std::string(kBacklitFolder) + "/GlobalBasicConfig.xml")), HasSubstr(">13.5<"));
    // The existing copy was overwritten under its own spelling and got no twin named
    // "printnotes.xml". The two calibration files are not listed in this test and stay in the
    // folder.
    EXPECT_THAT(ListFolder(SampleFile(kBacklitFolder)),
                ElementsAre("CaliInfo_Horizon.xml", "CaliInfo_Step.xml", "GlobalBasicConfig.xml", "PRINTNOTES.XML"));

    // Selecting the current profile again stores its files and brings them back.
    ASSERT_TRUE(Switch(kGlossy));
    EXPECT_EQ(ReadFile(SampleFile("PrintNotes.xml")), "glossy notes");
    EXPECT_EQ(messages.Take(), (SMessage{32, 0, 0}));
}

/// What a host sees of the calibration results in force: the horizontal ones at 720 dpi, and the feeds.
struct SCalibration {
    float bidirectional;
    SHorizonCaliInfo_Unit unit;
    SSingleStepParam baseStep;
    SSingleStepParam feed96;
    SSingleStepParam feed192;

    // The structures are compared byte by byte, which covers every field without naming it. This
    // holds as long as they have no padding and no pointers.
    bool operator==(const SCalibration& other) const {
        const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
        return bidirectional == other.bidirectional && same(unit, other.unit) && same(baseStep, other.baseStep) &&
               same(feed96, other.feed96) && same(feed192, other.feed192);
    }
};

constexpr SHorizonCaliInfo_Key kKey720{2, 720, EWaveformMode::_01};

SCalibration CalibrationInForce() {
    SCalibration seen{};
    seen.bidirectional = QV_CaliInfo_Horizon_BiDir_Left2Right_Get(kKey720);
    // The unit number is an input: the getter looks the unit up by it and fills in the rest.
    seen.unit.UnitId = 1;
    EXPECT_TRUE(QV_CaliInfo_Horizon_UnitInfo_Get_ByUnitId(kKey720, seen.unit));
    EXPECT_TRUE(QV_CaliInfo_Step_BaseStepParam_Get(seen.baseStep));
    EXPECT_TRUE(QV_CaliInfo_Step_StepParam_Get(96, seen.feed96));
    EXPECT_TRUE(QV_CaliInfo_Step_StepParam_Get(192, seen.feed192));
    return seen;
}

TEST(ConfigType, EachProfileBringsBackItsOwnCalibrationAtOnce) {
    ASSERT_TRUE(StartSamplePrinter());
    // The sample's profiles: Backlit has other results, and one calibrated feed where Glossy film has two.
    const SCalibration glossy{2.5F, {1, 4, -2}, {100, 1815, 3}, {96, 1742, 0}, {192, 3481, 0}};
    const SCalibration backlit{3.25F, {1, 5, -3}, {100, 1822, 6}, {96, 1751, 0}, {192, 3477, 0}};
    // The values are read through the getters and not from the files, so the test fails if a
    // switch copies the files but leaves the old results in memory.
    EXPECT_EQ(CalibrationInForce(), glossy);
    CMessageQueue messages;

    ASSERT_TRUE(Switch(kBacklit));
    EXPECT_EQ(messages.Take(), (SMessage{32, 0, 0}));
    EXPECT_EQ(messages.Take(), std::nullopt);
    EXPECT_EQ(CalibrationInForce(), backlit);

    // A result calibrated while Backlit is in force stays with it.
    ASSERT_TRUE(QV_CaliInfo_Horizon_UnitInfo_Update_ByUnitId(kKey720, 1, 2, 0));
    SCalibration recalibrated = backlit;
    // The update adds to the stored value: 5 + 2 = 7.
    recalibrated.unit.Left2Right += 2;
    EXPECT_EQ(CalibrationInForce(), recalibrated);

    ASSERT_TRUE(Switch(kGlossy));
    EXPECT_EQ(messages.Take(), (SMessage{32, 0, 0}));
    EXPECT_EQ(CalibrationInForce(), glossy);

    ASSERT_TRUE(Switch(kBacklit));
    EXPECT_EQ(messages.Take(), (SMessage{32, 0, 0}));
    // The 7 was stored in Backlit's folder when it was left and has come back from there. It had
    // no influence on Glossy film in between.
    EXPECT_EQ(CalibrationInForce(), recalibrated);
    EXPECT_EQ(messages.Take(), std::nullopt);
}

TEST(ConfigType, CalibrationResultsListedInAnyCaseAreReloadedAndOneThatFailsEndsTheSwitch) {
    InstallSamplePrinter();
    std::string file = ReadFile(SampleFile("ConfigType.xml"));
    for (const auto& [listed, asWritten] : {std::pair{"CaliInfo_Step.xml", "caliinfo_step.xml"},
                                            std::pair{"CaliInfo_Horizon.xml", "CALIINFO_HORIZON.XML"}}) {
        // The replacement has the same length and differs in case alone, so the list still means
        // the same files.
        file.replace(file.find(listed), std::strlen(listed), asWritten);
    }
    WriteFile(SampleFile("ConfigType.xml"), file);
    ASSERT_TRUE(StartSamplePrinter());
    CMessageQueue messages;
    ASSERT_TRUE(Switch(kBacklit));
    EXPECT_EQ(messages.Take(), (SMessage{32, 0, 0}));
    // If the names were compared exactly, the files would be copied but these results not
    // reloaded, and the old values would still be here.
    EXPECT_EQ(QV_CaliInfo_Horizon_BiDir_Left2Right_Get(kKey720), 3.25F);
    SSingleStepParam baseStep{};
    ASSERT_TRUE(QV_CaliInfo_Step_BaseStepParam_Get(baseStep));
    EXPECT_EQ(baseStep.Pulse, 1822);

    // The text breaks off inside a tag, so the file can be copied but not loaded.
    WriteFile(SampleFile(std::string(kGlossyFolder) + "/CaliInfo_Horizon.xml"), "<Config Version=\"1\"><");
    LogCapture log;
    EXPECT_FALSE(Switch(kGlossy));
    EXPECT_THAT(log.Take(), ElementsAre(AllOf(CannotLoad(), HasSubstr("CaliInfo_Horizon.xml")), "failure", "failure"));
    // The message is posted after the reloading, so hosts are told nothing of a switch that fails
    // there.
    EXPECT_EQ(messages.Take(), std::nullopt);
    // The files have been switched all the same, and the step results, listed first, reloaded.
    EXPECT_EQ(CurrentName(), kGlossy);
    ASSERT_TRUE(QV_CaliInfo_Step_BaseStepParam_Get(baseStep));
    EXPECT_EQ(baseStep.Pulse, 1815);
}

TEST(ConfigType, ASwitchToAnUnknownProfileChangesNothing) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ConfigTypeFile();
    LogCapture log;
    EXPECT_FALSE(Switch(L"Paper"));
    EXPECT_FALSE(QV_ConfigType_Current_Name_Set(nullptr));
    // Three records for the two calls.
    EXPECT_EQ(log.Take(), Failures(3));
    EXPECT_EQ(ConfigTypeFile(), before);
}

TEST(ConfigType, AFirstSwitchWithoutACurrentProfileStoresNothing) {
    ASSERT_TRUE(
        StartWith("<ConfigFile_Array><ConfigFile>GlobalBasicConfig.xml</ConfigFile></ConfigFile_Array>"
                  "<ConfigTypeDataCollection><Support_Array>" +
                  Entry("Support", "20260305T143000", "Backlit") + "</Support_Array></ConfigTypeDataCollection>"));
    const std::string backlitBasic = ReadFile(SampleFile(std::string(kBacklitFolder) + "/GlobalBasicConfig.xml"));
    ASSERT_TRUE(Switch(kBacklit));
    // No current profile means no folder to store into. In particular nothing is written to the
    // parent folder, where an empty directory name would lead.
    EXPECT_THAT(ListFolder(SampleFile("ConfigType")), ElementsAre("20260302T081500", "20260305T143000"));
    EXPECT_EQ(ReadFile(SampleFile("GlobalBasicConfig.xml")), backlitBasic);
}

TEST(ConfigType, AProfileThatCannotBeStoredIsNotLeft) {
    ASSERT_TRUE(StartWithNotes());
    fs::remove_all(SampleFile(kGlossyFolder));
    // A folder under the name of the file keeps the copy from being written, which makes the
    // storing of the basic settings fail.
    fs::create_directories(SampleFile(std::string(kGlossyFolder) + "/GlobalBasicConfig.xml"));
    WriteFile(SampleFile(std::string(kGlossyFolder) + "/PrintNotes.xml"), "old glossy notes");
    WriteFile(SampleFile("PrintNotes.xml"), "glossy notes");
    const std::string before = ConfigTypeFile();
    const std::string working = ReadFile(SampleFile("GlobalBasicConfig.xml"));
    LogCapture log;
    EXPECT_FALSE(Switch(kBacklit));
    const std::vector<Record> records = log.TakeRecords();
    // The failed copy is recorded first, then the storing that contains it, then the switch.
    // Saving the list or copying Backlit in would come later and is not reached.
    ASSERT_EQ(records.size(), 3U);
    EXPECT_THAT(records[0].message, StartsWith("can not copy "));
    EXPECT_THAT(records[0].function, HasSubstr("CSerialize_ConfigType::Copy_CurrentConfigFile_2_Certain("));
    EXPECT_EQ(records[1].message, "failure");
    EXPECT_THAT(records[1].function, HasSubstr("CSerialize_ConfigType::ConfigType_Current_2_Store("));
    EXPECT_EQ(records[2].message, "failure");
    EXPECT_EQ(CurrentName(), kGlossy);
    EXPECT_EQ(ConfigTypeFile(), before);
    // The working file is intact, so the changes that could not be stored are not lost.
    EXPECT_EQ(ReadFile(SampleFile("GlobalBasicConfig.xml")), working);
    // The copies that could be made were made.
    EXPECT_EQ(ReadFile(SampleFile(std::string(kGlossyFolder) + "/PrintNotes.xml")), "glossy notes");
}

TEST(ConfigType, AProfileOfWhichAMissingDirectoryIsLeftGetsOne) {
    InstallSamplePrinter();
    fs::remove_all(SampleFile(kGlossyFolder));
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(Switch(kBacklit));
    // The storing creates the missing folder and fills it with the listed files.
    EXPECT_THAT(ListFolder(SampleFile(kGlossyFolder)),
                ElementsAre("CaliInfo_Horizon.xml", "CaliInfo_Step.xml", "GlobalBasicConfig.xml"));
}

TEST(ConfigType, ASwitchThatFailsHalfWayStoresNoFilesIntoTheWrongProfile) {
    ASSERT_TRUE(StartWithNotes());
    // The Backlit copy of this file cannot come in, while its basic settings do.
    fs::create_directories(SampleFile("PrintNotes.xml"));
    WriteFile(SampleFile(std::string(kBacklitFolder) + "/PrintNotes.xml"), "backlit notes");
    const std::string backlitBasic = ReadFile(SampleFile(std::string(kBacklitFolder) + "/GlobalBasicConfig.xml"));
    const std::string glossyBasic = ReadFile(SampleFile("GlobalBasicConfig.xml"));
    CMessageQueue messages;
    LogCapture log;
    EXPECT_FALSE(Switch(kBacklit));
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("can not copy "), "failure", "failure"));
    EXPECT_EQ(messages.Take(), std::nullopt);
    EXPECT_EQ(ReadFile(SampleFile("GlobalBasicConfig.xml")), backlitBasic);
    // The working files are now partly Backlit's and partly not, so neither profile may count as
    // current, and the saved file says the same.
    EXPECT_EQ(CurrentName(), L"");
    EXPECT_THAT(ConfigTypeFile(), HasSubstr("<Current><DirectoryName/><StringResource/></Current>"));

    // With no profile current, the mixed working copies are stored nowhere.
    fs::remove(SampleFile("PrintNotes.xml"));
    ASSERT_TRUE(Switch(kGlossy));
    // If Backlit or Glossy film had been left as current, this second switch would have stored the
    // mixed files over its good copies.
    EXPECT_EQ(ReadFile(SampleFile(std::string(kBacklitFolder) + "/GlobalBasicConfig.xml")), backlitBasic);
    EXPECT_EQ(ReadFile(SampleFile("GlobalBasicConfig.xml")), glossyBasic);
}

TEST(ConfigType, ASwitchWhoseFirstSaveFailsKeepsTheOldProfile) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string working = ReadFile(SampleFile("GlobalBasicConfig.xml"));
    // The list without a current profile has to be saved before any working file is replaced. When
    // that save fails, the switch stops with the files untouched and the old profile current
    // again.
    BlockSaves(*QV_ConfigType());
    LogCapture log;
    EXPECT_FALSE(Switch(kBacklit));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure"));
    EXPECT_EQ(CurrentName(), kGlossy);
    EXPECT_EQ(ReadFile(SampleFile("GlobalBasicConfig.xml")), working);

    AllowSaves(*QV_ConfigType());
    // The same switch works once saving is possible, so the failed attempt has left nothing behind
    // that stands in its way.
    ASSERT_TRUE(Switch(kBacklit));
    EXPECT_EQ(CurrentName(), kBacklit);
}

/// Every file below the working directory, with its bytes.
std::map<std::string, std::string> Tree() {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::current_path())) {
        // Folders are entered too, with a fixed text, so that a folder made or deleted shows up
        // even if it is empty.
        files[TextOf(entry.path())] = entry.is_regular_file() ? ReadFile(entry.path()) : "folder";
    }
    return files;
}

TEST(ConfigType, NamesThatLeadOutOfTheirFolderAreNeverUsed) {
    const std::string basic = "<ConfigFile>GlobalBasicConfig.xml</ConfigFile>";
    // The list of files and the directories of the two profiles, with the calls that must fail for
    // them. Removing fails when B's own directory leads out, as a folder would be deleted there;
    // adding fails when a listed file name does, as it would be copied.
    const struct {
        std::string file;
        std::string current;
        std::string other;
        bool removeFails;
        bool addFails;
    } cases[] = {
        {basic, "A", "../..", true, false},
        {basic, "A", "B/../../..", true, false},
        {basic, "A", TextOf(fs::current_path() / "AssemblyData"), true, false},
        {basic, "../../..", "B", false, false},
        {"<ConfigFile>../../../AssemblyData/Variable/0000/GlobalBasicConfig.xml</ConfigFile>", "A", "B", false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file + each.current + " " + each.other);
        // No printer is started: the object gets its profiles from the text, and the files are
        // laid out around the path it would use itself.
        CSerialize_ConfigType profiles;
        ASSERT_TRUE(Load(profiles, "<ConfigFile_Array>" + each.file + "</ConfigFile_Array><ConfigTypeDataCollection>" +
                                       Entry("Current", each.current, "A") + "<Support_Array>" +
                                       Entry("Support", each.current, "A") + Entry("Support", each.other, "B") +
                                       "</Support_Array></ConfigTypeDataCollection>"));
        // Working file and copy both exist, so a refused switch cannot be explained by a missing
        // source.
        WriteFile(FileOf(profiles).parent_path() / "GlobalBasicConfig.xml", "working");
        WriteFile(FileOf(profiles).parent_path() / "ConfigType/B/GlobalBasicConfig.xml", "B");
        const auto before = Tree();
        LogCapture log;
        // Fails in all five cases: B's folder, the folder of the current profile or the listed
        // file lies outside, and a switch needs all three.
        EXPECT_FALSE(profiles.Current_Name_Set(std::wstring(L"B").data()));
        if (each.removeFails) {
            EXPECT_FALSE(profiles.Support_Name_Remove(L"B"));
        }
        if (each.addFails) {
            EXPECT_FALSE(profiles.Support_Name_Add(L"C"));
        }
        EXPECT_THAT(log.Take(), Contains("failure"));
        // Names and bytes are compared over the whole working directory, so a stray copy outside
        // the profile folders is noticed as well.
        EXPECT_EQ(Tree(), before);
        fs::remove_all("AssemblyData");
    }
}

TEST(ConfigType, RemovingAProfileWithoutADirectoryOfItsOwnRemovesTheEntryOnly) {
    // The first two lead to the folder that holds all profiles, the last two to the folder of A,
    // once in another case and with extra path parts. Deleting any of them would take A's files
    // along.
    for (const std::string shared : {"", ".", "A", "./a/"}) {
        SCOPED_TRACE(shared);
        CSerialize_ConfigType profiles;
        ASSERT_TRUE(Load(profiles, "<ConfigTypeDataCollection>" + Entry("Current", "A", "A") + "<Support_Array>" +
                                       Entry("Support", "A", "A") + Entry("Support", shared, "B") +
                                       "</Support_Array></ConfigTypeDataCollection>"));
        WriteFile(FileOf(profiles).parent_path() / "ConfigType/A/GlobalBasicConfig.xml", "A");
        const auto before = Tree();
        // Unlike a directory that leads out, a shared one does not fail the removal; the entry
        // goes and the folder stays.
        ASSERT_TRUE(profiles.Support_Name_Remove(L"B"));
        EXPECT_EQ(profiles.Support_Count_Get(), 1);
        const auto after = Tree();
        // Paths alone are compared, because the removal saves a shorter list and so changes the
        // bytes of that file.
        EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin(), after.end(),
                               [](const auto& first, const auto& second) { return first.first == second.first; }));
        fs::remove_all("AssemblyData");
    }
}

}  // namespace
}  // namespace test
