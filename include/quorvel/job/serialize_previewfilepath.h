#pragma once

#include <list>
#include <mutex>
#include <string>

#include "quorvel/export.h"
#include "quorvel/framework/serialize_base.h"

/// A RIP file and its preview image, as full paths.
struct SPathPair {
    std::string RipFilePath;
    std::string PreviewFilePath;
};

/// "PreviewFilePath.xml": the preview image of each RIP file. A pair is kept only while both of its files exist, and a
/// preview file that no pair names is deleted when the list is loaded. A missing file is an empty list.
///
/// The lookup and the edits may be called from several threads at once; each holds the lock for its whole run. RIP
/// paths are compared byte for byte.
class QV_API CSerialize_PreviewFilePath : public CSerialize_Base {
public:
    CSerialize_PreviewFilePath();
    /// A copy has a lock of its own.
    CSerialize_PreviewFilePath(const CSerialize_PreviewFilePath& other);
    CSerialize_PreviewFilePath& operator=(const CSerialize_PreviewFilePath& other);
    ~CSerialize_PreviewFilePath() override;

    /// The preview of a RIP file, which still exists; `previewFilePath` gets the path whatever the result. A pair whose
    /// preview has vanished is forgotten, and the file saved.
    bool PreviewFilePath_Get(std::string ripFilePath, std::string& previewFilePath);
    /// The same, as wide text.
    bool PreviewFilePath_Get(std::string ripFilePath, wchar_t* buffer, int& length);
    /// Records a pair, and saves. Each pair that the RIP file already has is replaced, and its preview file deleted
    /// unless it is the new one; the new pair goes to the end of the list. False, with the pair kept, when the
    /// existing preview cannot be looked at.
    bool PreviewFilePath_Set(std::string ripFilePath, std::string previewFilePath);
    /// Forgets the pair of a RIP file and deletes its preview file, and saves. True when there is no such pair.
    bool PreviewFilePath_Remove(std::string ripFilePath);

    /// Deletes the regular files in the folder of the smallest preview path (in text order) that no pair names, as
    /// RIP file or as preview. Nothing is deleted unless that folder lies below the start directory and outside the
    /// folders of the settings files. False when the folder cannot be read or a file cannot be deleted. Loading calls
    /// it after each top-level element.
    bool RemoveUnreferencedPreviewFile();

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Read_PathPair_Array(tam::XmlNode* node);
    bool Read_PathPair(tam::XmlNode* node);
    bool Write_PathPair_Array(tam::XmlDocument& doc, tam::XmlNode* parent);
    bool Write_PathPair(tam::XmlDocument& doc, tam::XmlNode* parent, const SPathPair& pair);

    mutable std::recursive_mutex m_Lock;
    std::list<SPathPair> m_PathPairs;
};

extern "C" QV_API CSerialize_PreviewFilePath* QV_PreviewFilePath();
