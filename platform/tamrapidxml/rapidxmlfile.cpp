#include "tamrapidxml/rapidxmlfile.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "os/file.h"
#include "tamrapidxml/xmlnodes.h"

namespace {

// RapidXml recurses once for each level of nesting, so the depth is measured before it sees a file. The scan must
// divide the text into markup exactly as RapidXml does, or an end tag hidden in a comment or an attribute would
// deceive it. Where RapidXml would stop with an error, it may do anything. Each function takes a position in a
// zero-terminated text and gives one no earlier, at most that of the first zero.

constexpr int kMaxDepth = 100;

bool StartsWith(const char* text, std::string_view prefix) {
    return std::strncmp(text, prefix.data(), prefix.size()) == 0;
}

bool IsSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

const char* Behind(const char* text, const char* end) {
    const char* found = std::strstr(text, end);
    return found != nullptr ? found + std::strlen(end) : text + std::strlen(text);
}

const char* Behind(const char* text, char end) {
    while (*text != '\0' && *text++ != end) {
    }
    return text;
}

const char* BehindDoctype(const char* text) {
    for (std::size_t brackets = 0; *text != '\0'; ++text) {
        if (*text == '>' && brackets == 0) return text + 1;
        if (*text == '[') ++brackets;
        if (*text == ']' && brackets > 0) --brackets;
    }
    return text;
}

/// 1 for the characters at which the reading of a start tag stops: its end, the "=" of an attribute, the end of the
/// text; 0 for the others.
constexpr std::array<unsigned char, 256> kStopsStartTag = [] {
    std::array<unsigned char, 256> stops{};
    stops['\0'] = stops['>'] = stops['='] = 1;
    return stops;
}();

/// A number rather than a bool, so that the answers for several characters can be joined by |.
unsigned StopsStartTag(char character) {
    return kStopsStartTag[static_cast<unsigned char>(character)];
}

/// The ">" that closes a start tag, in a text that ends at `end`. A quotation mark opens a value only behind the
/// "=" of an attribute. Most of a large file lies in start tags, so this passes over four characters at a step, as long
/// as none of them stops it.
const char* EndOfStartTag(const char* text, const char* end) {
    while (*text != '\0' && *text != '>' && !IsSpace(*text)) ++text;
    for (;;) {
        // Joined by |, not ||, whose branch for each character would cost what the steps save.
        while (end - text >= 4 &&
               (StopsStartTag(text[0]) | StopsStartTag(text[1]) | StopsStartTag(text[2]) | StopsStartTag(text[3])) == 0)
            text += 4;
        while (StopsStartTag(*text) == 0) ++text;
        if (*text++ != '=') return text - 1;
        while (IsSpace(*text)) ++text;
        if (*text == '"' || *text == '\'') text = Behind(text + 1, *text);
    }
}

const char* BehindSpecialMarkup(const char* text) {
    if (*text == '?') return Behind(text + 1, "?>");
    if (StartsWith(text, "!--")) return Behind(text + 3, "-->");
    if (StartsWith(text, "![CDATA[")) return Behind(text + 8, "]]>");
    if (StartsWith(text, "!DOCTYPE") && IsSpace(text[8])) return BehindDoctype(text + 9);
    return Behind(text, '>');
}

/// Throws at the first element that lies too deep.
void CheckDepth(char* bytes, const char* end) {
    int depth = 0;
    for (const char* text = Behind(bytes, '<'); *text != '\0'; text = Behind(text, '<')) {
        if (*text == '?' || *text == '!') {
            text = BehindSpecialMarkup(text);
        } else if (*text == '/') {
            depth = std::max(depth - 1, 0);
            text = Behind(text, '>');
        } else {
            text = EndOfStartTag(text, end);
            if (text[-1] != '/' && ++depth > kMaxDepth) {
                throw rapidxml::parse_error("elements are nested too deep", bytes + (text - bytes));
            }
        }
    }
}

/// Reads the file again, because parsing overwrites line ends.
std::ptrdiff_t LineAt(const std::string& path, std::ptrdiff_t offset) {
    std::string bytes;
    if (os::File_Read(path, bytes)) return 0;
    return 1 + std::count(bytes.begin(), bytes.begin() + std::min(offset, std::ssize(bytes)), '\n');
}

}  // namespace

RapidXmlFile::RapidXmlFile(const char* path) : RapidXmlFile(std::string(path != nullptr ? path : "")) {}

RapidXmlFile::RapidXmlFile(const std::string& path) {
    if (const std::error_code error = os::File_Read(path, m_Bytes)) {
        m_IsAbsent = os::IsAbsent(error);
        m_Cause = error.message();
        return;
    }
    try {
        CheckDepth(m_Bytes.data(), m_Bytes.data() + m_Bytes.size());
        m_Document.parse<rapidxml::parse_validate_closing_tags>(m_Bytes.data());
    } catch (const rapidxml::parse_error& error) {
        m_Cause = "line " + std::to_string(LineAt(path, error.where<char>() - m_Bytes.data())) + ": " + error.what();
        return;
    }
    m_Root = *tam::Elements(&m_Document);
    if (m_Root == nullptr) m_Cause = "there is no root element";
}

RapidXmlFile::~RapidXmlFile() = default;

tam::XmlNode* RapidXmlFile::first_node() {
    return m_Root;
}

bool RapidXmlFile::IsAbsent() const {
    return m_IsAbsent;
}

const std::string& RapidXmlFile::Cause_Get() const {
    return m_Cause;
}
