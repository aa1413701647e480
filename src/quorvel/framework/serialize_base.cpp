#include "quorvel/framework/serialize_base.h"

#include "os/file.h"
#include "quorvel/framework/headboard.h"
#include "quorvel/framework/serialize_printerproperty.h"
#include "quorvel/support/paths.h"

using namespace quorvel;

CSerialize_Base::CSerialize_Base() = default;
CSerialize_Base::CSerialize_Base(const CSerialize_Base& other) = default;
CSerialize_Base& CSerialize_Base::operator=(const CSerialize_Base& other) = default;
CSerialize_Base::~CSerialize_Base() = default;

std::string CSerialize_Base::XmlFilePath_Get() {
    std::string path = VariableFolder() + HeadBoardFolderName() + os::kSeparator;
    if (IsAddPrinterSubTypeToXmlPath()) path += QV_PrinterProperty()->PrinterSubType_Current_Get() + os::kSeparator;
    return path + XmlFileName();
}

bool CSerialize_Base::IsAddPrinterSubTypeToXmlPath() {
    return true;
}

bool CSerialize_Base::Release() {
    return true;
}
