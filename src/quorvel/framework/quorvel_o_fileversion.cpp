#include "quorvel/framework/quorvel_o_fileversion.h"

#include <optional>

#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

int QV_ConfigFileVersion_Get(const wchar_t* path) {
    if (path == nullptr) {
        QV_FAILURE();
        return -1;
    }
    return Guard(QV_HERE, -1, [&] {
        const std::optional<std::string> narrow = ToNarrow(path);
        if (!narrow) return -1;
        CSerialize_CommonFile file(*narrow);
        return file.Deserialize() ? file.Version_Get() : -1;
    });
}

int QV_FileVersion_GetMaxVersion(const char* directory, const char* fileName) {
    CFileVersionOperation walk;
    const auto start = [&] { return walk.Create(directory, fileName, EFileVersion_Operation::FileVersion_GetMax, 0); };
    if (directory == nullptr || fileName == nullptr || !Guard(QV_HERE, false, start)) {
        QV_FAILURE();
        return 0;
    }
    walk.Wait_Exit(CustomThreadBase::kInfinite);
    return walk.Version_Max_Get();
}

bool QV_FileVersion_SetVersion(const char* directory, const char* fileName, int version) {
    CFileVersionOperation walk;
    const auto start = [&] {
        return walk.Create(directory, fileName, EFileVersion_Operation::FileVersion_Set, version);
    };
    if (directory == nullptr || fileName == nullptr || !Guard(QV_HERE, false, start)) return QV_FAILURE();
    walk.Wait_Exit(CustomThreadBase::kInfinite);
    return QV_CHECK(walk.IsAllStamped());
}
