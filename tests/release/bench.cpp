// What the library costs over the bare work it does, each pair measured in the same run. Start it in a copy of
// examples/printer (scripts/bench does); it prints the times, then the ratios. The log goes to standard error, as in a
// host that attaches no sink of its own.
//
// A pair is two benchmarks, "<pair>/<work>" and "<pair>/<against>", and the reach of the ratio of their medians.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <charconv>
#include <cstdio>
#include <deque>
#include <iostream>
#include <iterator>
#include <map>
#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "exported_classes.h"
#include "os/file.h"
#include "quorvel/job/serialize_printhistory.h"
#include "quorvel/quorvel.h"

namespace {

/// Whether a benchmark has failed. Google Benchmark reports an aggregate of repetitions without a failed one among
/// them, so each failure is noted here as well.
bool g_Failed = false;

void Fail(benchmark::State& state, const char* why) {
    g_Failed = true;
    state.SkipWithError(why);
}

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
        if (!LoadAll(ExportedClasses{})) Fail(state, "a file did not load");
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
        if (!QV_BasicConfig_XOrigin_mm_Set(value += 1)) Fail(state, "the setter failed");
    }
}

void ScalarSetter_Bare(benchmark::State& state) {
    const std::string path = QV_BasicConfig()->XmlFilePath_Get();
    std::string bytes;
    if (os::File_Read(path, bytes)) Fail(state, "cannot read the file");
    for (auto _ : state) {
        if (os::File_Replace(path, bytes)) Fail(state, "the replacement failed");
    }
}

// The print history. Its files are written once, in the format that the library reads, beside the one that it keeps.

/// A job as the bare sides hold it.
struct Job {
    int Year, Month, Day, Hour, Minute, Second;
    std::string JobFullPath;
    int PassNum;
    bool Cancelled;
    float PrintArea, PrintedLength_m;
};

/// A job that differs from its neighbours in all but the year.
Job JobNumber(int i) {
    return {2026,
            1 + i % 12,
            1 + i % 28,
            i % 24,
            i % 60,
            (i * 7) % 60,
            "D:\\Jobs\\Customer_" + std::to_string(i % 37) + "\\Banner_" + std::to_string(i) + ".prn",
            1 << (1 + i % 4),
            i % 5 == 0,
            static_cast<float>(i % 40) + 0.25f * static_cast<float>(i % 4),
            static_cast<float>(i % 30) + 0.5f * static_cast<float>(i % 2)};
}

std::string History(int count) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config Version=\"1\">\n"
        "  <MaxCount_of_PrintHistoryRecord>" +
        std::to_string(count) + "</MaxCount_of_PrintHistoryRecord>\n  <PrintHistoryRecord_Array>\n";
    for (int i = 0; i < count; ++i) {
        const Job job = JobNumber(i);
        std::array<char, 512> line;
        std::snprintf(line.data(), line.size(),
                      "    <SubItem PrintTime_Year=\"%d\" PrintTime_Month=\"%d\" PrintTime_Day=\"%d\" "
                      "PrintTime_Hour=\"%d\" PrintTime_Minute=\"%d\" PrintTime_Second=\"%d\" JobFullPath=\"%s\" "
                      "PassNum=\"%d\" Cancelled=\"%s\" PrintArea=\"%g\" PrintedLength_m=\"%g\"/>\n",
                      job.Year, job.Month, job.Day, job.Hour, job.Minute, job.Second, job.JobFullPath.c_str(),
                      job.PassNum, job.Cancelled ? "true" : "false", job.PrintArea, job.PrintedLength_m);
        text += line.data();
    }
    return text + "  </PrintHistoryRecord_Array>\n</Config>\n";
}

CSerialize_Base* HistoryObject() {
    return QV_PrintHistory();
}

/// A file beside the history that the library keeps.
std::string BesideHistory(const std::string& name) {
    const std::string own = HistoryObject()->XmlFilePath_Get();
    return own.substr(0, own.find_last_of("/\\") + 1) + name;
}

/// The file of `count` jobs.
std::string HistoryPath(int count) {
    return BesideHistory("History_" + std::to_string(count) + ".xml");
}

/// Gives the library's history the `count` jobs of that file.
bool LoadHistory(benchmark::State& state, const std::string& path, int count) {
    if (HistoryObject()->Deserialize(path) && QV_PrintHistory_RecordCount_Get() == count) return true;
    Fail(state, "the history did not load");
    return false;
}

void HistoryLoading_Library(benchmark::State& state) {
    const std::string path = HistoryPath(1000);
    for (auto _ : state) {
        if (!LoadHistory(state, path, 1000)) break;
    }
}

void HistoryLoading_Bare(benchmark::State& state) {
    namespace pt = boost::property_tree;
    const std::string path = HistoryPath(1000);
    for (auto _ : state) {
        pt::ptree tree;
        pt::read_xml(path, tree);
        int maximum = tree.get<int>("Config.MaxCount_of_PrintHistoryRecord");
        std::vector<Job> jobs;
        for (const auto& [name, item] : tree.get_child("Config.PrintHistoryRecord_Array")) {
            if (name != "SubItem") continue;
            const pt::ptree& values = item.get_child("<xmlattr>");
            jobs.push_back({values.get<int>("PrintTime_Year"), values.get<int>("PrintTime_Month"),
                            values.get<int>("PrintTime_Day"), values.get<int>("PrintTime_Hour"),
                            values.get<int>("PrintTime_Minute"), values.get<int>("PrintTime_Second"),
                            values.get<std::string>("JobFullPath"), values.get<int>("PassNum"),
                            values.get<bool>("Cancelled"), values.get<float>("PrintArea"),
                            values.get<float>("PrintedLength_m")});
        }
        benchmark::DoNotOptimize(maximum);
        benchmark::DoNotOptimize(jobs.data());
        if (jobs.size() != 1000) Fail(state, "the history did not load");
    }
}

/// The least that loading the history can cost: reading its file and parsing it, with nothing converted or kept.
void HistoryLoading_Parse(benchmark::State& state) {
    const std::string path = HistoryPath(1000);
    for (auto _ : state) {
        std::string bytes = ReadWhole(path);
        rapidxml::xml_document<> document;
        document.parse<rapidxml::parse_validate_closing_tags>(bytes.data());
        benchmark::DoNotOptimize(document.first_node());
        if (bytes.empty()) Fail(state, "the history could not be read");
    }
}

void HistoryRecording_Library(benchmark::State& state) {
    if (!LoadHistory(state, HistoryPath(1000), 1000)) return;
    for (auto _ : state) {
        if (!QV_PrintHistory_Record_Add("D:\\Jobs\\Customer_7\\Banner.prn", 8, false, 12.5f, 7.5f)) {
            Fail(state, "the job was not recorded");
        }
    }
    if (QV_PrintHistory_RecordCount_Get() != 1000) Fail(state, "the history does not hold 1,000 jobs");
}

/// Adds a number to the document and gives its text there.
template <class T>
const char* Text(rapidxml::xml_document<>& doc, T value) {
    std::array<char, 32> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size() - 1, value).ptr;
    *end = '\0';
    return doc.allocate_string(text.data(), end - text.data() + 1);
}

void HistoryRecording_Bare(benchmark::State& state) {
    std::deque<Job> jobs;
    for (int i = 0; i < 1000; ++i) jobs.push_back(JobNumber(i));
    const std::string path = BesideHistory("History_bare.xml");
    std::string bytes;
    for (auto _ : state) {
        jobs.pop_front();
        jobs.push_back(JobNumber(7));
        rapidxml::xml_document<> doc;
        const auto element = [&](rapidxml::xml_node<>* parent, const char* name, const char* value = nullptr) {
            rapidxml::xml_node<>* node = doc.allocate_node(rapidxml::node_element, name, value);
            parent->append_node(node);
            return node;
        };
// RapidXml's node leaves its last attribute unset until it has a first, and reads it only then; GCC, inlining the
// append, cannot follow that and takes the read for one of uninitialised memory.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
        const auto attribute = [&](rapidxml::xml_node<>* node, const char* name, const char* value) {
            node->append_attribute(doc.allocate_attribute(name, value));
        };
#pragma GCC diagnostic pop
        rapidxml::xml_node<>* root = element(&doc, "Config");
        attribute(root, "Version", "1");
        element(root, "MaxCount_of_PrintHistoryRecord", "1000");
        rapidxml::xml_node<>* array = element(root, "PrintHistoryRecord_Array");
        for (const Job& job : jobs) {
            rapidxml::xml_node<>* item = element(array, "SubItem");
            attribute(item, "PrintTime_Year", Text(doc, job.Year));
            attribute(item, "PrintTime_Month", Text(doc, job.Month));
            attribute(item, "PrintTime_Day", Text(doc, job.Day));
            attribute(item, "PrintTime_Hour", Text(doc, job.Hour));
            attribute(item, "PrintTime_Minute", Text(doc, job.Minute));
            attribute(item, "PrintTime_Second", Text(doc, job.Second));
            attribute(item, "JobFullPath", job.JobFullPath.c_str());
            attribute(item, "PassNum", Text(doc, job.PassNum));
            attribute(item, "Cancelled", job.Cancelled ? "true" : "false");
            attribute(item, "PrintArea", Text(doc, job.PrintArea));
            attribute(item, "PrintedLength_m", Text(doc, job.PrintedLength_m));
        }
        bytes.clear();
        rapidxml::print(std::back_inserter(bytes), doc);
        if (os::File_Replace(path, bytes)) Fail(state, "the replacement failed");
    }
}

/// Loads the history of `count` jobs and saves it again.
void HistoryRoundTrip(benchmark::State& state, int count) {
    const std::string path = HistoryPath(count);
    for (auto _ : state) {
        if (!LoadHistory(state, path, count)) break;
        if (!HistoryObject()->Serialize(path)) Fail(state, "the history was not saved");
    }
}

void HistoryRoundTrip_10000(benchmark::State& state) {
    HistoryRoundTrip(state, 10000);
}

void HistoryRoundTrip_1000(benchmark::State& state) {
    HistoryRoundTrip(state, 1000);
}

struct Pair {
    std::string Name;
    std::string Work, Against;
    void (*WorkFunction)(benchmark::State&);
    void (*AgainstFunction)(benchmark::State&);
    std::string Reach;
    double Most;  ///< The largest ratio that meets the reach.
};

/// Pairs of one name share their work: it is measured once.
const std::vector<Pair>& Pairs() {
    static const std::vector<Pair> pairs = {
        {"loading the sample printer", "library", "bare", Loading_Library, Loading_Bare, "at most 3", 3},
        {"loading 1,000 jobs", "library", "bare", HistoryLoading_Library, HistoryLoading_Bare,
         "at most 0.125 (8 times faster)", 0.125},
        {"loading 1,000 jobs", "library", "parse", HistoryLoading_Library, HistoryLoading_Parse, "at most 3", 3},
        {"a scalar setter", "library", "bare", ScalarSetter_Library, ScalarSetter_Bare, "at most 1.2", 1.2},
        {"recording a job at 1,000", "library", "bare", HistoryRecording_Library, HistoryRecording_Bare, "at most 1.5",
         1.5},
        {"loading and saving jobs", "10,000", "1,000", HistoryRoundTrip_10000, HistoryRoundTrip_1000, "at most 12", 12},
    };
    return pairs;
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

    void PrintRatios() const {
        std::cout << "\nmedian real times, work / against:\n";
        for (const Pair& pair : Pairs()) {
            const auto work = m_Times.find(pair.Name + "/" + pair.Work);
            const auto against = m_Times.find(pair.Name + "/" + pair.Against);
            std::cout << "  " << pair.Name << ", " << pair.Work << " / " << pair.Against << ": ";
            if (work == m_Times.end() || against == m_Times.end() || against->second <= 0) {
                std::cout << "not measured\n";
                continue;
            }
            const double ratio = work->second / against->second;
            std::ostringstream text;
            text.precision(3);
            text << ratio;
            std::cout << text.str() << "; reach " << pair.Reach << ": " << (ratio <= pair.Most ? "met" : "short")
                      << "\n";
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
    for (const int count : {1000, 10000}) {
        if (os::File_Replace(HistoryPath(count), History(count))) {
            std::cerr << "Cannot write " << HistoryPath(count) << ".\n";
            return 1;
        }
    }
    std::set<std::string> registered;
    const auto add = [&](const std::string& name, void (*function)(benchmark::State&)) {
        if (registered.insert(name).second) benchmark::RegisterBenchmark(name.c_str(), function)->UseRealTime();
    };
    for (const Pair& pair : Pairs()) {
        add(pair.Name + "/" + pair.Work, pair.WorkFunction);
        add(pair.Name + "/" + pair.Against, pair.AgainstFunction);
    }

    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return g_Failed ? 1 : 0;
}
