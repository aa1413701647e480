#include "quorvel/job/serialize_previewfilepath.h"

#include <boost/filesystem/operations.hpp>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "os/file.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"
#include "quorvel/support/paths.h"
#include "quorvel/support/xml.h"

using namespace quorvel;
namespace bfs = boost::filesystem;

namespace {

enum class Existence { Present, Absent, Unknown };

/// Whether anything, of any kind, is at the path; Unknown when the system cannot tell.
Existence Exists(const std::string& path) {
    if (path.empty()) return Existence::Absent;
    boost::system::error_code error;
    const bfs::file_status status = bfs::status(ToPath(path), error);
    if (status.type() == bfs::status_error) return Existence::Unknown;
    return status.type() == bfs::file_not_found ? Existence::Absent : Existence::Present;
}

/// Adds what a path may name: the object at it as it stands and, when it is relative, below the start directory.
/// False when something is there that cannot be told apart from other files.
bool AddIdentities(const std::string& text, std::set<os::FileIdentity>& files) {
    if (text.empty()) return true;
    std::vector<std::string> candidates{text};
    if (ToPath(text).is_relative()) candidates.push_back(ToText(StartDirectory() / ToPath(text)));
    for (const std::string& candidate : candidates) {
        os::FileIdentity identity;
        const std::error_code error = os::File_Identity(candidate, identity);
        if (os::IsAbsent(error)) continue;
        if (error) return false;
        files.insert(identity);
    }
    return true;
}

/// Whether the folder `inner`, an absolute path without links or dots, is `outer` or lies below it, told by identity
/// so that no spelling of either misleads. Nothing when a folder on the way cannot be looked at.
std::optional<bool> IsWithin(const bfs::path& inner, const os::FileIdentity& outer) {
    for (bfs::path folder = inner;; folder = folder.parent_path()) {
        os::FileIdentity identity;
        if (os::File_Identity(ToText(folder), identity)) return std::nullopt;
        if (identity == outer) return true;
        if (!folder.has_relative_path()) return false;  // the root
    }
}

/// The first pair of the RIP file.
std::list<SPathPair>::iterator Find(std::list<SPathPair>& pairs, const std::string& ripFilePath) {
    return std::find_if(pairs.begin(), pairs.end(),
                        [&](const SPathPair& pair) { return pair.RipFilePath == ripFilePath; });
}

bool IsSameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    boost::system::error_code error;
    return bfs::equivalent(ToPath(a), ToPath(b), error) && !error;
}

// clang-format off
constexpr auto kPathPair = xml::Attributes("SubItem", xml::Unknown::ElementNameCamel,
    xml::Field("RipFilePath", &SPathPair::RipFilePath),
    xml::Field("PreviewFilePath", &SPathPair::PreviewFilePath));
constexpr auto kPathPairs = xml::List("PathPair_Array", xml::Unknown::ElementNameCamel, kPathPair);
// clang-format on

}  // namespace

struct CSerialize_PreviewFilePath::Format {
    using Self = CSerialize_PreviewFilePath;
    static constexpr auto kRoot = xml::Root(
        xml::Unknown::NodeName, xml::Section(kPathPairs, &Self::Read_PathPair_Array, &Self::Write_PathPair_Array));
};

CSerialize_PreviewFilePath::CSerialize_PreviewFilePath() = default;

CSerialize_PreviewFilePath::CSerialize_PreviewFilePath(const CSerialize_PreviewFilePath& other)
    : CSerialize_Base(other) {
    const std::lock_guard lock(other.m_Lock);
    m_PathPairs = other.m_PathPairs;
}

CSerialize_PreviewFilePath::~CSerialize_PreviewFilePath() = default;

CSerialize_PreviewFilePath& CSerialize_PreviewFilePath::operator=(const CSerialize_PreviewFilePath& other) {
    if (this == &other) return *this;
    std::list<SPathPair> pairs;
    {
        const std::lock_guard lock(other.m_Lock);
        pairs = other.m_PathPairs;
    }
    const std::lock_guard lock(m_Lock);
    CSerialize_Base::operator=(other);
    m_PathPairs = std::move(pairs);
    return *this;
}

std::string CSerialize_PreviewFilePath::XmlFileName() {
    return "PreviewFilePath.xml";
}

bool CSerialize_PreviewFilePath::AllowAbsentFile() {
    return true;
}

bool CSerialize_PreviewFilePath::Read_SubNode(xml::Node* node) {
    if (!Format::kRoot.Read(node, *this, QV_HERE)) return false;
    return QV_CHECK(RemoveUnreferencedPreviewFile());
}

bool CSerialize_PreviewFilePath::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_PreviewFilePath::Read_PathPair_Array(xml::Node* node) {
    m_PathPairs.clear();
    return kPathPairs.ReadEach(node, QV_HERE, [this](xml::Node* item) { return Read_PathPair(item); });
}

bool CSerialize_PreviewFilePath::Read_PathPair(xml::Node* node) {
    SPathPair pair;
    if (!kPathPair.Read(node, pair, QV_HERE)) return false;
    // A pair is dropped only when one of its files is surely gone.
    if (Exists(pair.RipFilePath) != Existence::Absent && Exists(pair.PreviewFilePath) != Existence::Absent) {
        m_PathPairs.push_back(std::move(pair));
    }
    return true;
}

bool CSerialize_PreviewFilePath::Write_PathPair_Array(xml::Document& doc, xml::Node* parent) {
    return kPathPairs.WriteEach(doc, parent, m_PathPairs, [&](xml::Node* element, const SPathPair& pair) {
        return Write_PathPair(doc, element, pair);
    });
}

bool CSerialize_PreviewFilePath::Write_PathPair(xml::Document& doc, xml::Node* parent, const SPathPair& pair) {
    return kPathPair.Write(doc, parent, pair);
}

bool CSerialize_PreviewFilePath::PreviewFilePath_Get(std::string ripFilePath, std::string& previewFilePath) {
    const std::lock_guard lock(m_Lock);
    const auto pair = Find(m_PathPairs, ripFilePath);
    if (pair == m_PathPairs.end()) return false;
    previewFilePath = pair->PreviewFilePath;
    switch (Exists(previewFilePath)) {
        case Existence::Present:
            return true;
        case Existence::Unknown:
            return QV_FAILURE();
        case Existence::Absent:
            break;
    }
    m_PathPairs.erase(pair);
    if (!Serialize()) return QV_FAILURE();
    return false;
}

bool CSerialize_PreviewFilePath::PreviewFilePath_Get(std::string ripFilePath, wchar_t* buffer, int& length) {
    std::string previewFilePath;
    if (!PreviewFilePath_Get(std::move(ripFilePath), previewFilePath)) return false;
    return QV_CHECK(CopyOutWide(previewFilePath, buffer, length));
}

bool CSerialize_PreviewFilePath::PreviewFilePath_Set(std::string ripFilePath, std::string previewFilePath) {
    const std::lock_guard lock(m_Lock);
    // Every pair that the RIP file has goes, the first first (a hand-edited file may hold several), so that the lookup
    // finds the new one.
    for (auto pair = Find(m_PathPairs, ripFilePath); pair != m_PathPairs.end(); pair = Find(m_PathPairs, ripFilePath)) {
        const std::size_t count = m_PathPairs.size();
        std::string old;
        if (PreviewFilePath_Get(ripFilePath, old)) {
            QV_ERROR("already exist preview file : ", old, " rip file : ", ripFilePath);
            if (IsSameFile(old, previewFilePath)) {
                // The new pair names the same preview, which must stay.
                m_PathPairs.erase(pair);
            } else if (!PreviewFilePath_Remove(ripFilePath)) {
                return QV_FAILURE();
            }
        } else if (m_PathPairs.size() == count) {
            return QV_FAILURE();  // The preview could not be looked at, and the pair stays.
        }
        // Otherwise the preview had vanished, and the lookup has forgotten the pair.
    }
    m_PathPairs.push_back({std::move(ripFilePath), std::move(previewFilePath)});
    return QV_CHECK(Serialize());
}

bool CSerialize_PreviewFilePath::PreviewFilePath_Remove(std::string ripFilePath) {
    const std::lock_guard lock(m_Lock);
    const auto pair = Find(m_PathPairs, ripFilePath);
    if (pair == m_PathPairs.end()) return true;
    // A preview that another pair also names stays.
    const bool shared = std::any_of(m_PathPairs.begin(), m_PathPairs.end(), [&](const SPathPair& other) {
        return &other != &*pair && (IsSameFile(other.PreviewFilePath, pair->PreviewFilePath) ||
                                    IsSameFile(other.RipFilePath, pair->PreviewFilePath));
    });
    if (!shared) {
        boost::system::error_code error;
        bfs::remove(ToPath(pair->PreviewFilePath), error);
        if (error) return QV_FAILURE();
    }
    m_PathPairs.erase(pair);
    return QV_CHECK(Serialize());
}

bool CSerialize_PreviewFilePath::RemoveUnreferencedPreviewFile() {
    std::set<std::string> previews;
    for (const SPathPair& pair : m_PathPairs) previews.insert(pair.PreviewFilePath);
    if (previews.empty()) return true;
    const std::string& smallest = *previews.begin();
    switch (Exists(smallest)) {
        case Existence::Present:
            break;
        case Existence::Absent:
            return true;
        case Existence::Unknown:
            return QV_FAILURE();
    }

    boost::system::error_code error;
    bfs::path folder = ToPath(smallest).parent_path();
    folder = bfs::canonical(folder.empty() ? bfs::path(".") : folder, error);
    if (error) return QV_FAILURE();

    // Only a folder below the start directory is cleaned, and neither that directory itself nor a folder of settings.
    os::FileIdentity start;
    os::FileIdentity own;
    if (os::File_Identity(ToText(StartDirectory()), start) || os::File_Identity(ToText(folder), own)) return true;
    if (own == start || IsWithin(folder, start) != true) return true;
    os::FileIdentity settings;
    const std::error_code noSettings = os::File_Identity(VariableFolder(), settings);
    if (!os::IsAbsent(noSettings) && (noSettings || IsWithin(folder, settings) != false)) return true;

    std::set<os::FileIdentity> named;
    for (const SPathPair& pair : m_PathPairs) {
        if (!AddIdentities(pair.RipFilePath, named) || !AddIdentities(pair.PreviewFilePath, named)) return QV_FAILURE();
    }

    for (bfs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // The status names a link that leads nowhere, or a file gone meanwhile, as not found, which is no error.
        const bfs::file_status status = bfs::status(entry->path(), error);
        if (status.type() == bfs::status_error) return QV_FAILURE();
        error.clear();
        if (!bfs::is_regular_file(status)) continue;
        os::FileIdentity identity;
        const std::error_code unknown = os::File_Identity(ToText(entry->path()), identity);
        if (os::IsAbsent(unknown)) continue;
        if (unknown) return QV_FAILURE();
        if (named.count(identity) != 0) continue;
        bfs::remove(entry->path(), error);
        if (error) return QV_FAILURE();
    }
    return QV_CHECK(!error);
}
