/*
 * Checks how the version of a configuration file is read, searched for and stamped over a folder
 * tree. Each test writes small XML files, calls the flat functions, and compares the results with
 * the files on disk and the captured log records. Reading one file gives -1 on failure. The search
 * gives -1 when no copy is usable, but 0 when the folder is missing or null.
 */
#include "quorvel/framework/quorvel_o_fileversion.h"
#include "support/test.h"

namespace test {
namespace {

/// The sample's basic settings with another version.
std::string BasicConfig(int version) {
    std::string file =
        ReadFile(PathOf(QUORVEL_SAMPLE_PRINTER) / "AssemblyData/Variable/00A4/Roll160/GlobalBasicConfig.xml");
    // The replaced text is 11 characters long, quotes included. If the sample no longer had
    // version 1, find would give npos and replace would throw.
    const std::size_t at = file.find("Version=\"1\"");
    return file.replace(at, 11, "Version=\"" + std::to_string(version) + "\"");
}

int VersionOf(const fs::path& path) {
    return QV_ConfigFileVersion_Get(path.wstring().c_str());
}

// File names match whatever their case and at any depth. Version 7 wins over 3: the .old file has
// another name, the copy with 9 does not load because its origin is not a number, and the file
// with 8 is of another kind.
TEST(FileVersion, FindsTheHighestAmongTheCopiesInAnyFolder) {
    WriteFile("printers/a/GlobalBasicConfig.xml", BasicConfig(3));
    WriteFile("printers/b/c/d/globalbasicconfig.XML", BasicConfig(7));
    WriteFile("printers/GlobalBasicConfig.xml.old", BasicConfig(5));
    WriteFile("printers/e/GlobalBasicConfig.xml", "<Config Version=\"9\"><XOrigin_mm>x</XOrigin_mm></Config>");
    WriteFile("printers/f/CartUnitInfo.xml", "<Config Version=\"8\"/>");
    LogCapture log;
    EXPECT_EQ(QV_FileVersion_GetMaxVersion("printers", "GLOBALBASICCONFIG.xml"), 7);
    // Only the copy that does not load complains.
    const Texts records = log.Take();
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const std::string& text) { return text.starts_with("can not load "); }),
              1);
    // The walker names the file as the system does, with `\` on Windows.
    const fs::path broken = fs::path("printers/e/GlobalBasicConfig.xml").make_preferred();
    EXPECT_THAT(records, Contains(StartsWith("can not load " + TextOf(broken))));
    EXPECT_EQ(QV_FileVersion_GetMaxVersion("printers/f", "GlobalBasicConfig.xml"), -1);

    // A folder that cannot be searched gives 0, unlike the -1 above for a folder without a
    // matching copy.
    EXPECT_EQ(QV_FileVersion_GetMaxVersion("missing", "GlobalBasicConfig.xml"), 0);
    EXPECT_EQ(QV_FileVersion_GetMaxVersion(nullptr, "GlobalBasicConfig.xml"), 0);
    EXPECT_EQ(log.Take(), Failures(3));
}

TEST(FileVersion, StampsEveryCopyThatItCanAndSaysWhenOneWasNot) {
    WriteFile("printers/a/GlobalBasicConfig.xml", BasicConfig(3));
    WriteFile("printers/b/GLOBALBASICCONFIG.XML", "<Config Version=\"4\"><Unknown/><EnableUV>1</EnableUV></Config>");
    // Another kind of file, below a folder that has the name.
    WriteFile("printers/GlobalBasicConfig.xml/notes.xml", "<Config Version=\"2\"/>");
    ASSERT_TRUE(QV_FileVersion_SetVersion("printers", "globalbasicconfig.xml", 12));
    EXPECT_EQ(VersionOf("printers/a/GlobalBasicConfig.xml"), 12);
    // The sample comes back byte for byte except for its version, so stamping must keep the layout
    // and the values as they were.
    EXPECT_EQ(ReadFile("printers/a/GlobalBasicConfig.xml"), BasicConfig(12));
    EXPECT_EQ(VersionOf("printers/b/GLOBALBASICCONFIG.XML"), 12);
    // A copy is loaded and written anew rather than patched: the 1 becomes true, and the element
    // the type does not know is dropped.
    EXPECT_THAT(ReadXml("printers/b/GLOBALBASICCONFIG.XML"),
                AllOf(HasSubstr("<EnableUV>true<"), Not(HasSubstr("Unknown"))));
    EXPECT_EQ(ReadFile("printers/GlobalBasicConfig.xml/notes.xml"), "<Config Version=\"2\"/>");

    const std::string broken = "<Config Version=\"4\"><EnableUV>";
    WriteFile("printers/c/GlobalBasicConfig.xml", broken);
    LogCapture log;
    // One copy that fails makes the whole call false, yet the others still get version 13, as
    // checked below.
    EXPECT_FALSE(QV_FileVersion_SetVersion("printers", "GlobalBasicConfig.xml", 13));
    const std::vector<Record> records = log.TakeRecords();
    // An ASSERT, because the lines below index the records. They come from the inside out: the
    // load, the handling of the file, then the whole call.
    ASSERT_EQ(records.size(), 3U);
    EXPECT_THAT(records[0].message, CannotLoad());
    // Each file's failure is told in the name of the function that handles the file.
    EXPECT_EQ(records[1].message, "failure");
    EXPECT_THAT(records[1].function, HasSubstr("CFileVersionOperation::ProcessFile("));
    EXPECT_EQ(records[2].message, "failure");
    EXPECT_THAT(records[2].function, HasSubstr("QV_FileVersion_SetVersion("));
    // The copy that could not be loaded keeps its old text.
    EXPECT_EQ(ReadFile("printers/c/GlobalBasicConfig.xml"), broken);
    EXPECT_EQ(VersionOf("printers/a/GlobalBasicConfig.xml"), 13);
    EXPECT_EQ(VersionOf("printers/b/GLOBALBASICCONFIG.XML"), 13);

    EXPECT_FALSE(QV_FileVersion_SetVersion("missing", "GlobalBasicConfig.xml", 1));
    EXPECT_EQ(log.Take(), Failures(2));
}

// Both files are well formed and match by name, but this name is not one the functions can
// process. The search logs one failure for each of the two matches and gives -1, and stamping
// leaves versions 3 and 4 in place.
TEST(FileVersion, ANameThatCannotBeWalkedFailsEachMatchAndChangesNothing) {
    WriteFile("printers/a/SensorConfig.xml", "<Config Version=\"3\"/>");
    WriteFile("printers/b/SensorConfig.xml", "<Config Version=\"4\"/>");
    LogCapture log;
    EXPECT_EQ(QV_FileVersion_GetMaxVersion("printers", "SensorConfig.xml"), -1);
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_FALSE(QV_FileVersion_SetVersion("printers", "SensorConfig.xml", 9));
    EXPECT_EQ(VersionOf("printers/a/SensorConfig.xml"), 3);
    EXPECT_EQ(VersionOf("printers/b/SensorConfig.xml"), 4);
}

// Reading a single version depends on neither the root's name nor its content. A missing attribute
// counts as 0, which keeps it apart from the -1 of a file that does not load.
TEST(FileVersion, AnyFileThatLoadsHasAVersion) {
    WriteFile("any.xml", "<Settings Version=\"42\"><Whatever a=\"1\"/></Settings>");
    WriteFile("none.xml", "<Settings/>");
    WriteFile("broken.xml", "<Settings Version=\"42\">");
    EXPECT_EQ(VersionOf("any.xml"), 42);
    EXPECT_EQ(VersionOf("none.xml"), 0);
    LogCapture log;
    EXPECT_EQ(VersionOf("broken.xml"), -1);
    EXPECT_EQ(VersionOf("missing.xml"), -1);
    EXPECT_EQ(QV_ConfigFileVersion_Get(nullptr), -1);
    // The broken and the missing file both end as load errors, while a null path is reported as a
    // plain failure.
    EXPECT_THAT(log.Take(), ElementsAre(CannotLoad(), CannotLoad(), "failure"));
}

}  // namespace
}  // namespace test
