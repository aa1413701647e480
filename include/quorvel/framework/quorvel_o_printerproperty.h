// The printer sub-type; see CSerialize_PrinterProperty.
#pragma once

#include "quorvel/export.h"
#include "quorvel/framework/serialize_printerproperty.h"

extern "C" {

QV_API bool QV_PrinterProperty_PrinterSubType_Current_Get(char* buffer, int& length);
/// Restart the host afterwards: the new sub-type's files are read only at start-up.
QV_API bool QV_PrinterProperty_PrinterSubType_Current_Set(const char* subType);

QV_API int QV_PrinterProperty_PrinterSubType_SupportCount_Get();
/// An index outside the list gives an empty text, and true.
QV_API bool QV_PrinterProperty_PrinterSubType_Support_Get(int index, char* buffer, int& length);
}
