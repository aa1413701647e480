/*
 * Checks, compares and resolves relative names from configuration profiles, and copies lists of
 * such files between folders. PartsOf underlies all of it: it cuts a name into parts, so that both
 * separators, doubled separators and "." parts make no difference. FindCaseBlind goes down from a
 * folder one part at a time through FindPart, and CopyListed uses it on both the source and the
 * target side. CopyListed does not call StaysInside itself, so callers have to check names before
 * they pass them on.
 */
#include "quorvel/framework/profilefiles.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>
#include <locale>

#include "os/file.h"
#include "quorvel/support/log.h"
#include "quorvel/support/paths.h"

namespace quorvel {
namespace {

namespace fs = boost::filesystem;

/// The parts of a relative name, split at either separator, without empty and "." parts.
std::vector<std::string_view> PartsOf(std::string_view relative) {
    // The views point into the caller's text, which must outlive them. "a//.\b" gives "a" and "b".
    std::vector<std::string_view> parts;
    while (!relative.empty()) {
        const std::size_t end = std::min(relative.find_first_of("/\\"), relative.size());
        const std::string_view part = relative.substr(0, end);
        if (!part.empty() && part != ".") parts.push_back(part);
        // The last part has no separator after it: for "ab" end is 2, and end + 1 would go past
        // the size of 2.
        relative.remove_prefix(std::min(end + 1, relative.size()));
    }
    return parts;
}

bool IsCaseBlindEqual(std::string_view first, std::string_view second) {
    // The classic locale keeps the comparison independent of the global locale.
    return boost::algorithm::iequals(first, second, std::locale::classic());
}

// A file standing where a folder was expected also counts as absent, not as an error.
bool IsAbsent(const boost::system::error_code& error) {
    return error == boost::system::errc::no_such_file_or_directory || error == boost::system::errc::not_a_directory;
}

/// The entry of `folder` named `part` in any case.
std::optional<fs::path> FindPart(const fs::path& folder, std::string_view part, boost::system::error_code& error) {
    // The exact name is tried first, so where "A.xml" and "a.xml" both exist the one asked for
    // wins. symlink_status does not follow links, so a link whose target is gone is still found.
    const fs::path exact = folder / ToPath(part);
    const fs::file_status status = fs::symlink_status(exact, error);
    if (error && !IsAbsent(error)) return std::nullopt;
    error.clear();
    if (fs::exists(status)) return exact;

    fs::directory_iterator entry(folder, error);
    // If several entries differ only in case, the first in directory order is taken, and that
    // order is not fixed.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        if (IsCaseBlindEqual(ToText(entry->path().filename()), part)) return entry->path();
    }
    if (IsAbsent(error)) error.clear();
    return std::nullopt;
}

}  // namespace

bool StaysInside(std::string_view relative) {
    // A colon could name a drive, as in "C:x", and a NUL would cut the name short in C calls. The
    // length 2 is needed because the view would otherwise end at the NUL.
    if (relative.find_first_of(std::string_view(":\0", 2)) != std::string_view::npos) return false;
    if (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) return false;
    for (const std::string_view part : PartsOf(relative)) {
        // Refused even where it would cancel out, as in "a/../b".
        if (part == "..") return false;
    }
    return true;
}

bool IsSameRelative(std::string_view first, std::string_view second) {
    const std::vector<std::string_view> firstParts = PartsOf(first);
    const std::vector<std::string_view> secondParts = PartsOf(second);
    // The four-iterator form also compares lengths, so "a" is not equal to "a/b", while "a/./B"
    // equals "A\b".
    return std::equal(firstParts.begin(), firstParts.end(), secondParts.begin(), secondParts.end(), IsCaseBlindEqual);
}

bool IsFolderItself(std::string_view relative) {
    return PartsOf(relative).empty();
}

std::optional<fs::path> FindCaseBlind(const fs::path& folder, std::string_view relative,
                                      boost::system::error_code& error) {
    fs::path found = folder;
    for (const std::string_view part : PartsOf(relative)) {
        std::optional<fs::path> next = FindPart(found, part, error);
        if (!next) return std::nullopt;
        // The next part is looked up below the entry as it is spelled on disk. A name without
        // parts yields the folder itself.
        found = std::move(*next);
    }
    return found;
}

bool CopyListed(const std::vector<std::string>& names, const fs::path& from, const fs::path& to, const Site& site) {
    bool copied = true;
    for (const std::string& name : names) {
        if (IsFolderItself(name)) continue;
        boost::system::error_code error;
        const std::optional<fs::path> source = FindCaseBlind(from, name, error);
        if (error) {
            tolvane::Log(site, tolvane::Severity::Error, "can not examine ", ToText(from), " for ", name, " : ",
                         error.message());
            copied = false;
            continue;
        }
        // A missing source, or one that is not a regular file, is skipped without making the
        // result false.
        if (!source || !fs::is_regular_file(*source, error)) continue;

        std::optional<fs::path> target = FindCaseBlind(to, name, error);
        if (!target && !error) {
            // With no match in the target folder, the path is built in the spelling of the list,
            // and its parent folders are made first.
            target = to;
            for (const std::string_view part : PartsOf(name)) *target /= ToPath(part);
            fs::create_directories(target->parent_path(), error);
        }
        // An error from looking up the target or making its folders takes the place of the copy,
        // so both kinds reach the same log line.
        const std::error_code failed = error ? std::error_code(error) : os::File_Copy(ToText(*source), ToText(*target));
        if (failed) {
            tolvane::Log(site, tolvane::Severity::Error, "can not copy ", ToText(*source), " to ",
                         target ? ToText(*target) : ToText(to), " : ", failed.message());
            copied = false;
        }
    }
    return copied;
}

}  // namespace quorvel
