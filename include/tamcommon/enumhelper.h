#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "os/export.h"
#include "tolvane/log.h"

/// The texts of an enumeration, indexed by value. Each enumeration that a file holds specializes it:
///
///     template <> inline constexpr auto kEnumTexts<EFeatherMode> = EnumTexts("None", "Nozzle");
template <class E>
inline constexpr auto kEnumTexts = nullptr;

template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> EnumTexts(Texts... texts) {
    return {texts...};
}

/// Turns the values of an enumeration into their texts and back. Texts are compared exactly.
class PLATFORM_API CEnumHelper {
public:
    /// Whether the value has a text.
    template <class E>
    static constexpr bool IsInTable(E value) {
        return static_cast<std::uint32_t>(value) < kEnumTexts<E>.size();
    }

    /// A value outside the table logs "failure" and gives an empty text.
    template <class E>
    static std::string Enum2String_Eng(E value) {
        std::string_view text;
        if (Index2String(kEnumTexts<E>, static_cast<std::uint32_t>(value), text)) return std::string(text);
        tolvane::Push(TOLVANE_HERE, tolvane::Severity::Error, "failure");
        return {};
    }

    /// A text outside the table is logged and gives value 0.
    template <class E>
    static E String2Enum(const std::string& text) {
        const int index = String2Index(kEnumTexts<E>, text);
        if (index >= 0) return static_cast<E>(index);
        tolvane::Log(TOLVANE_HERE, tolvane::Severity::Error, "can not match the enum string : ", text);
        return static_cast<E>(0);
    }

    /// A null pointer gives -1, without a record.
    template <class E>
    static E String2Enum(const char* text) {
        return text == nullptr ? static_cast<E>(-1) : String2Enum<E>(std::string(text));
    }

private:
    // The look-ups, which leave the records to the functions above.
    static bool Index2String(std::span<const std::string_view> table, std::uint32_t index, std::string_view& text);
    /// -1 for a text outside the table.
    static int String2Index(std::span<const std::string_view> table, std::string_view text);
};
