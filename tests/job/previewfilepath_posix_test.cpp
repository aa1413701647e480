/*
 * Uses links to test the clean-up that runs when the preview list is loaded, which deletes files
 * in preview folders that no pair names. Each test lays out files and links, writes
 * PreviewFilePath.xml and only then starts the printer, because loading triggers the clean-up.
 * Whatever cannot be examined has to lead to keeping files and pairs, not to deleting them.
 */
#include "quorvel/job/quorvel_o_previewfilepath.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

std::string Touch(const fs::path& path) {
    WriteFile(path, "x");
    return TextOf(fs::absolute(path));
}

TEST(PreviewFilePath, ALinkCannotLeadTheCleanUpOutside) {
    InstallSamplePrinter();
    // A sibling of the working directory, named after it; the test has to remove it itself at the
    // end.
    const fs::path outside = fs::current_path().parent_path() / (fs::current_path().filename().string() + "-linked");
    const std::string stray = Touch(outside / "stray.png");
    // The link must exist before Previews/a.png is touched, so that this file lands in the outside
    // folder. By name the preview folder is then inside the working directory, but by its target
    // it is not, and stray.png there has to survive.
    fs::create_directory_symlink(outside, "Previews");
    WriteXml(SampleFile("PreviewFilePath.xml"), "<PathPair_Array><SubItem RipFilePath=\"" + Touch("a.prn") +
                                                    "\" PreviewFilePath=\"" + Touch("Previews/a.png") +
                                                    "\"/></PathPair_Array>");
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_TRUE(fs::exists(PathOf(stray)));
    fs::remove_all(outside);
}

TEST(PreviewFilePath, AnotherNameOfANamedFileSurvivesTheCleanUp) {
    InstallSamplePrinter();
    const std::string rip = Touch("a.prn");
    const std::string first = Touch("Previews/a.png");
    const std::string second = Touch("Shared/b.png");
    // Two names for one file. No pair mentions b-alias.png, but deciding by spelling alone would
    // delete a file that the second pair names; stray.png shows that the clean-up did run.
    fs::create_hard_link("Shared/b.png", "Previews/b-alias.png");
    Touch("Previews/stray.png");
    WriteXml(SampleFile("PreviewFilePath.xml"), "<PathPair_Array><SubItem RipFilePath=\"" + rip +
                                                    "\" PreviewFilePath=\"" + first + "\"/><SubItem RipFilePath=\"" +
                                                    rip + "\" PreviewFilePath=\"" + second + "\"/></PathPair_Array>");
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_THAT(ListFolder("Previews"), ElementsAre("a.png", "b-alias.png"));
}

TEST(PreviewFilePath, ADanglingLinkInThePreviewFolderIsPassedOver) {
    InstallSamplePrinter();
    const std::string preview = Touch("Previews/a.png");
    Touch("Previews/stray.png");
    // The target is missing, which differs from a link that cannot be followed: the clean-up
    // leaves the link alone and still deletes stray.png.
    fs::create_symlink("gone.png", "Previews/dangling.png");
    const std::string pairs = "<PathPair_Array><SubItem RipFilePath=\"" + Touch("a.prn") + "\" PreviewFilePath=\"" +
                              preview + "\"/>" +
                              "<SubItem RipFilePath=\"gone.prn\" PreviewFilePath=\"gone.png\"/></PathPair_Array>";
    WriteXml(SampleFile("PreviewFilePath.xml"), pairs);
    LogCapture log;
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_THAT(log.Take(), Not(Contains("failure")));
    EXPECT_THAT(ListFolder("Previews"), ElementsAre("a.png", "dangling.png"));
    // Loading does not rewrite the file, so the pair with the two missing files is still in it.
    EXPECT_EQ(ReadXml(SampleFile("PreviewFilePath.xml")), pairs);
}

TEST(PreviewFilePath, KeepsAPairWhoseFileCannotBeLookedAt) {
    InstallSamplePrinter();
    // A link to itself makes the lookup fail with an error instead of reporting a missing file, so
    // the pair must not be treated as vanished.
    fs::create_symlink("loop.prn", "loop.prn");
    const std::string loop = TextOf(fs::absolute("loop.prn"));
    const std::string preview = Touch("Previews/a.png");
    const std::string pair = "<SubItem RipFilePath=\"" + loop + "\" PreviewFilePath=\"" + preview + "\"/>";
    WriteXml(SampleFile("PreviewFilePath.xml"), "<PathPair_Array>" + pair + "</PathPair_Array>");
    Touch("Previews/stray.png");
    ASSERT_TRUE(StartSamplePrinter());
    // Since the pair cannot be resolved, the clean-up gives up, and deletes nothing.
    EXPECT_THAT(ListFolder("Previews"), ElementsAre("a.png", "stray.png"));
    EXPECT_EQ(ReadXml(SampleFile("PreviewFilePath.xml")), "<PathPair_Array>" + pair + "</PathPair_Array>");
    std::string found;
    // The lookup also keeps such a pair and returns its preview.
    EXPECT_TRUE(QV_PreviewFilePath()->PreviewFilePath_Get(loop, found));
}

TEST(PreviewFilePath, SettingKeepsEveryPairWhenAPreviewCannotBeLookedAt) {
    InstallSamplePrinter();
    const std::string rip = Touch("a.prn");
    fs::create_directories("Previews");
    // Nobody can tell whether this preview still exists, so replacing the pairs of a.prn must fail
    // as a whole: the second preview is not deleted and the saved list stays the same.
    fs::create_symlink("loop.png", "Previews/loop.png");
    const std::string second = Touch("Previews/b.png");
    const std::string pairs = "<PathPair_Array><SubItem RipFilePath=\"" + rip + "\" PreviewFilePath=\"" +
                              TextOf(fs::absolute("Previews/loop.png")) + "\"/><SubItem RipFilePath=\"" + rip +
                              "\" PreviewFilePath=\"" + second + "\"/></PathPair_Array>";
    WriteXml(SampleFile("PreviewFilePath.xml"), pairs);
    ASSERT_TRUE(StartSamplePrinter());
    // Capturing starts after start-up, so the two failures belong to the set call alone.
    LogCapture log;
    EXPECT_FALSE(QV_PreviewFilePath_Set(rip.c_str(), Touch("Previews/c.png").c_str()));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_TRUE(fs::exists(PathOf(second)));
    EXPECT_EQ(ReadXml(SampleFile("PreviewFilePath.xml")), pairs);
}

}  // namespace
}  // namespace test
