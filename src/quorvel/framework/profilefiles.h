// The files of the configuration profiles: names that must stay within their folders, found without regard to case.
#pragma once

#include <boost/filesystem/path.hpp>
#include <boost/system/error_code.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvel/support/log.h"

namespace quorvel {

/// Whether a name given relative to a folder stays within it: not absolute, with no root or drive, and no "..".
bool StaysInside(std::string_view relative);

/// Whether two names below one folder mean the same folder or file: "." parts and letter case do not count.
bool IsSameRelative(std::string_view first, std::string_view second);

/// Whether the name means the folder itself ("", ".", "./.").
bool IsFolderItself(std::string_view relative);

/// The file that `relative` names below `folder`, each part matched without regard to letter case where no part of
/// that exact name is there. Nothing when there is no such file; an error when a folder cannot be read.
std::optional<boost::filesystem::path> FindCaseBlind(const boost::filesystem::path& folder, std::string_view relative,
                                                     boost::system::error_code& error);

/// Copies each listed file that `from` holds into `to`, over the file there that has its name in any case, durably
/// and whole, as a save writes. Folders that a listed name passes through are made below `to`, which must exist. A
/// name that `from` lacks is passed over. A copy that fails is logged with its paths in the caller's name; the others
/// are still made, and the result is false.
bool CopyListed(const std::vector<std::string>& names, const boost::filesystem::path& from,
                const boost::filesystem::path& to, const Site& site);

}  // namespace quorvel
