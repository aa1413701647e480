#pragma once

#include <cstdint>
#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"
#include "tamcommon/browsedir.h"

enum class EFileVersion_Operation : std::int32_t {
    FileVersion_GetMax = 1,  ///< Find the highest version.
    FileVersion_Set = 2,     ///< Stamp a version.
};
static_assert(sizeof(EFileVersion_Operation) == 4);

/// One walk of a directory tree for the copies of one configuration file, each read and rewritten through the
/// serializer of its kind; the library's own instances are not touched. Make one per walk.
class QV_API CFileVersionOperation : public CBrowseDir {
public:
    CFileVersionOperation();
    ~CFileVersionOperation() override;

    /// Starts the walk of `directory` on a worker thread; Wait_Exit waits for its end. The file name, in any case,
    /// selects the serializer: "GlobalBasicConfig.xml" is one that can be walked; every matching file of another name
    /// fails. To find the highest version, a file matches when its path contains the name; to stamp one, when its own
    /// name does. A file that does not load is neither counted nor stamped. False when the walk cannot start.
    bool Create(std::string directory, std::string fileName, EFileVersion_Operation operation, int version);

    /// The highest version among the files counted; -1 if none. Valid once the walk has ended.
    int Version_Max_Get();

protected:
    bool ProcessFile(std::string path) override;
    bool ProcessDir(std::string path) override;

private:
    /// A new serializer of the wanted file's kind, for the caller to delete; null for a name that has none.
    CSerialize_Base* SerializeBase_Create();

    std::string m_FileName;
    EFileVersion_Operation m_Operation{};
    int m_Version = 0;
    int m_Version_Max = -1;
};
