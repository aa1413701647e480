#pragma once

#include <string>

#include "quorvel/calibration/overlapinfo_manager.h"
#include "tamrapidxml/xmlfwd.h"

/// "Cali_OverlapInfo.xml", which lies above the head-board folders. The library never writes the file and never asks
/// the table anything: loading it checks the file at start-up.
class CSerialize_OverlapInfo {
public:
    CSerialize_OverlapInfo();

    /// A file that is not there leaves the table empty and is no failure.
    bool Deserialize();

private:
    bool Read_SubNode(tam::XmlNode* node);
    bool Read_OverlapInfo(tam::XmlNode* node);

    std::string m_FilePath;
    COverlapInfo_Manager m_Manager;
};
