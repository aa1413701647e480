/*
 * Holds one text per language and moves the set to and from XML. String_Set admits real languages
 * only, and Deserialize stores through it, so a file meets the same check as a caller. Serialize
 * writes a child element for each text, with its language as an attribute.
 */
#include "ombrix/stringresourcenode.h"

#include <utility>

#include "tamrapidxml/xmlnodes.h"

namespace {

constexpr const char* kText = "Text";
constexpr const char* kLanguage = "Language";

}  // namespace

CStringResourceNode::CStringResourceNode() = default;
CStringResourceNode::CStringResourceNode(const CStringResourceNode& other) = default;
CStringResourceNode::CStringResourceNode(CStringResourceNode&& other) noexcept = default;
CStringResourceNode& CStringResourceNode::operator=(const CStringResourceNode& other) = default;
CStringResourceNode& CStringResourceNode::operator=(CStringResourceNode&& other) noexcept = default;
CStringResourceNode::~CStringResourceNode() = default;

const std::string& CStringResourceNode::String_Get(ELanguageType language) const {
    // Static, because the returned reference must outlive the call when the language has no text.
    static const std::string kNone;
    const auto found = m_Texts.find(language);
    return found != m_Texts.end() ? found->second : kNone;
}

bool CStringResourceNode::String_Set(std::string text, ELanguageType language) {
    if (!IsLanguage(language)) return false;
    m_Texts[language] = std::move(text);
    return true;
}

bool CStringResourceNode::Serialize(tam::XmlDocument& doc, tam::XmlNode* parent, std::string tag) const {
    if (parent == nullptr || tag.empty()) return false;
    tam::XmlNode* element = tam::AddElement(doc, parent, tag);
    for (const auto& [language, text] : m_Texts) {
        tam::AddAttribute(doc, tam::AddElement(doc, element, kText, text), kLanguage,
                          CEnumHelper::Enum2String_Eng(language));
    }
    return true;
}

bool CStringResourceNode::Deserialize(tam::XmlNode* element) {
    if (element == nullptr) return false;
    // Comes after the null check, so a null element keeps the old texts, while any other replaces
    // them.
    m_Texts.clear();
    for (const tam::XmlNode* child : tam::Elements(element)) {
        const auto* language = child->first_attribute(kLanguage);
        if (tam::Name(child) != kText || language == nullptr) continue;
        // An unknown language text converts to None, which String_Set refuses, so that child is
        // dropped. Of two children with the same language the later wins.
        String_Set(std::string(tam::Text(child)),
                   CEnumHelper::String2Enum<ELanguageType>(std::string(tam::Text(language))));
    }
    return true;
}

const char* CStringResourceNode::Serialize_Tag_Get() {
    return "StringResource";
}
