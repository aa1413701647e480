#pragma once

#include <string>

#include "quorvel/export.h"
#include "tamrapidxml/rapidxmlserialize_base.h"

/// Any configuration file, read for its version alone: Deserialize() and then Version_Get(). A missing file is a
/// failed load.
class QV_API CSerialize_CommonFile : public CRapidXmlSerialize_Base {
public:
    /// UTF-8.
    explicit CSerialize_CommonFile(std::string fullPath);
    CSerialize_CommonFile(const CSerialize_CommonFile& other);
    CSerialize_CommonFile& operator=(const CSerialize_CommonFile& other);
    ~CSerialize_CommonFile() override;

    std::string XmlFilePath_Get() override;

protected:
    /// Empty: the path is given whole.
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    std::string m_FilePath;
};
