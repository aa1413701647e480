#pragma once

#include <string>

#include "quorvel/export.h"
#include "tamrapidxml/rapidxmlserialize_base.h"
#include "tamrapidxml/xmlfwd.h"

/// The base of the printer's configuration files: it knows where they lie. Serializers are values; a copy shares
/// nothing with its source, and saves to the same file.
class QV_API CSerialize_Base : public CRapidXmlSerialize_Base {
public:
    CSerialize_Base();
    CSerialize_Base(const CSerialize_Base& other);
    CSerialize_Base& operator=(const CSerialize_Base& other);
    ~CSerialize_Base() override;

    /// <start directory>/AssemblyData/Variable/<head-board type>/<printer sub-type>/<file name>, from the head-board
    /// type and sub-type in force at this moment. The start directory was current when the library was loaded.
    std::string XmlFilePath_Get() override;

protected:
    /// False leaves the sub-type out of the path.
    virtual bool IsAddPrinterSubTypeToXmlPath();

private:
    /// Frees nothing: a serializer's containers free themselves.
    bool Release();
};
