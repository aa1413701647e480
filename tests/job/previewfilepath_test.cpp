/*
 * Exercises the list that pairs each RIP file with its preview image, and the deletion of previews
 * that goes with it. Loading forgets pairs whose files have vanished and clears unnamed files from
 * preview folders inside the working directory; setting or removing a pair deletes the preview it
 * replaces unless that file is still needed. Tests therefore create real files first, then write
 * the list or call the setter, and compare the folder, the lookup and the saved XML. The order
 * matters, since a file touched before a load may be cleaned away by it.
 */
#include <thread>

#include "quorvel/job/quorvel_o_previewfilepath.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

/// A file with a known content, and its full path as the library takes it.
std::string Touch(const fs::path& path) {
    WriteFile(path, "x");
    return TextOf(fs::absolute(path));
}

// Written exactly as the library saves a pair, so the same text serves as input and as expected
// output.
std::string PairXml(const std::string& rip, const std::string& preview) {
    return "<SubItem RipFilePath=\"" + rip + "\" PreviewFilePath=\"" + preview + "\"/>";
}

// Changes the file alone. An object sees the new pairs once it is loaded, by start-up or by
// Deserialize().
void WritePairs(const std::string& pairs) {
    WriteXml(SampleFile("PreviewFilePath.xml"), "<PathPair_Array>" + pairs + "</PathPair_Array>");
}

// Asks twice: a null buffer gives the length in wide characters, and the second call fills a
// string of that size. A failed lookup gives "(none)", which lets a test compare it like any other
// result.
std::wstring PreviewOf(const std::string& rip) {
    int length = 0;
    if (!QV_PreviewFilePath_Get(rip.c_str(), nullptr, length)) return L"(none)";
    std::wstring text(length, L'\0');
    QV_PreviewFilePath_Get(rip.c_str(), text.data(), length);
    return text;
}

/// For ASCII paths.
std::wstring Wide(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(PreviewFilePath, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_PreviewFilePath());
}

TEST(PreviewFilePath, StartUpForgetsVanishedFilesAndCleansThePreviewFolder) {
    InstallSamplePrinter();
    const std::string rip = Touch("Jobs/a.prn");
    const std::string kept = Touch("Previews/a.png");
    const std::string orphan = Touch("Previews/b.png");
    const std::string stray = Touch("Previews/stray.png");
    Touch("Previews/old/c.png");
    // The second pair's RIP file does not exist, so the pair is forgotten and b.png is left
    // without a pair, to be deleted like stray.png.
    const std::string pairs = PairXml(rip, kept) + PairXml(TextOf(fs::absolute("Jobs/gone.prn")), orphan);
    WritePairs(pairs + "<x/>");
    LogCapture log;
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_THAT(log.Take(), Contains("elementName =x"));
    EXPECT_THAT(ListFolder("Previews"), ElementsAre("a.png", "old"));
    // The clean-up does not descend into subfolders: old/c.png has no pair either, but it stays.
    EXPECT_THAT(ListFolder("Previews/old"), ElementsAre("c.png"));
    EXPECT_EQ(PreviewOf(rip), Wide(kept));
    // The pairs are forgotten in memory only. The file keeps the vanished pair and even the
    // unknown element x.
    EXPECT_EQ(ReadXml(SampleFile("PreviewFilePath.xml")), "<PathPair_Array>" + pairs + "<x/></PathPair_Array>");
}

TEST(PreviewFilePath, CleansNoFolderOutsideTheWorkingDirectoryNorOneOfItsOwn) {
    InstallSamplePrinter();
    const fs::path outside = fs::current_path().parent_path() / (fs::current_path().filename().string() + "-outside");
    fs::create_directories(outside);
    // Folders that must never be cleaned, although a pair points into each. In the second case
    // Previews/.. leads back to the working directory and the next .. to its parent, so the path
    // ends outside while its text begins inside.
    const struct {
        const char* name;
        std::string folder;
    } cases[] = {
        {"beside", TextOf(outside)},
        {"beside, by way of ..", TextOf(fs::current_path() / "Previews" / ".." / ".." / outside.filename())},
        {"working directory", TextOf(fs::current_path())},
        {"settings", TextOf(SampleFile("."))},
        {"variable", TextOf(fs::current_path() / "AssemblyData" / "Variable")},
    };
    const std::string rip = Touch("a.prn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stray = Touch(PathOf(c.folder) / "stray.png");
        // Both files of the pair exist, so the pair is valid and the folder alone is the reason
        // that stray.png must survive.
        WritePairs(PairXml(rip, Touch(PathOf(c.folder) / "a.png")));
        // A fresh object per round, so that no pair from an earlier folder is carried over.
        CSerialize_PreviewFilePath previews;
        EXPECT_TRUE(previews.Deserialize());
        EXPECT_TRUE(fs::exists(PathOf(stray)));
    }
    fs::remove_all(outside);
}

TEST(PreviewFilePath, NeverDeletesAFileThatAPairNamesHoweverItIsSpelled) {
    InstallSamplePrinter();
    // The folder has to exist for the spelling Previews/sub/../b.png to lead to a file.
    fs::create_directories("Previews/sub");
    // The RIP file lies in the preview folder itself and must survive there as well.
    const std::string rip = Touch("Previews/job.prn");
    const std::string first = Touch("Previews/a.png");
    Touch("Previews/b.png");
    Touch("Previews/c.png");
    // The three previews are named by a plain full path, by a path with a detour, and by a
    // relative path. The first two also share one RIP file, and both count.
    WritePairs(PairXml(rip, first) + PairXml(rip, TextOf(fs::absolute("Previews/sub/../b.png"))) +
               PairXml(Touch("Jobs/c.prn"), "Previews/c.png"));
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_THAT(ListFolder("Previews"), ElementsAre("a.png", "b.png", "c.png", "job.prn", "sub"));
}

TEST(PreviewFilePath, ReplacingAPairDeletesTheOldPreviewUnlessItIsTheNewOne) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string rip = Touch("Jobs/a.prn");
    const std::string first = Touch("Previews/a1.png");
    const std::string second = Touch("Previews/a2.png");
    ASSERT_TRUE(QV_PreviewFilePath_Set(rip.c_str(), first.c_str()));
    // This second pair makes the order visible: after a.prn is set again, its new pair stands
    // behind b.png in the saved file.
    ASSERT_TRUE(QV_PreviewFilePath_Set(Touch("Jobs/b.prn").c_str(), Touch("Previews/b.png").c_str()));

    LogCapture log;
    ASSERT_TRUE(QV_PreviewFilePath_Set(rip.c_str(), second.c_str()));
    EXPECT_THAT(log.Take(), ElementsAre("already exist preview file : " + first + " rip file : " + rip));
    EXPECT_FALSE(fs::exists(PathOf(first)));
    EXPECT_EQ(PreviewOf(rip), Wide(second));
    EXPECT_THAT(ReadXml(SampleFile("PreviewFilePath.xml")), HasSubstr("b.png\"/>" + PairXml(rip, second)));

    // Different text for the same file. The pair takes the new spelling, but comparing only the
    // text would delete a2.png as the old preview.
    const std::string respelled = TextOf(fs::absolute("Previews/./a2.png"));
    ASSERT_TRUE(QV_PreviewFilePath_Set(rip.c_str(), respelled.c_str()));
    EXPECT_TRUE(fs::exists(PathOf(second)));
    EXPECT_EQ(PreviewOf(rip), Wide(respelled));
}

TEST(PreviewFilePath, SettingReplacesEveryPairThatAHandEditedFileGivesTheRipFile) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string rip = Touch("Jobs/a.prn");
    const std::string other = PairXml(Touch("Jobs/b.prn"), Touch("Previews/b.png"));
    const struct {
        const char* name;
        bool firstVanishes, secondVanishes;
    } cases[] = {
        {"the first preview has vanished", true, false},
        {"the second preview has vanished", false, true},
        {"both previews are there", false, false},
    };
    // Gives every round its own file names, so files from an earlier round cannot affect the
    // checks.
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tag = "Previews/" + std::to_string(++round);
        const std::string first = Touch(tag + "-1.png");
        const std::string second = Touch(tag + "-2.png");
        WritePairs(other + PairXml(rip, first) + PairXml(rip, second));
        // The previews vanish only after this load; had they been missing before it, their pairs
        // would already have been forgotten.
        ASSERT_TRUE(QV_PreviewFilePath()->Deserialize());
        const std::string next = Touch(tag + "-3.png");  // after the clean-up of the load
        if (c.firstVanishes) fs::remove(PathOf(first));
        if (c.secondVanishes) fs::remove(PathOf(second));

        // Only previews that are still there are announced, in list order. If the first has
        // vanished, for instance, the log holds one line, for the second.
        std::vector<std::string> replaced;
        for (const std::string& old : {first, second}) {
            if (fs::exists(PathOf(old)))
                replaced.push_back("already exist preview file : " + old + " rip file : " + rip);
        }
        LogCapture log;
        EXPECT_TRUE(QV_PreviewFilePath_Set(rip.c_str(), next.c_str()));
        EXPECT_EQ(log.Take(), replaced);
        EXPECT_FALSE(fs::exists(PathOf(first)));
        EXPECT_FALSE(fs::exists(PathOf(second)));
        EXPECT_EQ(PreviewOf(rip), Wide(next));
        // Both old pairs are replaced by a single new one, and the unrelated pair is untouched.
        EXPECT_EQ(ReadXml(SampleFile("PreviewFilePath.xml")),
                  "<PathPair_Array>" + other + PairXml(rip, next) + "</PathPair_Array>");
    }
}

TEST(PreviewFilePath, ALookupForgetsAPairWhosePreviewHasVanished) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string rip = Touch("Jobs/a.prn");
    const std::string preview = Touch("Previews/a.png");
    ASSERT_TRUE(QV_PreviewFilePath_Set(rip.c_str(), preview.c_str()));
    // Paths are compared with regard to case: A.prn does not find the pair of a.prn.
    EXPECT_EQ(PreviewOf(TextOf(fs::absolute("Jobs/A.prn"))), L"(none)");

    fs::remove(PathOf(preview));
    std::string found;
    EXPECT_FALSE(QV_PreviewFilePath()->PreviewFilePath_Get(rip, found));
    // The path is handed out even though the call fails, because the preview is gone.
    EXPECT_EQ(found, preview);
    EXPECT_EQ(ReadXml(SampleFile("PreviewFilePath.xml")), "<PathPair_Array/>");
    // With the file deleted, its absence after the next lookup shows that a lookup which forgets
    // nothing does not save.
    fs::remove(SampleFile("PreviewFilePath.xml"));
    EXPECT_FALSE(QV_PreviewFilePath()->PreviewFilePath_Get(rip, found));
    EXPECT_FALSE(fs::exists(SampleFile("PreviewFilePath.xml")));
}

TEST(PreviewFilePath, RemovingDeletesThePreviewButNotOneThatAnotherPairNames) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string shared = Touch("Previews/shared.png");
    ASSERT_TRUE(QV_PreviewFilePath_Set(Touch("Jobs/a.prn").c_str(), shared.c_str()));
    ASSERT_TRUE(QV_PreviewFilePath_Set(Touch("Jobs/b.prn").c_str(), shared.c_str()));
    // The pair of b.prn still names shared.png, so the file stays until that pair is removed too.
    ASSERT_TRUE(QV_PreviewFilePath_Remove(TextOf(fs::absolute("Jobs/a.prn")).c_str()));
    EXPECT_TRUE(fs::exists(PathOf(shared)));
    ASSERT_TRUE(QV_PreviewFilePath_Remove(TextOf(fs::absolute("Jobs/b.prn")).c_str()));
    EXPECT_FALSE(fs::exists(PathOf(shared)));
    EXPECT_EQ(ReadXml(SampleFile("PreviewFilePath.xml")), "<PathPair_Array/>");

    fs::remove(SampleFile("PreviewFilePath.xml"));
    // Removing an unknown RIP file counts as success, and since nothing changes, nothing is saved.
    EXPECT_TRUE(QV_PreviewFilePath_Remove("nothing"));
    EXPECT_FALSE(fs::exists(SampleFile("PreviewFilePath.xml")));
}

TEST(PreviewFilePath, CopiesThePathOutAsWideText) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string rip = Touch("Jobs/a.prn");
    // Built from UTF-8: Windows would read a narrow literal in its ANSI code page.
    const std::string preview = Touch(PathOf("Previews/\xC3\xA9t\xC3\xA9.png"));
    ASSERT_TRUE(QV_PreviewFilePath_Set(rip.c_str(), preview.c_str()));
    int length = 0;
    ASSERT_TRUE(QV_PreviewFilePath_Get(rip.c_str(), nullptr, length));
    // Each of the two accented letters takes two bytes in UTF-8 but one wide character, hence two
    // less than the byte count. No terminating null is included.
    EXPECT_EQ(length, static_cast<int>(preview.size()) - 2);
    std::wstring text(length, L'\0');
    // One character too few: the call fails and puts the needed length back.
    --length;
    LogCapture log;
    EXPECT_FALSE(QV_PreviewFilePath_Get(rip.c_str(), text.data(), length));
    EXPECT_EQ(length, static_cast<int>(text.size()));
    EXPECT_FALSE(QV_PreviewFilePath_Get(nullptr, text.data(), length));
    EXPECT_FALSE(QV_PreviewFilePath_Set(rip.c_str(), nullptr));
    EXPECT_FALSE(QV_PreviewFilePath_Remove(nullptr));
    // One failure each for the short buffer, the null RIP path, the null preview path and the null
    // path to remove.
    EXPECT_EQ(log.Take(), Failures(4));
}

TEST(PreviewFilePath, ACopyHasItsOwnList) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string rip = Touch("Jobs/a.prn");
    CSerialize_PreviewFilePath copy(*QV_PreviewFilePath());
    ASSERT_TRUE(copy.PreviewFilePath_Set(rip, Touch("Previews/a.png")));
    // The shared instance must not see a pair set through the copy; it gets the pair only by the
    // assignment that follows.
    EXPECT_EQ(PreviewOf(rip), L"(none)");
    *QV_PreviewFilePath() = copy;
    EXPECT_EQ(PreviewOf(rip), Wide(TextOf(fs::absolute("Previews/a.png"))));
}

TEST(PreviewFilePath, ServesSeveralThreadsAtOnce) {
    ASSERT_TRUE(StartSamplePrinter());
    constexpr int kThreads = 6;
    constexpr int kRounds = 15;
    std::vector<std::thread> threads;
    // One counter per thread. Each thread touches just its own element, so no lock is needed, and
    // the counters are read after all threads have been joined.
    std::vector<int> failures(kThreads);
    fs::create_directories("Jobs");
    fs::create_directories("Previews");
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs.
        threads.emplace_back([t, &failures] {
            const std::string rip = Touch("Jobs/" + std::to_string(t) + ".prn");
            for (int round = 0; round < kRounds; ++round) {
                const std::string preview =
                    Touch("Previews/" + std::to_string(t) + "-" + std::to_string(round) + ".png");
                // From the second round on, this can also delete the preview of the round before,
                // while other threads change the same list.
                if (!QV_PreviewFilePath_Set(rip.c_str(), preview.c_str())) ++failures[t];
                if (PreviewOf(rip) != Wide(preview)) ++failures[t];
                // Removes in rounds 2, 5, 8, 11 and 14. The last of the 15 rounds is 14, so every
                // thread ends without a pair; the checks below rely on kRounds being a multiple of
                // 3.
                if (round % 3 == 2 && !QV_PreviewFilePath_Remove(rip.c_str())) ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_THAT(failures, testing::Each(0));

    // Reads the saved file with a new object, so a pair left on disk by an interleaved save would
    // show up here.
    CSerialize_PreviewFilePath reloaded;
    ASSERT_TRUE(reloaded.Deserialize());
    for (int t = 0; t < kThreads; ++t) {
        std::string preview;
        EXPECT_FALSE(reloaded.PreviewFilePath_Get(TextOf(fs::absolute("Jobs/" + std::to_string(t) + ".prn")), preview));
    }
    // Every preview was deleted either by its successor or by a removal, so a leftover means that
    // one of these steps was lost.
    EXPECT_THAT(ListFolder("Previews"), IsEmpty());
}

}  // namespace
}  // namespace test
