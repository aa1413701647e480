#pragma once

#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/currentvalueandcollection.h"
#include "quorvel/framework/serialize_base.h"

/// "PrinterProperty.xml": the printer sub-type, which names the folder of all other files. This file lies above that
/// folder, and must exist.
class QV_API CSerialize_PrinterProperty : public CSerialize_Base {
public:
    CSerialize_PrinterProperty();
    CSerialize_PrinterProperty(const CSerialize_PrinterProperty& other);
    CSerialize_PrinterProperty& operator=(const CSerialize_PrinterProperty& other);
    ~CSerialize_PrinterProperty() override;

    std::string PrinterSubType_Current_Get() const;

    /// Saves this file and reloads none: restart the host, or later saves will put the old sub-type's values into the
    /// new one's folder. The name need not be on offer, but must be a single folder name: one with a slash, backslash
    /// or colon, "." and ".." are refused, and nothing changes.
    bool PrinterSubType_Current_Set(std::string subType);

    /// The sub-types on offer. An index outside the list is logged and gives an empty text.
    int PrinterSubType_SupportCount_Get() const;
    std::string PrinterSubType_Support_Get(int index) const;

protected:
    std::string XmlFileName() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;
    bool IsAddPrinterSubTypeToXmlPath() override;

private:
    struct Format;

    /// Frees nothing: the sub-types free themselves.
    bool Release();

    CCurrentValueAndCollection<std::string> m_PrinterSubType;
};

extern "C" QV_API CSerialize_PrinterProperty* QV_PrinterProperty();
