#pragma once

#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// "SpecialConfig.xml": a small record for the host's own use. The library keeps no instance; make one and call
/// Deserialize(). The file may be absent.
class QV_API CSerialize_SpecialConfig : public CSerialize_Base {
public:
    CSerialize_SpecialConfig();
    CSerialize_SpecialConfig(const CSerialize_SpecialConfig& other);
    CSerialize_SpecialConfig& operator=(const CSerialize_SpecialConfig& other);
    ~CSerialize_SpecialConfig() override;

    /// The version of the record. This hides the file's version, CRapidXmlSerialize_Base::Version_Get.
    int Version_Get();
    /// 10001, whatever the file holds.
    static int Version_Fixed_Get();

    /// -1 when the file gives none.
    int UserId_Get();

    /// Any text; it is stored unchanged.
    std::string PreviousTimeStr_Get();
    /// Saves the file at once: false when the save fails, with the new text kept in memory.
    bool PreviousTimeStr_Set(std::string text);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    int m_RecordVersion = 0;
    int m_UserId = -1;
    std::string m_PreviousTimeStr;
};
