/*
 * Keeps the user-interface language in one shared object, which the flat functions reach.
 */
#include "ombrix/language.h"

ELanguageType CSerialize_NoneImportProperty::LanguageType_Get() {
    return m_LanguageType;
}

bool CSerialize_NoneImportProperty::LanguageType_Set(ELanguageType language) {
    if (!IsLanguage(language)) return false;
    m_LanguageType = language;
    return true;
}

CSerialize_NoneImportProperty* OX_NoneImportProperty() {
    // Built once, on the first call, even if several threads make it together.
    static CSerialize_NoneImportProperty properties;
    return &properties;
}

ELanguageType OX_NoneImportProperty_LanguageType_Get() {
    return OX_NoneImportProperty()->LanguageType_Get();
}
