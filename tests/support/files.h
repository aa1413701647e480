// Files in the test's own scratch folder, which is the working directory and starts empty.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "quorvel/framework/serialize_base.h"

namespace test {

namespace fs = std::filesystem;

inline constexpr unsigned short kSampleHeadBoard = 0x00A4;

/// Between the library's UTF-8 paths and the standard library's.
fs::path PathOf(std::string_view utf8);
std::string TextOf(const fs::path& path);

/// Empty if there is no such file.
std::string ReadFile(const fs::path& path);
/// Creates the folders too.
void WriteFile(const fs::path& path, std::string_view bytes);
/// Writes `body` within a root element.
void WriteXml(const fs::path& path, std::string_view body);
/// What lies within the root element, without the line ends and indentation between tags.
std::string ReadXml(const fs::path& path);
/// The names in a folder, sorted.
std::vector<std::string> ListFolder(const fs::path& folder);

/// Where the serializer loads from and saves to at this moment: before start-up, in the folder of head-board 0000.
fs::path FileOf(CSerialize_Base& serializer);
/// Writes `body` as the serializer's file and loads it.
[[nodiscard]] bool Load(CSerialize_Base& serializer, std::string_view body);
/// Makes every save of the serializer fail, also for root, by write-protecting its file, which is created if need be.
void BlockSaves(CSerialize_Base& serializer);
void AllowSaves(CSerialize_Base& serializer);

/// Copies examples/printer here.
void InstallSamplePrinter();
/// A file in the sub-type folder of that copy.
fs::path SampleFile(std::string_view name);
/// Installs the sample printer unless the test has done so, and starts the library on it.
[[nodiscard]] bool StartSamplePrinter();

/// Starts the sample printer, and expects a new serializer to load its file without a complaint and to write it again
/// byte for byte. That holds the reader and the writer to the names, order and forms of the sample.
void ExpectReproducesSample(CSerialize_Base&& serializer);

}  // namespace test
