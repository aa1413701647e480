#include "tamrapidxml/xmlnodes.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tam {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kIndent = 2;

char* CopyInto(XmlDocument& doc, std::string_view text) {
    char* copy = doc.allocate_string(nullptr, text.size() + 1);
    *std::copy(text.begin(), text.end(), copy) = '\0';
    return copy;
}

/// For each byte, whether it must be written as a reference.
using Escapes = std::array<bool, 256>;

constexpr Escapes Escaping(std::string_view characters) {
    Escapes escapes{};
    for (const char character : characters) escapes[static_cast<unsigned char>(character)] = true;
    return escapes;
}

// Parsers turn a carriage return into a line feed, and white space in an attribute into blanks. RapidXml drops a
// text that is all white space.
constexpr Escapes kInText = Escaping("&<>\r\0"sv);
constexpr Escapes kInAttribute = Escaping("&<>\"\t\n\r\0"sv);
constexpr Escapes kInBlankText = Escaping(" \t\n\r");

void PrintReference(std::string& out, char character) {
    switch (character) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.append("&#").append(std::to_string(int{character})).push_back(';');
    }
}

void PrintEscaped(std::string& out, std::string_view text, const Escapes& escapes) {
    std::size_t printed = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!escapes[static_cast<unsigned char>(text[i])]) continue;
        out += text.substr(printed, i - printed);
        PrintReference(out, text[i]);
        printed = i + 1;
    }
    out += text.substr(printed);
}

void PrintName(std::string& out, const rapidxml::xml_base<char>* item) {
    if (item->name_size() == 0) throw std::invalid_argument("an element or attribute has no name");
    out += Name(item);
}

// Recursive, once for each level: a document read from a file is no deeper than the parser allows, and one that a
// serializer builds is as deep as its tables.
void PrintElement(std::string& out, const XmlNode* element, std::size_t indent) {  // NOLINT(misc-no-recursion)
    out.append(indent, ' ').push_back('<');
    PrintName(out, element);
    for (const auto* attribute = element->first_attribute(); attribute; attribute = attribute->next_attribute()) {
        out += ' ';
        PrintName(out, attribute);
        out += "=\"";
        PrintEscaped(out, Text(attribute), kInAttribute);
        out += '"';
    }

    if (const Elements children(element); children != nullptr) {
        out += ">\n";
        for (const XmlNode* child : children) PrintElement(out, child, indent + kIndent);
        out.append(indent, ' ');
    } else if (const std::string_view text = Text(element); !text.empty()) {
        out += '>';
        PrintEscaped(out, text, text.find_first_not_of(" \t\n\r") == std::string_view::npos ? kInBlankText : kInText);
    } else {
        out += "/>\n";
        return;
    }
    out.append("</").append(Name(element)).append(">\n");
}

bool IsText(const XmlNode* node) {
    return node->type() == rapidxml::node_data || node->type() == rapidxml::node_cdata;
}

}  // namespace

std::string_view Text(const XmlNode* element) {
    const XmlNode* first = element->first_node();
    if (first == nullptr) return {element->value(), element->value_size()};
    if (IsText(first) && first->next_sibling() == nullptr) return {first->value(), first->value_size()};

    std::string text;
    for (const XmlNode* child = first; child != nullptr; child = child->next_sibling()) {
        if (IsText(child)) text.append(child->value(), child->value_size());
    }
    XmlDocument* doc = element->document();
    if (text.empty() || doc == nullptr) return {element->value(), element->value_size()};
    return {CopyInto(*doc, text), text.size()};
}

XmlNode* AddElement(XmlDocument& doc, XmlNode* parent, std::string_view name, std::string_view text) {
    XmlNode* element = doc.allocate_node(rapidxml::node_element);
    element->name(CopyInto(doc, name), name.size());
    if (!text.empty()) element->value(CopyInto(doc, text), text.size());
    parent->append_node(element);
    return element;
}

void AddAttribute(XmlDocument& doc, XmlNode* element, std::string_view name, std::string_view text) {
    rapidxml::xml_attribute<char>* attribute = doc.allocate_attribute();
    attribute->name(CopyInto(doc, name), name.size());
    attribute->value(CopyInto(doc, text), text.size());
    element->append_attribute(attribute);
}

std::string Print(const XmlNode* root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    PrintElement(out, root, 0);
    return out;
}

}  // namespace tam
