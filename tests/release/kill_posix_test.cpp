// A process that saves settings and switches profiles is killed at random moments, and the next one starts on what it
// left. QUORVEL_KILLS sets how many times (default 500).
//
// Each worker is a child of the test, which never starts the library itself. A worker starts up, reports what it
// found, then announces each operation before it begins and again once it has succeeded. The test keeps the state
// that the operations so far must have left, and holds each report to it: the state before the operation under way,
// the state after it, or for a switch one of the states between.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

// Each value carries its profile's tag in its millions, so that a file that has strayed into another profile shows.
constexpr int kTag = 1'000'000;
const std::array<std::string, 2> kDirectories = {"first", "second"};
const std::array<std::wstring, 2> kNames = {L"First", L"Second"};
const std::array<std::string, 2> kFiles = {"GlobalBasicConfig.xml", "ZAxisParam.xml"};

constexpr std::string_view kProfiles = R"(
  <ConfigFile_Array><ConfigFile>GlobalBasicConfig.xml</ConfigFile><ConfigFile>ZAxisParam.xml</ConfigFile></ConfigFile_Array>
  <ConfigTypeDataCollection>
    <Current><DirectoryName>first</DirectoryName><StringResource><Text Language="English">First</Text></StringResource></Current>
    <Support_Array>
      <Support><DirectoryName>first</DirectoryName><StringResource><Text Language="English">First</Text></StringResource></Support>
      <Support><DirectoryName>second</DirectoryName><StringResource><Text Language="English">Second</Text></StringResource></Support>
    </Support_Array>
  </ConfigTypeDataCollection>)";

using Values = std::array<int, 2>;  // one for each listed file

/// What the files hold. `current` is -1 when the profile file names no current profile.
struct SState {
    int current = 0;
    Values working{};
    std::array<Values, 2> stored{};

    bool operator==(const SState&) const = default;
};

std::string Describe(const SState& state) {
    std::ostringstream text;
    text << "current " << state.current << ", working " << state.working[0] << " " << state.working[1];
    for (int profile = 0; profile < 2; ++profile) {
        text << ", " << kDirectories[profile] << " " << state.stored[profile][0] << " " << state.stored[profile][1];
    }
    return text.str();
}

// The worker's side.

int Current() {
    std::array<wchar_t, 32> name{};
    int length = static_cast<int>(name.size());
    if (!QV_ConfigType_Current_Name_Get(name.data(), length)) return -2;
    const std::wstring text(name.data(), static_cast<std::size_t>(length));
    for (int profile = 0; profile < 2; ++profile) {
        if (text == kNames[profile]) return profile;
    }
    return text.empty() ? -1 : -2;
}

Values StoredValues(int profile) {
    const std::string folder = QV_ConfigType()->ConfigType_FullDirectory_Get(kDirectories[profile]) + "/";
    CSerialize_BasicConfig basic;
    CSerialize_ZAxisParam axis;
    return {basic.Deserialize(folder + kFiles[0]) ? basic.SimulatePrint_Step_Get() : -1,
            axis.Deserialize(folder + kFiles[1]) ? axis.OriginPos_pulse_Get() : -1};
}

void Say(int pipe, const std::string& line) {
    const std::string text = line + "\n";
    if (write(pipe, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

/// Starts up, reports, and works until it is killed (or, with no work, ends).
[[noreturn]] void Work(int pipe, unsigned seed, bool work) {
    if (!QV_Initialize(kSampleHeadBoard)) {
        Say(pipe, "failed");
        _exit(1);
    }
    SState found;
    found.current = Current();
    found.working = {QV_BasicConfig_SimulatePrint_Step_Get(), QV_ZAxisParam_OriginPos_pulse_Get()};
    found.stored = {StoredValues(0), StoredValues(1)};
    std::ostringstream report;
    report << "R " << found.current << " " << found.working[0] << " " << found.working[1];
    for (const Values& values : found.stored) report << " " << values[0] << " " << values[1];
    Say(pipe, report.str());
    if (!work) _exit(0);

    std::mt19937 random(seed);
    for (int serial = 1;; ++serial) {
        const int current = Current();
        if (current < 0 || random() % 4 == 0) {
            const int chosen = current < 0 ? static_cast<int>(random() % 2) : 1 - current;
            Say(pipe, "W " + std::to_string(chosen));
            std::wstring name = kNames[chosen];
            if (!QV_ConfigType_Current_Name_Set(name.data())) _exit(4);
        } else {
            const int file = static_cast<int>(random() % 2);
            const int value = (current + 1) * kTag + static_cast<int>(seed % 1000) * 1000 + serial % 1000;
            Say(pipe, "S " + std::to_string(file) + " " + std::to_string(value));
            const bool saved =
                file == 0 ? QV_BasicConfig_SimulatePrint_Step_Set(value) : QV_ZAxisParam_OriginPos_pulse_Set(value);
            if (!saved) _exit(5);
        }
        Say(pipe, "D");
    }
}

// The test's side.

struct SOperation {
    char kind = 0;  // 'S' sets a value, 'W' switches
    int file = 0;
    int value = 0;  // for a switch, the profile chosen
};

SState Apply(SState state, const SOperation& operation) {
    if (operation.kind == 'S') {
        state.working[operation.file] = operation.value;
    } else {
        if (state.current >= 0) state.stored[state.current] = state.working;
        state.working = state.stored[operation.value];
        state.current = operation.value;
    }
    return state;
}

/// Whether a worker may have left `found` when it was killed in `operation`, which began in state `before`.
bool MayLeave(const SState& found, const SState& before, const std::optional<SOperation>& operation) {
    if (found == before) return true;
    if (!operation) return false;
    if (found == Apply(before, *operation)) return true;
    if (operation->kind != 'W') return false;
    const int from = before.current;
    const int to = operation->value;
    const auto each = [](const Values& values, auto allowed) { return allowed(0, values[0]) && allowed(1, values[1]); };
    if (from >= 0 && found.current == from && found.working == before.working &&
        found.stored[1 - from] == before.stored[1 - from]) {
        // Storing the working copies into the current profile.
        return each(found.stored[from], [&](int file, int value) {
            return value == before.stored[from][file] || value == before.working[file];
        });
    }
    if (found.current != -1) return false;
    // Copying the chosen profile in, with no profile current.
    SState stored = before;
    if (from >= 0) stored.stored[from] = before.working;
    return found.stored == stored.stored && each(found.working, [&](int file, int value) {
               return value == before.working[file] || value == before.stored[to][file];
           });
}

/// Whether every profile holds its own files, and the working copies are the current one's.
bool KeepsProfilesApart(const SState& state) {
    for (int profile = 0; profile < 2; ++profile) {
        for (const int value : state.stored[profile]) {
            if (value / kTag != profile + 1) return false;
        }
        if (state.current == profile && state.working[0] / kTag != profile + 1) return false;
        if (state.current == profile && state.working[1] / kTag != profile + 1) return false;
    }
    return true;
}

struct SWorker {
    pid_t process = -1;
    int pipe = -1;
    std::string received;
};

SWorker Spawn(unsigned seed, bool work) {
    int ends[2];
    if (::pipe(ends) != 0) std::abort();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Work(ends[1], seed, work);
    }
    close(ends[1]);
    return {child, ends[0], {}};
}

/// Reads what the worker has written until it has reported, or has ended.
void AwaitReport(SWorker& worker) {
    std::array<char, 4096> buffer;
    while (worker.received.find('\n') == std::string::npos) {
        const ssize_t count = read(worker.pipe, buffer.data(), buffer.size());
        if (count <= 0) return;
        worker.received.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

/// Ends the worker and reads the rest of what it wrote. Gives how it ended.
int Finish(SWorker& worker, bool kill) {
    if (kill) ::kill(worker.process, SIGKILL);
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(worker.pipe, buffer.data(), buffer.size())) > 0;) {
        worker.received.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(worker.pipe);
    int status = 0;
    waitpid(worker.process, &status, 0);
    return status;
}

/// Replays what a worker wrote onto the state that it reported. Gives the state of the last operation that
/// succeeded, and the one under way when it ended, if any.
testing::AssertionResult Replay(const std::string& received, const SState& model, SState& state,
                                std::optional<SOperation>& pending) {
    std::istringstream lines(received);
    std::string line;
    if (!std::getline(lines, line)) return testing::AssertionFailure() << "the worker did not report";
    std::istringstream report(line);
    std::string word;
    SState found;
    report >> word >> found.current >> found.working[0] >> found.working[1] >> found.stored[0][0] >>
        found.stored[0][1] >> found.stored[1][0] >> found.stored[1][1];
    if (word != "R" || !report) return testing::AssertionFailure() << "start-up failed: " << line;
    if (!KeepsProfilesApart(found)) {
        return testing::AssertionFailure() << "a profile holds another's files: " << Describe(found);
    }
    if (!MayLeave(found, model, pending)) {
        return testing::AssertionFailure() << "found " << Describe(found) << " after " << Describe(model)
                                           << (pending ? std::string(" and ") + pending->kind : "");
    }
    state = found;
    pending.reset();
    while (std::getline(lines, line)) {
        if (line.empty()) break;
        if (line == "D") {
            if (!pending) return testing::AssertionFailure() << "done without an operation";
            state = Apply(state, *pending);
            pending.reset();
            continue;
        }
        SOperation operation;
        std::istringstream fields(line);
        fields >> operation.kind;
        if (operation.kind == 'S') fields >> operation.file;
        fields >> operation.value;
        if (!fields || (operation.kind != 'S' && operation.kind != 'W')) {
            return testing::AssertionFailure() << "a line that is no operation: " << line;
        }
        pending = operation;
    }
    return testing::AssertionSuccess();
}

TEST(Kill, StartUpAlwaysSucceedsAndFindsEachValueOldOrNewAndEachProfileApart) {
    InstallSamplePrinter();
    WriteXml(SampleFile("ConfigType.xml"), kProfiles);
    WriteXml(SampleFile("GlobalBasicConfig.xml"), "<SimulatePrint_Step>1000000</SimulatePrint_Step>");
    WriteXml(SampleFile("ZAxisParam.xml"), "<OriginPos_pulse>1000000</OriginPos_pulse>");
    WriteXml(SampleFile("ConfigType/first/GlobalBasicConfig.xml"), "<SimulatePrint_Step>1000000</SimulatePrint_Step>");
    WriteXml(SampleFile("ConfigType/first/ZAxisParam.xml"), "<OriginPos_pulse>1000000</OriginPos_pulse>");
    WriteXml(SampleFile("ConfigType/second/GlobalBasicConfig.xml"), "<SimulatePrint_Step>2000000</SimulatePrint_Step>");
    WriteXml(SampleFile("ConfigType/second/ZAxisParam.xml"), "<OriginPos_pulse>2000000</OriginPos_pulse>");

    const char* const count = std::getenv("QUORVEL_KILLS");
    const int kills = count != nullptr ? std::atoi(count) : 500;
    std::mt19937 random(std::random_device{}());
    SState model{0, {kTag, kTag}, {Values{kTag, kTag}, Values{2 * kTag, 2 * kTag}}};
    std::optional<SOperation> pending;
    int switches = 0;
    int sets = 0;
    int killedInSave = 0;
    int killedInSwitch = 0;
    for (int run = 0; run <= kills; ++run) {
        SCOPED_TRACE(run);
        const bool last = run == kills;
        SWorker worker = Spawn(static_cast<unsigned>(random()), !last);
        // Most kills fall on the work, some on the start-up.
        if (!last && random() % 8 != 0) AwaitReport(worker);
        if (!last) std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        const int status = Finish(worker, !last);
        if (!last && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            ADD_FAILURE() << "the worker ended by itself: " << status << "\n" << worker.received;
            break;
        }
        if (worker.received.empty()) continue;  // killed before it had started up
        SState state;
        const testing::AssertionResult replayed = Replay(worker.received, model, state, pending);
        if (!replayed) {
            ADD_FAILURE() << replayed.message();
            break;
        }
        for (std::size_t at = 0; (at = worker.received.find("\nW", at)) != std::string::npos; ++at) ++switches;
        for (std::size_t at = 0; (at = worker.received.find("\nS", at)) != std::string::npos; ++at) ++sets;
        model = state;
        if (pending) ++(pending->kind == 'S' ? killedInSave : killedInSwitch);
    }
    std::cout << kills << " kills, " << killedInSave << " in a save and " << killedInSwitch << " in a switch, after "
              << sets << " saves and " << switches << " switches begun" << std::endl;
    if (HasFailure()) return;
    EXPECT_GT(killedInSave, kills / 10);
    EXPECT_GT(killedInSwitch, kills / 10);
}

}  // namespace
}  // namespace test
