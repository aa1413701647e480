#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ombrix/stringresourcenode.h"
#include "quorvel/export.h"
#include "quorvel/framework/currentvalueandcollection.h"
#include "quorvel/framework/serialize_base.h"

/// One profile: the name of its directory, and its display name.
using ConfigTypeEntry = std::pair<std::string, CStringResourceNode>;

/// "ConfigType.xml": the configuration profiles. A profile is a directory below the folder "ConfigType" beside this
/// file, holding copies of the files that this file lists; the working copies in this file's folder belong to the
/// current profile. The file may be absent, and is written only by the operations below.
///
/// Profiles are named by their display names in the user-interface language in force at the call, compared exactly
/// (letter case counts). Listed file names find their files whatever the letter case. A directory or file name that
/// would lead out of its folder (absolute, or through "..") is never used: an operation that meets it fails and
/// changes nothing. Paths follow the printer sub-type in force at each call.
class QV_API CSerialize_ConfigType : public CSerialize_Base {
public:
    CSerialize_ConfigType();
    CSerialize_ConfigType(const CSerialize_ConfigType& other);
    CSerialize_ConfigType& operator=(const CSerialize_ConfigType& other);
    ~CSerialize_ConfigType() override;

    int Support_Count_Get();
    /// An index outside the list fails with `length` unchanged.
    bool Support_Name_Get(int index, wchar_t* buffer, int& length);
    /// A name that cannot be made UTF-8 is logged and exists nowhere, as Support_Name_Add refuses it: a part of it
    /// must not match some other profile.
    bool Support_Name_Exist(const wchar_t* name);

    /// Appends a profile and saves, then fills a new directory with the working copies that exist. Fails for a name in
    /// use. When the save fails the profile stays in memory only, with no directory.
    bool Support_Name_Add(const wchar_t* name);
    /// Removes a profile other than the current one, saves, and deletes its directory, unless that directory is the
    /// profile folder itself or belongs to another profile too.
    bool Support_Name_Remove(const wchar_t* name);
    /// Moves a profile one place and saves. The first cannot move up, nor the last down.
    bool Support_Name_MoveUp(const wchar_t* name);
    bool Support_Name_MoveDown(const wchar_t* name);

    /// An empty text until a profile has been selected.
    bool Current_Name_Get(wchar_t* buffer, int& length);
    /// Switches to another profile, or the same one again: the working copies are stored into the current profile's
    /// directory (made if missing), then the chosen profile's copies replace them; a file that the chosen profile
    /// lacks keeps its working copy. The calibration results that this file lists are reloaded at once; every other
    /// switched file takes effect at the next start-up. Then message 32 is posted to the other modules.
    ///
    /// If storing fails, nothing else changes. While the copies come in, this file names no current profile, so that a
    /// failure or a kill leaves no profile that a later switch would overwrite with the wrong files.
    bool Current_Name_Set(wchar_t* name);

    /// A copy of the profile of that display name (UTF-8). Throws an int, 0, after a record when there is none.
    const ConfigTypeEntry Support_Node_Get(std::string name);

    /// The full path of a profile's directory: the profile folder itself for an empty name.
    std::string ConfigType_FullDirectory_Get(std::string directoryName);

protected:
    std::string XmlFileName() override;
    bool AllowAbsentFile() override;
    bool Write_SubNode(tam::XmlDocument& doc, tam::XmlNode* root) override;
    bool Read_SubNode(tam::XmlNode* node) override;

private:
    struct Format;

    bool Write_ConfigFile_Array(tam::XmlDocument& doc, tam::XmlNode* node);
    bool Read_ConfigFile_Array(tam::XmlNode* node);
    bool Write_ConfigTypeDataCollection(tam::XmlDocument& doc, tam::XmlNode* node);
    bool Read_ConfigTypeDataCollection(tam::XmlNode* node);
    bool Write_ConfigType_Current(tam::XmlDocument& doc, tam::XmlNode* node);
    bool Read_ConfigType_Current(tam::XmlNode* node);
    bool Write_ConfigType_Support_Array(tam::XmlDocument& doc, tam::XmlNode* node);
    bool Read_ConfigType_Support_Array(tam::XmlNode* node);
    bool Write_ConfigType_Support(tam::XmlDocument& doc, tam::XmlNode* node, const ConfigTypeEntry& entry);
    bool Read_ConfigType_Support(tam::XmlNode* node, ConfigTypeEntry& entry);
    bool Write_ConfigTypeNode(tam::XmlDocument& doc, tam::XmlNode* node, const ConfigTypeEntry& entry);
    bool Read_ConfigTypeNode(tam::XmlNode* node, ConfigTypeEntry& entry);

    /// -1 for a name that cannot be made UTF-8, after a record, as in Support_Name_Exist.
    int Support_Name_2_Index(const wchar_t* name);
    int Support_Name_2_Index(std::string name);
    bool Reload_ConfigFileContent();
    bool ConfigType_Current_2_Store(std::string directoryName);
    bool ConfigType_Store_2_Current(std::string directoryName);
    bool ConfigType_Add(std::string directoryName);
    bool ConfigType_Remove(std::string directoryName);
    bool Copy_Certain_2_CurrentConfigFile(std::string directory);
    bool Copy_CurrentConfigFile_2_Certain(std::string directory);

    std::vector<std::string> m_ConfigFileList;
    CCurrentValueAndCollection<ConfigTypeEntry> m_ConfigTypeDataCollection;
};

extern "C" QV_API CSerialize_ConfigType* QV_ConfigType();
