#pragma once

#include <rapidxml/rapidxml.hpp>
#include <string>

#include "os/export.h"
#include "tamrapidxml/xmlfwd.h"

/// An XML file, read and parsed whole. Its nodes live as long as this object.
class PLATFORM_API RapidXmlFile {
public:
    explicit RapidXmlFile(const char* path);
    explicit RapidXmlFile(const std::string& path);
    RapidXmlFile(const RapidXmlFile&) = delete;
    RapidXmlFile& operator=(const RapidXmlFile&) = delete;
    ~RapidXmlFile();

    /// The root element. Null when the file cannot be read, is not well-formed, is nested absurdly deep or has none.
    tam::XmlNode* first_node();

    /// Whether there is no root because there is no file.
    bool IsAbsent() const;

    /// Why there is no root, in words for an operator.
    const std::string& Cause_Get() const;

private:
    std::string m_Bytes;
    tam::XmlDocument m_Document;
    tam::XmlNode* m_Root = nullptr;
    bool m_IsAbsent = false;
    std::string m_Cause;
};
