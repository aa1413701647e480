#include "quorvel/framework/serialize_base.h"

#include "os/file.h"
#include "quorvel/framework/headboard.h"
#include "quorvel/framework/serialize_printerproperty.h"
#include "quorvel/support/paths.h"

using namespace quorvel;

std::string CSerialize_Base::XmlFilePath_Get() {
    std::string path = VariableFolder() + HeadBoardFolderName() + os::kSeparator;
    if (IsAddPrinterSubTypeToXmlPath()) path += QV_PrinterProperty()->PrinterSubType_Current_Get() + os::kSeparator;
    return path + XmlFileName();
}

bool CSerialize_Base::IsAddPrinterSubTypeToXmlPath() {
    return true;
}
