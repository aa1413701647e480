/*
 * Offers file versions through plain functions: reading one file's version, finding the highest
 * among copies, and stamping all copies. The two directory functions start a walk and wait for it
 * to end, so they block, and they read its result only afterwards.
 */
#include "quorvel/framework/quorvel_o_fileversion.h"

#include <optional>
#include <string>
#include <utility>

#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

/// A stamping walk that learns whether every matching copy was stamped: a copy that was not makes ProcessFile false.
class CStampingWalk final : public CFileVersionOperation {
public:
    // The walk calls the ProcessFile override below, so it must end here: by the time the base
    // destructor runs, the override and its flag are gone.
    ~CStampingWalk() override {
        Stop();
        Wait_Exit(kInfinite);
    }

    /// Valid once the walk has ended.
    bool IsAllStamped() const { return m_IsAllStamped; }

protected:
    bool ProcessFile(std::string path) override {
        try {
            if (CFileVersionOperation::ProcessFile(std::move(path))) return true;
        } catch (...) {
            // An exception also means a copy was not stamped. It is noted and then passed on.
            m_IsAllStamped = false;
            throw;
        }
        m_IsAllStamped = false;
        return false;
    }

private:
    bool m_IsAllStamped = true;
};

}  // namespace

int QV_ConfigFileVersion_Get(const wchar_t* path) {
    if (path == nullptr) {
        QV_FAILURE();
        // A version is returned only if the file loads; a null path, a failed conversion and a
        // failed load all give -1.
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
    // The null tests come first because start builds strings from both pointers.
    if (directory == nullptr || fileName == nullptr || !Guard(QV_HERE, false, start)) {
        QV_FAILURE();
        return 0;
    }
    walk.Wait_Exit(CustomThreadBase::kInfinite);
    return walk.Version_Max_Get();
}

bool QV_FileVersion_SetVersion(const char* directory, const char* fileName, int version) {
    CStampingWalk walk;
    const auto start = [&] {
        return walk.Create(directory, fileName, EFileVersion_Operation::FileVersion_Set, version);
    };
    if (directory == nullptr || fileName == nullptr || !Guard(QV_HERE, false, start)) return QV_FAILURE();
    walk.Wait_Exit(CustomThreadBase::kInfinite);
    // The flag starts as true, so a walk that meets no matching copy succeeds.
    return QV_CHECK(walk.IsAllStamped());
}
