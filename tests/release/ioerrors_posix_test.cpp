// Each system call of a save and of a profile switch fails in turn. The program puts its own open, write, fsync and
// rename in front of the C library's; they pass every call through, except the one that the countdown names, which
// fails as a full or broken disk would.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <map>
#include <set>

#include "quorvel/quorvel.h"
#include "support/test.h"

namespace {

struct SFaults {
    bool armed = false;
    int countdown = 0;  // the call that fails, counted from 1 while armed
    int calls = 0;
    std::string struck;  // what failed: "open", "write", "fsync", "fsync folder" or "rename"
    bool renamed = false;
    std::set<int> tracked;  // what was opened while armed; other descriptors (standard error) are left alone
};

SFaults gFaults;

template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Whether this call is the one to fail. It then fails with `error`.
bool Strikes(const char* call, int error) {
    if (!gFaults.armed || ++gFaults.calls != gFaults.countdown) return false;
    gFaults.struck = call;
    errno = error;
    return true;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    static auto* const next = Next<int(const char*, int, ...)>("open");
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (Strikes("open", EIO)) return -1;
    const int descriptor = next(path, flags, mode);
    if (gFaults.armed && descriptor >= 0) gFaults.tracked.insert(descriptor);
    return descriptor;
}

extern "C" int close(int descriptor) {
    static auto* const next = Next<int(int)>("close");
    if (gFaults.armed) gFaults.tracked.erase(descriptor);
    return next(descriptor);
}

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    static auto* const next = Next<ssize_t(int, const void*, size_t)>("write");
    if (gFaults.tracked.contains(descriptor) && Strikes("write", ENOSPC)) return -1;
    return next(descriptor, bytes, count);
}

extern "C" int fsync(int descriptor) {
    static auto* const next = Next<int(int)>("fsync");
    struct stat status {};
    const bool folder = fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
    if (gFaults.tracked.contains(descriptor) && Strikes(folder ? "fsync folder" : "fsync", EIO)) return -1;
    return next(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
    static auto* const next = Next<int(const char*, const char*)>("rename");
    if (Strikes("rename", EIO)) return -1;
    const int result = next(from, to);
    if (gFaults.armed && result == 0) gFaults.renamed = true;
    return result;
}

namespace test {
namespace {

/// Runs `operation` with the `countdown`th call failing. Gives what failed, empty when the operation made fewer calls.
std::string WithFailure(int countdown, const std::function<void()>& operation) {
    gFaults = SFaults();
    gFaults.countdown = countdown;
    gFaults.armed = true;
    operation();
    gFaults.armed = false;
    return gFaults.struck;
}

/// Every file below the working directory, with its bytes.
std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::current_path())) {
        if (entry.is_regular_file()) files[TextOf(fs::relative(entry.path()))] = ReadFile(entry.path());
    }
    return files;
}

/// The names of the files that differ between the two, or are in only one of them.
std::vector<std::string> Differences(const std::map<std::string, std::string>& first,
                                     const std::map<std::string, std::string>& second) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : first) {
        if (!second.contains(name) || second.at(name) != bytes) names.push_back(name);
    }
    for (const auto& [name, bytes] : second) {
        if (!first.contains(name)) names.push_back(name);
    }
    return names;
}

const std::set<std::string> kEveryCall = {"open", "write", "fsync", "rename", "fsync folder"};

TEST(IoErrors, ASaveThatMeetsAFailingCallReturnsFalseAndKeepsTheOldFile) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string file = TextOf(fs::relative(FileOf(*QV_BasicConfig())));
    std::set<std::string> struck;
    for (int countdown = 1;; ++countdown) {
        SCOPED_TRACE(countdown);
        const auto before = Files();
        bool saved = true;
        const std::string call =
            WithFailure(countdown, [&] { saved = QV_BasicConfig_SimulatePrint_Step_Set(countdown); });
        if (call.empty()) {
            EXPECT_TRUE(saved);
            break;
        }
        struck.insert(call);
        EXPECT_FALSE(saved) << call;
        auto after = Files();
        // Once the new file has taken the old one's place, only the flush of the folder is left to fail.
        if (gFaults.renamed) {
            CSerialize_BasicConfig reread;
            EXPECT_TRUE(reread.Deserialize() && reread.SimulatePrint_Step_Get() == countdown) << call;
            after[file] = before.at(file);
        }
        EXPECT_THAT(Differences(after, before), IsEmpty()) << call;
    }
    EXPECT_EQ(struck, kEveryCall);
}

// Two profiles, "First" current, each with its own copy of the two listed files; the working copies are First's.
constexpr std::string_view kProfiles = R"(
  <ConfigFile_Array><ConfigFile>GlobalBasicConfig.xml</ConfigFile><ConfigFile>Notes.xml</ConfigFile></ConfigFile_Array>
  <ConfigTypeDataCollection>
    <Current><DirectoryName>first</DirectoryName><StringResource><Text Language="English">First</Text></StringResource></Current>
    <Support_Array>
      <Support><DirectoryName>first</DirectoryName><StringResource><Text Language="English">First</Text></StringResource></Support>
      <Support><DirectoryName>second</DirectoryName><StringResource><Text Language="English">Second</Text></StringResource></Support>
    </Support_Array>
  </ConfigTypeDataCollection>)";

bool SwitchTo(std::wstring name) {
    return QV_ConfigType_Current_Name_Set(name.data());
}

std::string CurrentDirectory() {
    const std::string text = ReadFile(SampleFile("ConfigType.xml"));
    const std::size_t begin = text.find("<DirectoryName>", text.find("<Current>"));
    const std::size_t end = text.find("</Current>");
    if (begin > end) return "";
    const std::size_t name = begin + std::string_view("<DirectoryName>").size();
    return text.substr(name, text.find('<', name) - name);
}

TEST(IoErrors, AProfileSwitchThatMeetsAFailingCallReturnsFalseAndLosesNoProfile) {
    InstallSamplePrinter();
    WriteXml(SampleFile("ConfigType.xml"), kProfiles);
    const std::string basic = ReadFile(SampleFile("GlobalBasicConfig.xml"));
    WriteFile(SampleFile("Notes.xml"), "first notes");
    WriteFile(SampleFile("ConfigType/first/GlobalBasicConfig.xml"), basic);
    WriteFile(SampleFile("ConfigType/first/Notes.xml"), "first notes");
    WriteXml(SampleFile("ConfigType/second/GlobalBasicConfig.xml"), "<SimulatePrint_Step>2</SimulatePrint_Step>");
    WriteFile(SampleFile("ConfigType/second/Notes.xml"), "second notes");
    ASSERT_TRUE(StartSamplePrinter());

    const auto relative = [](std::string_view name) { return TextOf(fs::relative(SampleFile(name))); };
    const auto first = Files();
    auto second = first;
    for (const char* name : {"GlobalBasicConfig.xml", "Notes.xml"}) {
        second[relative(name)] = first.at(relative(std::string("ConfigType/second/") + name));
    }
    std::set<std::string> struck;
    for (int countdown = 1;; ++countdown) {
        SCOPED_TRACE(countdown);
        bool switched = true;
        const std::string call = WithFailure(countdown, [&] { switched = SwitchTo(L"Second"); });
        if (call.empty()) {
            EXPECT_TRUE(switched);
            break;
        }
        struck.insert(call);
        EXPECT_FALSE(switched) << call;

        // Each file is whole, the old one or the new one, and nothing else is there. The working copies are the
        // profile's that the file names current, or no profile is current.
        const auto after = Files();
        const std::string current = CurrentDirectory();
        for (const auto& [name, bytes] : after) {
            const bool known = first.contains(name) || second.contains(name);
            EXPECT_TRUE(known) << name << " after " << call;
            if (known && name != relative("ConfigType.xml")) {
                EXPECT_TRUE(bytes == first.at(name) || bytes == second.at(name)) << name << " after " << call;
            }
        }
        for (const char* name : {"GlobalBasicConfig.xml", "Notes.xml"}) {
            if (current == "first") {
                EXPECT_EQ(after.at(relative(name)), first.at(relative(name))) << call;
            } else if (current == "second") {
                EXPECT_EQ(after.at(relative(name)), second.at(relative(name))) << call;
            }
        }
        EXPECT_TRUE(current == "first" || current == "second" || current.empty()) << current;

        // The switch then succeeds, and switching back leaves everything as it was.
        EXPECT_TRUE(SwitchTo(L"Second")) << call;
        auto switchedTo = Files();
        switchedTo.erase(relative("ConfigType.xml"));
        auto expected = second;
        expected.erase(relative("ConfigType.xml"));
        EXPECT_THAT(Differences(switchedTo, expected), IsEmpty()) << call;
        EXPECT_EQ(CurrentDirectory(), "second");
        EXPECT_TRUE(SwitchTo(L"First")) << call;
        EXPECT_EQ(CurrentDirectory(), "first");
        auto back = Files();
        auto original = first;
        back.erase(relative("ConfigType.xml"));
        original.erase(relative("ConfigType.xml"));
        EXPECT_THAT(Differences(back, original), IsEmpty()) << call;
    }
    EXPECT_EQ(struck, kEveryCall);
}

}  // namespace
}  // namespace test
