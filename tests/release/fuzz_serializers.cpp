// A libFuzzer target over every exported serializer. The first byte of an input picks the serializer, the rest is its
// file. Whatever loads and then saves must load again and save the same bytes. scripts/fuzz runs it in a scratch
// folder, which is the only place it writes to. The files that it loads and saves lie in QUORVEL_FUZZ_FILES, outside
// the start directory, so that what a load may tidy up there (old previews) cannot touch them.
//
// With QUORVEL_FUZZ_SEEDS=FOLDER and a sample printer's folder as its argument, it writes instead one seed for each
// serializer whose file the printer has, and ends.
#include <boost/log/sinks/basic_sink_backend.hpp>
#include <boost/log/sinks/unlocked_frontend.hpp>
#include <boost/make_shared.hpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "exported_classes.h"
#include "quorvel/quorvel.h"
#include "tolvane/customboostlog.h"

namespace {

namespace fs = std::filesystem;

template <class T>
constexpr bool kIsSerializer =
    std::is_base_of_v<CRapidXmlSerialize_Base, T>&& std::is_default_constructible_v<T> && !std::is_abstract_v<T>;

using Make = std::unique_ptr<CRapidXmlSerialize_Base> (*)();

template <class T>
void Add(std::vector<Make>& table) {
    if constexpr (kIsSerializer<T>) {
        table.push_back([]() -> std::unique_ptr<CRapidXmlSerialize_Base> { return std::make_unique<T>(); });
    }
}

template <class... T>
std::vector<Make> TableOf(TypeList<T...>) {
    std::vector<Make> table;
    (Add<T>(table), ...);
    return table;
}

/// Takes the place of standard error and keeps nothing: records of files that do not load would only slow the search.
class Discard : public boost::log::sinks::basic_sink_backend<boost::log::sinks::concurrent_feeding> {
public:
    void consume(const boost::log::record_view&) {}
};

const std::vector<Make> kSerializers = TableOf(ExportedClasses{});
std::string gInput;
std::string gSaved;
std::string gAgain;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::uint8_t* bytes, std::size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    if (!file.flush()) std::abort();
}

/// Writes, for each serializer, its file found below `printer` behind the byte that picks it.
int WriteSeeds(const fs::path& seeds, const fs::path& printer) {
    fs::create_directories(seeds);
    int written = 0;
    for (std::size_t index = 0; index < kSerializers.size(); ++index) {
        const std::string name = fs::path(kSerializers[index]()->XmlFilePath_Get()).filename().string();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(printer)) {
            if (!entry.is_regular_file() || entry.path().filename() != name) continue;
            const std::string bytes = static_cast<char>(index) + Read(entry.path());
            const std::string seed = std::to_string(index) + "-" + entry.path().filename().string();
            Write(seeds / seed, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++written;
        }
    }
    std::printf("%d seeds for %zu serializers\n", written, kSerializers.size());
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (const char* seeds = std::getenv("QUORVEL_FUZZ_SEEDS")) {
        if (*argc < 2) std::abort();
        std::exit(WriteSeeds(seeds, (*argv)[*argc - 1]));
    }
    const char* files = std::getenv("QUORVEL_FUZZ_FILES");
    if (files == nullptr) std::abort();
    fs::create_directories(files);
    gInput = (fs::path(files) / "input.xml").string();
    gSaved = (fs::path(files) / "saved.xml").string();
    gAgain = (fs::path(files) / "again.xml").string();
    const auto sink = boost::make_shared<boost::log::sinks::unlocked_sink<Discard>>();
    sink->set_filter([](const boost::log::attribute_value_set&) { return false; });
    CCustomBoostLog::Sink_Attach(sink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || data[0] >= kSerializers.size()) return -1;
    const Make make = kSerializers[data[0]];
    Write(gInput, data + 1, size - 1);

    const std::unique_ptr<CRapidXmlSerialize_Base> loaded = make();
    if (!loaded->Deserialize(gInput) || !loaded->Serialize(gSaved)) return 0;
    const std::unique_ptr<CRapidXmlSerialize_Base> reloaded = make();
    if (!reloaded->Deserialize(gSaved)) {
        std::fprintf(stderr, "a saved file does not load again\n");
        std::abort();
    }
    if (!reloaded->Serialize(gAgain) || Read(gAgain) != Read(gSaved)) {
        std::fprintf(stderr, "a saved file does not save the same bytes again\n");
        std::abort();
    }
    return 0;
}
