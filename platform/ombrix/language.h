// The user-interface language of the process.
#pragma once

#include <atomic>
#include <cstdint>

#include "os/export.h"
#include "tamcommon/enumhelper.h"

enum class ELanguageType : std::int32_t {
    None,
    English,
    Chinese,
    French,
    German,
    Italian,
    Japanese,
    Portuguese,
    Spanish
};
template <>
inline constexpr auto kEnumTexts<ELanguageType> = EnumTexts("None", "English", "Chinese", "French", "German", "Italian",
                                                            "Japanese", "Portuguese", "Spanish");

/// The properties that all modules share. They live in memory only, and any thread may use them.
class PLATFORM_API CSerialize_NoneImportProperty {
public:
    /// English until the host sets another.
    ELanguageType LanguageType_Get();
    /// False, with nothing changed, for None or a value that is no language.
    bool LanguageType_Set(ELanguageType language);

private:
    std::atomic<ELanguageType> m_LanguageType = ELanguageType::English;
};

/// Whether the value names a language.
constexpr bool IsLanguage(ELanguageType value) {
    return value != ELanguageType::None && CEnumHelper::IsInTable(value);
}

extern "C" {

/// Never null.
PLATFORM_API CSerialize_NoneImportProperty* OX_NoneImportProperty();
PLATFORM_API ELanguageType OX_NoneImportProperty_LanguageType_Get();
}
