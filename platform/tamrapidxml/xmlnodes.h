// Walking and building a RapidXml document.
#pragma once

#include <rapidxml/rapidxml.hpp>
#include <string>
#include <string_view>

#include "os/export.h"
#include "tamrapidxml/xmlfwd.h"

namespace tam {

/// The child elements of a node in document order, for a ranged loop. Texts and comments are passed over.
class Elements {
public:
    explicit Elements(const XmlNode* parent) : m_Node(FirstElement(parent->first_node())) {}

    Elements begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }
    bool operator==(std::nullptr_t) const { return m_Node == nullptr; }
    XmlNode* operator*() const { return m_Node; }
    void operator++() { m_Node = FirstElement(m_Node->next_sibling()); }

private:
    static XmlNode* FirstElement(XmlNode* node) {
        while (node != nullptr && node->type() != rapidxml::node_element) node = node->next_sibling();
        return node;
    }

    XmlNode* m_Node;
};

/// The name of an element or attribute.
inline std::string_view Name(const rapidxml::xml_base<char>* item) {
    return {item->name(), item->name_size()};
}

inline std::string_view Text(const rapidxml::xml_attribute<char>* attribute) {
    return {attribute->value(), attribute->value_size()};
}

/// All the text directly in an element, also where comments or CDATA sections divide it. Lives as long as the document.
PLATFORM_API std::string_view Text(const XmlNode* element);

/// Names and texts are copied into the document.
PLATFORM_API XmlNode* AddElement(XmlDocument& doc, XmlNode* parent, std::string_view name, std::string_view text = {});
PLATFORM_API void AddAttribute(XmlDocument& doc, XmlNode* element, std::string_view name, std::string_view text);

/// The file for a root element: UTF-8, declared and indented, each text escaped so that it reads back unchanged.
/// Throws std::invalid_argument for an element or attribute without a name, which could not be read again.
PLATFORM_API std::string Print(const XmlNode* root);

}  // namespace tam
