#pragma once

#include <map>
#include <string>

#include "ombrix/language.h"
#include "os/export.h"
#include "tamrapidxml/xmlfwd.h"

/// A display name: one UTF-8 text for each user-interface language.
///
///     <StringResource>
///       <Text Language="English">Strong cleaning</Text>
///     </StringResource>
class PLATFORM_API CStringResourceNode {
public:
    /// Without texts.
    CStringResourceNode();
    CStringResourceNode(const CStringResourceNode& other);
    CStringResourceNode(CStringResourceNode&& other) noexcept;
    CStringResourceNode& operator=(const CStringResourceNode& other);
    CStringResourceNode& operator=(CStringResourceNode&& other) noexcept;
    ~CStringResourceNode();

    /// Empty for a language without a text; no other language stands in. Valid until the node changes.
    const std::string& String_Get(ELanguageType language) const;
    /// False, with nothing changed, for a value that is no language.
    bool String_Set(std::string text, ELanguageType language);

    /// Appends the node as an element named `tag`. False for a null parent or an empty tag.
    bool Serialize(tam::XmlDocument& doc, tam::XmlNode* parent, std::string tag) const;
    /// Replaces all texts by those of the element; a text in an unknown language is logged and skipped. False for null.
    bool Deserialize(tam::XmlNode* element);
    static const char* Serialize_Tag_Get();

private:
    std::map<ELanguageType, std::string> m_Texts;
};
