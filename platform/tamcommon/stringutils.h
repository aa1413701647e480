#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "os/export.h"

/// Narrow text is UTF-8; wide text is UTF-16 or UTF-32, by the size of wchar_t.
class PLATFORM_API StringUtils {
public:
    /// Appends to `out` the pieces of `text` between any of the characters of `separator`. An empty text has no
    /// pieces. False when no separator is given.
    static bool Split_CharSeparator(const std::string& text, std::string separator, std::vector<std::string>& out,
                                    bool trim, bool keepEmpty);

    /// Without the white space of the classic locale at either end.
    static std::string_view Trim(std::string_view text);

    /// False, with the output left empty, when the input is not well-formed Unicode.
    static bool AStr2WStr(const std::string& text, std::wstring& wide);
    static bool wstring_2_string(const std::wstring& wide, std::string& text);
};
