// Handing lists and texts to a caller's buffer.
//
// A null buffer sets the count and succeeds. A count of at least the number of elements gets them, is set, and
// succeeds. A smaller count gets nothing and fails. A text gets no terminating zero. Nothing here logs: a getter that
// does wraps the call in QV_CHECK or QV_CHECK_BUFFER.
#pragma once

#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "tamcommon/stringutils.h"

namespace quorvel {

/// What becomes of the caller's count when the buffer is too small.
enum class IfTooSmall { SetCount, KeepCount };

/// `source` is any contiguous range: a vector, a string, an SBufferData. The buffer may lie within it.
template <class Source, class T>
bool CopyOut(const Source& source, T* buffer, int& count, IfTooSmall rule = IfTooSmall::SetCount) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::span<const T> elements(source);
    const int needed = static_cast<int>(elements.size());
    const bool fits = buffer == nullptr || count >= needed;
    if (fits && buffer != nullptr && needed > 0) std::memmove(buffer, elements.data(), elements.size_bytes());
    if (fits || rule == IfTooSmall::SetCount) count = needed;
    return fits;
}

/// The rule of the lists of what is on offer: an empty one sets the count to 0 and succeeds whatever the buffer and
/// count; any other goes by CopyOut, the count always set.
template <class Source, class T>
bool SupportList_CopyOut(const Source& list, T* buffer, int& count) {
    if (std::empty(list)) {
        count = 0;
        return true;
    }
    return CopyOut(list, buffer, count);
}

/// Nothing for a text that is not UTF-8.
inline std::optional<std::wstring> ToWide(const std::string& text) {
    std::wstring wide;
    if (!StringUtils::AStr2WStr(text, wide)) return std::nullopt;
    return wide;
}

/// Nothing for a null pointer or a text that is not Unicode.
inline std::optional<std::string> ToNarrow(const wchar_t* wide) {
    std::string text;
    if (wide == nullptr || !StringUtils::wstring_2_string(wide, text)) return std::nullopt;
    return text;
}

/// Hands out a narrow text as wide text. Also fails, with the length unchanged, when the text is not UTF-8.
inline bool CopyOutWide(const std::string& text, wchar_t* buffer, int& length, IfTooSmall rule = IfTooSmall::SetCount) {
    const std::optional<std::wstring> wide = ToWide(text);
    return wide && CopyOut(*wide, buffer, length, rule);
}

}  // namespace quorvel
