/*
 * Starts the library with the sample printer and checks where its files lie, what it logs and how
 * it treats a damaged GlobalBasicConfig.xml. Start-up works on state shared by the whole library
 * and cannot be run twice, so the files must be in place before the first attempt.
 */
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

TEST(StartUp, PathsFollowTheHeadBoardAndSubTypeButNotTheWorkingDirectory) {
    const fs::path variable = fs::current_path() / "AssemblyData" / "Variable";
    const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
    InstallSamplePrinter();
    // Moves away before any path is asked for; the paths must still lie below the directory held
    // in variable.
    fs::current_path("AssemblyData");
    EXPECT_EQ(QV_HeadBoardType_Get(), 0);
    // Before start-up the head board is 0, giving folder 0000, and no sub-type is known, so its
    // place between the two separators stays empty.
    EXPECT_EQ(QV_BasicConfig()->XmlFilePath_Get(),
              TextOf(variable / "0000") + separator + separator + "GlobalBasicConfig.xml");

    ASSERT_TRUE(QV_Initialize(kSampleHeadBoard));
    EXPECT_EQ(FileOf(*QV_PrinterProperty()), variable / "00A4" / "PrinterProperty.xml");
    EXPECT_EQ(FileOf(*QV_BasicConfig()), variable / "00A4" / "Roll160" / "GlobalBasicConfig.xml");
}

TEST(StartUp, SucceedsOnce) {
    LogCapture log;
    ASSERT_TRUE(StartSamplePrinter());
    const std::vector<Record> records = log.TakeRecords();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].message, "PrinterType = Roll160");
    EXPECT_EQ(records[0].severity, 1);

    EXPECT_TRUE(QV_UnInitialize());
    EXPECT_FALSE(QV_Initialize(1));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_EQ(QV_HeadBoardType_Get(), kSampleHeadBoard);
}

TEST(StartUp, AFailedOneCannotBeRepeated) {
    LogCapture log;
    EXPECT_FALSE(QV_Initialize(kSampleHeadBoard));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("PrinterProperty.xml"), "failure", "failure"));
    // The head board type is kept although start-up failed.
    EXPECT_EQ(QV_HeadBoardType_Get(), kSampleHeadBoard);
    EXPECT_FALSE(StartSamplePrinter());
}

// The second number contains a letter O. XOffset_mm is read as 3 before the failure, while
// XOrigin_mm keeps its default of 350, and the rewritten file holds both.
constexpr const char* kDamaged = "<Config><XOffset_mm>3</XOffset_mm><XOrigin_mm>4O0</XOrigin_mm></Config>";

TEST(StartUp, KeepsADamagedFileBeforeItRewritesIt) {
    InstallSamplePrinter();
    WriteFile(SampleFile("GlobalBasicConfig.xml"), kDamaged);
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(ReadFile(SampleFile("GlobalBasicConfig.damaged")), kDamaged);
    EXPECT_THAT(ReadXml(SampleFile("GlobalBasicConfig.xml")),
                HasSubstr("<XOrigin_mm>350</XOrigin_mm><XOffset_mm>3</XOffset_mm>"));
}

TEST(StartUp, LeavesADamagedFileThatItCannotKeep) {
    InstallSamplePrinter();
    WriteFile(SampleFile("GlobalBasicConfig.xml"), kDamaged);
    // A directory that occupies the name prevents the copy. Start-up still succeeds, but without a
    // copy it must not overwrite the damaged file.
    fs::create_directory(SampleFile("GlobalBasicConfig.damaged"));
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(ReadFile(SampleFile("GlobalBasicConfig.xml")), kDamaged);
}

}  // namespace
}  // namespace test
