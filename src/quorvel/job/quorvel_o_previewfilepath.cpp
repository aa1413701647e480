#include "quorvel/job/quorvel_o_previewfilepath.h"

#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_PreviewFilePath_Get(const char* ripFilePath, wchar_t* buffer, int& length) {
    if (ripFilePath == nullptr) return QV_FAILURE();
    return Guard(QV_HERE, false,
                 [&] { return QV_PreviewFilePath()->PreviewFilePath_Get(ripFilePath, buffer, length); });
}

bool QV_PreviewFilePath_Set(const char* ripFilePath, const char* previewFilePath) {
    if (ripFilePath == nullptr || previewFilePath == nullptr) return QV_FAILURE();
    return Guard(QV_HERE, false,
                 [&] { return QV_PreviewFilePath()->PreviewFilePath_Set(ripFilePath, previewFilePath); });
}

bool QV_PreviewFilePath_Remove(const char* ripFilePath) {
    if (ripFilePath == nullptr) return QV_FAILURE();
    return Guard(QV_HERE, false, [&] { return QV_PreviewFilePath()->PreviewFilePath_Remove(ripFilePath); });
}
