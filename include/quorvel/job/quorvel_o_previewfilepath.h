// The preview images of RIP files; see CSerialize_PreviewFilePath. Any thread may call these.
#pragma once

#include "quorvel/export.h"
#include "quorvel/job/serialize_previewfilepath.h"

extern "C" {

/// The preview of a RIP file, as wide text; false when it has none that exists.
QV_API bool QV_PreviewFilePath_Get(const char* ripFilePath, wchar_t* buffer, int& length);
QV_API bool QV_PreviewFilePath_Set(const char* ripFilePath, const char* previewFilePath);
QV_API bool QV_PreviewFilePath_Remove(const char* ripFilePath);
}
