/*
 * Puts files where the library will look for them and reads back what it wrote. The serializer
 * helpers ask the serializer for its path on each call, so they follow it when start-up changes
 * its folder. Relative paths count from the working directory, so the sample has to be installed
 * there before the library starts on it.
 */
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "quorvel/quorvel.h"
#include "support/logcapture.h"

namespace test {
namespace {

const char* const kSampleFolder = "AssemblyData/Variable/00A4/Roll160";

}  // namespace

fs::path PathOf(std::string_view utf8) {
    // Goes through char8_t because a path built from plain char is read in the native narrow
    // encoding, which on Windows need not be UTF-8.
    return std::u8string(utf8.begin(), utf8.end());
}

std::string TextOf(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings a write error out here, where it can fail the test; the stream's destructor
    // would swallow it.
    ASSERT_TRUE(file << bytes << std::flush) << path;
}

void WriteXml(const fs::path& path, std::string_view body) {
    WriteFile(path, "<Config>" + std::string(body) + "</Config>");
}

std::string ReadXml(const fs::path& path) {
    std::istringstream lines(ReadFile(path));
    std::string text;
    // std::ws drops the indentation and blank lines before each line, but spaces at the end of a
    // line stay.
    for (std::string line; std::getline(lines >> std::ws, line);) text += line;
    // Looking for the bracket from the root's own tag onwards passes over an XML declaration and
    // the root's attributes.
    const std::size_t begin = text.find('>', text.find("<Config")) + 1;
    const std::size_t end = text.rfind("</Config>");
    return end == std::string::npos ? "" : text.substr(begin, end - begin);
}

std::vector<std::string> ListFolder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(TextOf(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

fs::path FileOf(CSerialize_Base& serializer) {
    return PathOf(serializer.XmlFilePath_Get());
}

bool Load(CSerialize_Base& serializer, std::string_view body) {
    WriteXml(FileOf(serializer), body);
    return serializer.Deserialize();
}

void BlockSaves(CSerialize_Base& serializer) {
    if (!fs::exists(FileOf(serializer))) WriteXml(FileOf(serializer), "");
    fs::permissions(FileOf(serializer), fs::perms::owner_read);
}

void AllowSaves(CSerialize_Base& serializer) {
    // Adds one bit to what BlockSaves left, so 0400 becomes 0600, not the mode from before.
    fs::permissions(FileOf(serializer), fs::perms::owner_write, fs::perm_options::add);
}

void InstallSamplePrinter() {
    // Entry by entry: MinGW's fs::copy takes two folders of one drive for the same one (Windows has no inode numbers to
    // tell them apart), and refuses to copy the sample into the working directory.
    const fs::path sample = PathOf(QUORVEL_SAMPLE_PRINTER);
    // The iterator gives a folder before its contents, so each copy finds its parent there.
    // copy_file throws if the target exists, so this runs once per folder.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sample)) {
        const fs::path copy = entry.path().lexically_relative(sample);
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else {
            fs::copy_file(entry.path(), copy);
        }
    }
}

fs::path SampleFile(std::string_view name) {
    return fs::current_path() / kSampleFolder / PathOf(name);
}

bool StartSamplePrinter() {
    if (!fs::exists(kSampleFolder)) InstallSamplePrinter();
    return QV_Initialize(kSampleHeadBoard);
}

void ExpectReproducesSample(CSerialize_Base&& serializer) {
    if (QV_HeadBoardType_Get() != kSampleHeadBoard) {
        ASSERT_TRUE(StartSamplePrinter());
    }
    SCOPED_TRACE(serializer.XmlFilePath_Get());
    const std::string sample = ReadFile(FileOf(serializer));
    LogCapture log;
    ASSERT_TRUE(serializer.Deserialize());
    // With the old file gone, the comparison below can only pass on what Serialize has written.
    fs::remove(FileOf(serializer));
    ASSERT_TRUE(serializer.Serialize());
    EXPECT_EQ(ReadFile(FileOf(serializer)), sample);
    for (const Record& record : log.TakeRecords()) EXPECT_EQ(record.severity, 1) << record.message;
}

}  // namespace test
