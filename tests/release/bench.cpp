// What the library costs over the bare work it does, each pair measured in the same run. Start it in a copy of
// examples/printer (scripts/bench does); it prints the times, then the ratios. The log goes to standard error, as in a
// host that attaches no sink of its own.
//
// A pair is two benchmarks named "<pair>/library" and "<pair>/bare"; each new pair is reported without more code.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <rapidxml/rapidxml.hpp>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "exported_classes.h"
#include "os/file.h"
#include "quorvel/quorvel.h"

namespace {

template <class T>
constexpr bool kIsSerializer =
    std::is_base_of_v<CRapidXmlSerialize_Base, T>&& std::is_default_constructible_v<T> && !std::is_abstract_v<T>;

/// Loads, with a new object of each exported serializer, the file that it keeps.
template <class... T>
bool LoadAll(TypeList<T...>) {
    bool loaded = true;
    const auto load = [&]<class S>(S*) {
        if constexpr (kIsSerializer<S>) {
            S serializer;
            loaded = serializer.Deserialize() && loaded;
        }
    };
    (load(static_cast<T*>(nullptr)), ...);
    return loaded;
}

template <class... T>
std::vector<std::string> PathsOf(TypeList<T...>) {
    std::vector<std::string> paths;
    const auto add = [&]<class S>(S*) {
        if constexpr (kIsSerializer<S>) paths.push_back(S().XmlFilePath_Get());
    };
    (add(static_cast<T*>(nullptr)), ...);
    return paths;
}

std::string ReadWhole(const std::string& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[1 << 16];
        for (std::size_t count; (count = std::fread(buffer, 1, sizeof(buffer), file)) > 0;) bytes.append(buffer, count);
        std::fclose(file);
    }
    return bytes;
}

void Loading_Library(benchmark::State& state) {
    for (auto _ : state) {
        if (!LoadAll(ExportedClasses{})) state.SkipWithError("a file did not load");
    }
}

void Loading_Bare(benchmark::State& state) {
    const std::vector<std::string> paths = PathsOf(ExportedClasses{});
    for (auto _ : state) {
        for (const std::string& path : paths) {
            std::string bytes = ReadWhole(path);
            rapidxml::xml_document<> document;
            document.parse<rapidxml::parse_validate_closing_tags>(bytes.data());
            benchmark::DoNotOptimize(document.first_node());
        }
    }
    state.SetLabel(std::to_string(paths.size()) + " files");
}

void ScalarSetter_Library(benchmark::State& state) {
    float value = 0;
    for (auto _ : state) {
        if (!QV_BasicConfig_XOrigin_mm_Set(value += 1)) state.SkipWithError("the setter failed");
    }
}

void ScalarSetter_Bare(benchmark::State& state) {
    const std::string path = QV_BasicConfig()->XmlFilePath_Get();
    std::string bytes;
    if (os::File_Read(path, bytes)) state.SkipWithError("cannot read the file");
    for (auto _ : state) {
        if (os::File_Replace(path, bytes)) state.SkipWithError("the replacement failed");
    }
}

/// Keeps the real time of each benchmark, by name.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The median of repeated runs, where there are some.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (median || run.run_type == Run::RT_Iteration)) {
                m_Times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    /// "<pair>/library" against "<pair>/bare".
    void PrintRatios() const {
        std::cout << "\nlibrary / bare, in real time:\n";
        for (const auto& [name, library] : m_Times) {
            const std::size_t slash = name.rfind("/library");
            if (slash == std::string::npos) continue;
            const auto bare = m_Times.find(name.substr(0, slash) + "/bare");
            if (bare == m_Times.end() || bare->second <= 0) continue;
            std::ostringstream ratio;
            ratio.precision(3);
            ratio << library / bare->second;
            std::cout << "  " << name.substr(0, slash) << ": " << ratio.str() << "\n";
        }
    }

private:
    std::map<std::string, double> m_Times;
};

}  // namespace

int main(int argc, char** argv) {
    if (!QV_Initialize(0x00A4)) {
        std::cerr << "Start it in a copy of examples/printer.\n";
        return 1;
    }
    benchmark::RegisterBenchmark("loading the sample printer/library", Loading_Library);
    benchmark::RegisterBenchmark("loading the sample printer/bare", Loading_Bare);
    benchmark::RegisterBenchmark("a scalar setter/library", ScalarSetter_Library)->UseRealTime();
    benchmark::RegisterBenchmark("a scalar setter/bare", ScalarSetter_Bare)->UseRealTime();

    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
