#include "quorvel/framework/serialize_commonfile.h"

#include <utility>

CSerialize_CommonFile::CSerialize_CommonFile(std::string fullPath) : m_FilePath(std::move(fullPath)) {}
CSerialize_CommonFile::CSerialize_CommonFile(const CSerialize_CommonFile& other) = default;
CSerialize_CommonFile& CSerialize_CommonFile::operator=(const CSerialize_CommonFile& other) = default;
CSerialize_CommonFile::~CSerialize_CommonFile() = default;

std::string CSerialize_CommonFile::XmlFileName() {
    return {};
}

std::string CSerialize_CommonFile::XmlFilePath_Get() {
    return m_FilePath;
}

bool CSerialize_CommonFile::Write_SubNode(tam::XmlDocument&, tam::XmlNode*) {
    return true;
}

bool CSerialize_CommonFile::Read_SubNode(tam::XmlNode*) {
    return true;
}
