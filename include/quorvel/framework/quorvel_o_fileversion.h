// The versions of configuration files; see CFileVersionOperation. Texts are zero-terminated; narrow ones are UTF-8.
#pragma once

#include "quorvel/export.h"
#include "quorvel/framework/fileversionoperation.h"
#include "quorvel/framework/serialize_commonfile.h"

extern "C" {

/// The version of any configuration file; -1 when it cannot be loaded or is missing.
QV_API int QV_ConfigFileVersion_Get(const wchar_t* path);
/// The highest version among the copies of the file below the directory, which must be one that can be walked; -1
/// when none is found, 0 when the directory cannot be walked.
QV_API int QV_FileVersion_GetMaxVersion(const char* directory, const char* fileName);
/// Writes the version into every copy of the file below the directory: each is read and written again whole, so
/// that what its reader skips is not kept. False when the directory cannot be walked or a copy was not stamped; the
/// others are stamped all the same.
QV_API bool QV_FileVersion_SetVersion(const char* directory, const char* fileName, int version);
}
