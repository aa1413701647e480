#include "quorvel/framework/serialize_configtype.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/filesystem/operations.hpp>
#include <locale>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marrowin/postmessage.h"
#include "quorvel/calibration/serialize_caliinfo_horizon.h"
#include "quorvel/calibration/serialize_caliinfo_step.h"
#include "quorvel/framework/profilefiles.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/localtime.h"
#include "quorvel/support/log.h"
#include "quorvel/support/paths.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

namespace fs = boost::filesystem;

/// What a switch posts to the other modules once it has succeeded.
constexpr unsigned int kMessage_ConfigTypeChanged = 32;

/// Past this many, the profile folder is taken to be unreadable rather than full.
constexpr int kMaxProfilesPerSecond = 1000;

/// The listed files that a switch reloads at once, into the registry's own instances, one row each. The other listed
/// files take effect at the next start-up.
struct SReloaded {
    std::string_view FileName;
    bool (*Reload)();
};
constexpr SReloaded kReloaded[] = {
    {"CaliInfo_Horizon.xml", [] { return QV_CaliInfo_Horizon().Deserialize(); }},
    {"CaliInfo_Step.xml", [] { return QV_CaliInfo_Step().Deserialize(); }},
};

constexpr auto kConfigFile_Array =
    xml::List("ConfigFile_Array", xml::Unknown::ElementNameCamel, xml::Value("ConfigFile", xml::Trimmed()));
constexpr auto kDirectoryName = xml::Value("DirectoryName", xml::Trimmed());
constexpr auto kCurrent = xml::Value("Current");
constexpr auto kSupport_Array =
    xml::List("Support_Array", xml::Unknown::Silent, xml::Value("Support"), xml::OnRead::Append);

const std::string& DisplayName(const ConfigTypeEntry& entry) {
    return entry.second.String_Get(OX_NoneImportProperty_LanguageType_Get());
}

/// Makes a profile directory and the folders above it; a failure is logged in the caller's name.
bool CreateProfileDirectory(const std::string& directory, const Site& site) {
    boost::system::error_code error;
    fs::create_directories(ToPath(directory), error);
    if (!error) return true;
    tolvane::Log(site, tolvane::Severity::Error, "can not create ", directory, " : ", error.message());
    return Fail(site);
}

/// The folder of "ConfigType.xml", which holds the working copies.
std::string WorkingFolder(CSerialize_Base& file) {
    return ToText(ToPath(file.XmlFilePath_Get()).parent_path());
}

/// Whether the directory name and every listed file name stay within their folders.
bool AreNamesSafe(const std::vector<std::string>& fileList, const std::string& directoryName) {
    if (!StaysInside(directoryName)) return false;
    for (const std::string& name : fileList) {
        if (!StaysInside(name)) return false;
    }
    return true;
}

}  // namespace

struct CSerialize_ConfigType::Format {
    using Self = CSerialize_ConfigType;
    // clang-format off
    static constexpr auto kConfigTypeDataCollection = xml::Children("ConfigTypeDataCollection", xml::Unknown::Silent,
        xml::Section(kCurrent, &Self::Read_ConfigType_Current, &Self::Write_ConfigType_Current),
        xml::Section(kSupport_Array, &Self::Read_ConfigType_Support_Array, &Self::Write_ConfigType_Support_Array));

    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kConfigFile_Array, &Self::Read_ConfigFile_Array, &Self::Write_ConfigFile_Array),
        xml::Section(kConfigTypeDataCollection, &Self::Read_ConfigTypeDataCollection,
                     &Self::Write_ConfigTypeDataCollection));
    // clang-format on
};

CSerialize_ConfigType::CSerialize_ConfigType() = default;
CSerialize_ConfigType::CSerialize_ConfigType(const CSerialize_ConfigType& other) = default;
CSerialize_ConfigType& CSerialize_ConfigType::operator=(const CSerialize_ConfigType& other) = default;
CSerialize_ConfigType::~CSerialize_ConfigType() = default;

std::string CSerialize_ConfigType::XmlFileName() {
    return "ConfigType.xml";
}

bool CSerialize_ConfigType::AllowAbsentFile() {
    return true;
}

bool CSerialize_ConfigType::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_ConfigType::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_ConfigType::Read_ConfigFile_Array(xml::Node* node) {
    return kConfigFile_Array.Read(node, m_ConfigFileList, QV_HERE);
}

bool CSerialize_ConfigType::Write_ConfigFile_Array(xml::Document& doc, xml::Node* node) {
    return kConfigFile_Array.Write(doc, node, m_ConfigFileList);
}

bool CSerialize_ConfigType::Read_ConfigTypeDataCollection(xml::Node* node) {
    return Format::kConfigTypeDataCollection.Read(node, *this, QV_HERE, this);
}

bool CSerialize_ConfigType::Write_ConfigTypeDataCollection(xml::Document& doc, xml::Node* node) {
    return QV_CHECK(Format::kConfigTypeDataCollection.Write(doc, node, *this, this));
}

bool CSerialize_ConfigType::Read_ConfigType_Current(xml::Node* node) {
    return Read_ConfigTypeNode(node, m_ConfigTypeDataCollection.m_Current);
}

bool CSerialize_ConfigType::Write_ConfigType_Current(xml::Document& doc, xml::Node* node) {
    xml::Node* element = xml::AddElement(doc, node, kCurrent.name);
    return QV_CHECK(Write_ConfigTypeNode(doc, element, m_ConfigTypeDataCollection.m_Current));
}

bool CSerialize_ConfigType::Read_ConfigType_Support_Array(xml::Node* node) {
    return kSupport_Array.ReadEach(node, QV_HERE, [this](xml::Node* item) {
        ConfigTypeEntry entry;
        if (!Read_ConfigType_Support(item, entry)) return false;
        Append(m_ConfigTypeDataCollection.m_Support, std::move(entry));
        return true;
    });
}

bool CSerialize_ConfigType::Write_ConfigType_Support_Array(xml::Document& doc, xml::Node* node) {
    // An entry whose display name cannot be written keeps what was written of it, and the others still go in.
    return kSupport_Array.WriteEach(doc, node, m_ConfigTypeDataCollection.m_Support,
                                    [&](xml::Node* element, const ConfigTypeEntry& entry) {
                                        Write_ConfigType_Support(doc, element, entry);
                                        return true;
                                    });
}

bool CSerialize_ConfigType::Read_ConfigType_Support(xml::Node* node, ConfigTypeEntry& entry) {
    return Read_ConfigTypeNode(node, entry);
}

bool CSerialize_ConfigType::Write_ConfigType_Support(xml::Document& doc, xml::Node* node,
                                                     const ConfigTypeEntry& entry) {
    xml::Node* element = xml::AddElement(doc, node, kSupport_Array.item.name);
    return QV_CHECK(Write_ConfigTypeNode(doc, element, entry));
}

bool CSerialize_ConfigType::Read_ConfigTypeNode(xml::Node* node, ConfigTypeEntry& entry) {
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kDirectoryName.name) {
            if (!kDirectoryName.Read(child, entry.first, QV_HERE)) return false;
        } else if (xml::Name(child) == CStringResourceNode::Serialize_Tag_Get()) {
            entry.second.Deserialize(child);
        }
    }
    return true;
}

bool CSerialize_ConfigType::Write_ConfigTypeNode(xml::Document& doc, xml::Node* node, const ConfigTypeEntry& entry) {
    kDirectoryName.Write(doc, node, entry.first);
    return QV_CHECK(entry.second.Serialize(doc, node, CStringResourceNode::Serialize_Tag_Get()));
}

// The profiles by name.

int CSerialize_ConfigType::Support_Count_Get() {
    return CountOf(m_ConfigTypeDataCollection.m_Support);
}

bool CSerialize_ConfigType::Support_Name_Get(int index, wchar_t* buffer, int& length) {
    if (!HasIndex(m_ConfigTypeDataCollection.m_Support, index)) return QV_FAILURE();
    return QV_CHECK(CopyOutWide(DisplayName(m_ConfigTypeDataCollection.m_Support[index]), buffer, length));
}

bool CSerialize_ConfigType::Current_Name_Get(wchar_t* buffer, int& length) {
    return QV_CHECK(CopyOutWide(DisplayName(m_ConfigTypeDataCollection.m_Current), buffer, length));
}

int CSerialize_ConfigType::Support_Name_2_Index(std::string name) {
    const auto& support = m_ConfigTypeDataCollection.m_Support;
    for (int index = 0; index < CountOf(support); ++index) {
        if (DisplayName(support[index]) == name) return index;
    }
    return -1;
}

int CSerialize_ConfigType::Support_Name_2_Index(const wchar_t* name) {
    const std::optional<std::string> narrow = ToNarrow(name);
    if (narrow) return Support_Name_2_Index(*narrow);
    QV_FAILURE();
    return -1;
}

bool CSerialize_ConfigType::Support_Name_Exist(const wchar_t* name) {
    const std::optional<std::string> narrow = ToNarrow(name);
    if (!narrow) return QV_FAILURE();
    return Support_Name_2_Index(*narrow) >= 0;
}

const ConfigTypeEntry CSerialize_ConfigType::Support_Node_Get(std::string name) {
    const int index = Support_Name_2_Index(name);
    if (index < 0) {
        QV_ERROR("name = ", name);
        throw 0;
    }
    return m_ConfigTypeDataCollection.m_Support[index];
}

// The operations.

bool CSerialize_ConfigType::Support_Name_Add(const wchar_t* name) {
    const std::optional<std::string> narrow = ToNarrow(name);
    if (!narrow || Support_Name_2_Index(*narrow) >= 0 || !AreNamesSafe(m_ConfigFileList, "")) return QV_FAILURE();

    // Two profiles added within one second must not share a directory.
    const std::optional<std::string> now = LocalTime_IsoString();
    if (!now) return QV_FAILURE();
    // Whether a profile or a directory already has that name, or the profile folder cannot be examined.
    const auto taken = [this](const std::string& directoryName) {
        const auto uses = [&](const ConfigTypeEntry& entry) { return IsSameRelative(entry.first, directoryName); };
        const auto& collection = m_ConfigTypeDataCollection;
        if (uses(collection.m_Current) || FindIf(collection.m_Support, uses)) return true;
        boost::system::error_code error;
        const bool exists = fs::exists(ToPath(ConfigType_FullDirectory_Get(directoryName)), error);
        return exists || (error && error != boost::system::errc::no_such_file_or_directory);
    };
    std::string directoryName = *now;
    for (int serial = 2; taken(directoryName); ++serial) {
        if (serial > kMaxProfilesPerSecond) return QV_FAILURE();
        directoryName = *now + "_" + std::to_string(serial);
    }
    ConfigTypeEntry entry{directoryName, {}};
    if (!entry.second.String_Set(*narrow, OX_NoneImportProperty_LanguageType_Get())) return QV_FAILURE();

    Append(m_ConfigTypeDataCollection.m_Support, std::move(entry));
    if (!Serialize()) return QV_FAILURE();
    return QV_CHECK(ConfigType_Add(directoryName));
}

bool CSerialize_ConfigType::Support_Name_Remove(const wchar_t* name) {
    const std::optional<std::string> narrow = ToNarrow(name);
    if (!narrow || *narrow == DisplayName(m_ConfigTypeDataCollection.m_Current)) return QV_FAILURE();
    const int index = Support_Name_2_Index(*narrow);
    if (index < 0) return QV_FAILURE();
    const std::string directoryName = m_ConfigTypeDataCollection.m_Support[index].first;
    if (!StaysInside(directoryName)) return QV_FAILURE();

    m_ConfigTypeDataCollection.Support_RemoveAt(index);
    if (!Serialize()) return QV_FAILURE();
    return QV_CHECK(ConfigType_Remove(directoryName));
}

bool CSerialize_ConfigType::Support_Name_MoveUp(const wchar_t* name) {
    if (!m_ConfigTypeDataCollection.Support_MoveUp(Support_Name_2_Index(name))) return QV_FAILURE();
    return QV_CHECK(Serialize());
}

bool CSerialize_ConfigType::Support_Name_MoveDown(const wchar_t* name) {
    if (!m_ConfigTypeDataCollection.Support_MoveDown(Support_Name_2_Index(name))) return QV_FAILURE();
    return QV_CHECK(Serialize());
}

bool CSerialize_ConfigType::Current_Name_Set(wchar_t* name) {
    if (!Support_Name_Exist(name)) return QV_FAILURE();
    const std::optional<std::string> narrow = ToNarrow(name);
    if (!narrow) return QV_FAILURE();
    ConfigTypeEntry& current = m_ConfigTypeDataCollection.m_Current;
    const ConfigTypeEntry chosen = Support_Node_Get(*narrow);
    const ConfigTypeEntry previous = current;
    if (!AreNamesSafe(m_ConfigFileList, previous.first) || !AreNamesSafe(m_ConfigFileList, chosen.first))
        return QV_FAILURE();

    if (!ConfigType_Current_2_Store(previous.first)) return QV_FAILURE();
    // While the working copies are a mixture, the file names no profile that they could be stored into.
    current = ConfigTypeEntry();
    if (!Serialize()) {
        current = previous;
        return QV_FAILURE();
    }
    if (!ConfigType_Store_2_Current(chosen.first)) return QV_FAILURE();
    current = chosen;
    if (!Serialize()) return QV_FAILURE();

    if (!Reload_ConfigFileContent()) return QV_FAILURE();
    MW_PostMessage(kMessage_ConfigTypeChanged, 0, 0);
    return true;
}

bool CSerialize_ConfigType::Reload_ConfigFileContent() {
    for (const std::string& name : m_ConfigFileList) {
        for (const SReloaded& reloaded : kReloaded) {
            if (!boost::algorithm::iequals(name, reloaded.FileName, std::locale())) continue;
            if (!reloaded.Reload()) return QV_FAILURE();
            break;
        }
    }
    return true;
}

// The directories.

std::string CSerialize_ConfigType::ConfigType_FullDirectory_Get(std::string directoryName) {
    const fs::path folder = ToPath(WorkingFolder(*this)) / "ConfigType";
    return ToText(directoryName.empty() ? folder : folder / ToPath(directoryName));
}

bool CSerialize_ConfigType::ConfigType_Add(std::string directoryName) {
    const std::string directory = ConfigType_FullDirectory_Get(directoryName);
    return CreateProfileDirectory(directory, QV_HERE) && QV_CHECK(Copy_CurrentConfigFile_2_Certain(directory));
}

bool CSerialize_ConfigType::ConfigType_Remove(std::string directoryName) {
    // Only the entry goes when its directory is the profile folder itself or holds another profile too.
    const auto shares = [&](const ConfigTypeEntry& entry) { return IsSameRelative(entry.first, directoryName); };
    if (IsFolderItself(directoryName) || shares(m_ConfigTypeDataCollection.m_Current) ||
        FindIf(m_ConfigTypeDataCollection.m_Support, shares)) {
        return true;
    }
    const std::string directory = ConfigType_FullDirectory_Get(directoryName);
    boost::system::error_code error;
    fs::remove_all(ToPath(directory), error);
    if (error) {
        QV_ERROR("can not delete ", directory, " : ", error.message());
        return QV_FAILURE();
    }
    return true;
}

bool CSerialize_ConfigType::ConfigType_Current_2_Store(std::string directoryName) {
    if (directoryName.empty()) return true;
    const std::string directory = ConfigType_FullDirectory_Get(directoryName);
    return CreateProfileDirectory(directory, QV_HERE) && QV_CHECK(Copy_CurrentConfigFile_2_Certain(directory));
}

bool CSerialize_ConfigType::ConfigType_Store_2_Current(std::string directoryName) {
    return QV_CHECK(Copy_Certain_2_CurrentConfigFile(ConfigType_FullDirectory_Get(directoryName)));
}

bool CSerialize_ConfigType::Copy_CurrentConfigFile_2_Certain(std::string directory) {
    return CopyListed(m_ConfigFileList, ToPath(WorkingFolder(*this)), ToPath(directory), QV_HERE);
}

bool CSerialize_ConfigType::Copy_Certain_2_CurrentConfigFile(std::string directory) {
    const fs::path working = ToPath(WorkingFolder(*this));
    boost::system::error_code ignored;
    fs::create_directories(working, ignored);
    return CopyListed(m_ConfigFileList, ToPath(directory), working, QV_HERE);
}
