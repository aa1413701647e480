// Handing lists and texts to a caller's buffer.
//
// A null buffer sets the count and succeeds. A count of at least the number of elements gets them, is set, and
// succeeds. A smaller count gets nothing and fails. A text gets no terminating zero. Nothing here logs: a getter that
// does wraps the call in QV_CHECK or QV_CHECK_BUFFER.
#pragma once

#include <cstddef>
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

/// The `n` elements at `source`, which may overlap the buffer.
template <class T>
bool Elements_CopyOut(const T* source, int n, T* buffer, int& count, IfTooSmall rule = IfTooSmall::SetCount) {
    static_assert(std::is_trivially_copyable_v<T>);
    const bool fits = buffer == nullptr || count >= n;
    if (fits && buffer != nullptr && n > 0) std::memmove(buffer, source, sizeof(T) * static_cast<std::size_t>(n));
    if (fits || rule == IfTooSmall::SetCount) count = n;
    return fits;
}

/// The lists of integers.
inline bool ElementBuffer_CopyOut(const int* source, int n, int* buffer, int& count) {
    return Elements_CopyOut(source, n, buffer, count);
}

/// The wide texts.
inline bool WideBuffer_CopyOut(const wchar_t* source, int n, wchar_t* buffer, int& length) {
    return Elements_CopyOut(source, n, buffer, length);
}

/// `source` is any contiguous range: a vector, a string, an SBufferData. The buffer may lie within it.
template <class Source, class T>
bool CopyOut(const Source& source, T* buffer, int& count, IfTooSmall rule = IfTooSmall::SetCount) {
    const std::span<const T> elements(source);
    const int n = static_cast<int>(elements.size());
    if constexpr (std::is_same_v<T, int>) {
        if (rule == IfTooSmall::SetCount) return ElementBuffer_CopyOut(elements.data(), n, buffer, count);
    } else if constexpr (std::is_same_v<T, wchar_t>) {
        if (rule == IfTooSmall::SetCount) return WideBuffer_CopyOut(elements.data(), n, buffer, count);
    }
    return Elements_CopyOut(elements.data(), n, buffer, count, rule);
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
