#include "tamrapidxml/rapidxmlserialize_base.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "os/file.h"
#include "tamcommon/configcontentconvert.h"
#include "tamcommon/malformednumbers.h"
#include "tamrapidxml/rapidxmlfile.h"
#include "tamrapidxml/xmlnodes.h"
#include "tolvane/log.h"

namespace {

constexpr const char* kRootName = "Config";
constexpr const char* kVersionName = "Version";

// Stored files depend on these two.
constexpr std::uint32_t kEncodingMask = 0x5A3C96E1;
constexpr int kEncodingRotation = 11;

/// Runs a load or save, which throws its cause, and turns that into the one record of the failure.
template <class GetPath, class Operation>
bool Attempt(const tolvane::Site& site, const char* verb, GetPath getPath, Operation operation) {
    std::string path;
    const auto report = [&](const char* cause) {
        tolvane::Log(site, tolvane::Severity::Error, "can not ", verb, " ", path, " : ", cause);
        return false;
    };
    try {
        path = getPath();
        operation(path);
        return true;
    } catch (const std::exception& error) {
        return report(error.what());
    } catch (...) {
        return report("unknown error");
    }
}

int ReadVersion(const tam::XmlNode* root) {
    const auto* attribute = root->first_attribute(kVersionName);
    try {
        return attribute != nullptr ? CConfigContentConvert::string_as_T<int>(std::string(tam::Text(attribute))) : 0;
    } catch (const std::exception&) {
        throw std::runtime_error("the version is not a number");
    }
}

}  // namespace

CRapidXmlSerialize_Base::CRapidXmlSerialize_Base() = default;
CRapidXmlSerialize_Base::CRapidXmlSerialize_Base(const CRapidXmlSerialize_Base&) = default;
CRapidXmlSerialize_Base& CRapidXmlSerialize_Base::operator=(const CRapidXmlSerialize_Base&) = default;
CRapidXmlSerialize_Base::~CRapidXmlSerialize_Base() = default;

bool CRapidXmlSerialize_Base::Serialize() {
    const auto ownPath = [this] { return XmlFilePath_Get(); };
    return Attempt(TOLVANE_HERE, "save", ownPath, [this](const std::string& file) { Save(file); });
}

bool CRapidXmlSerialize_Base::Serialize(std::string path) {
    const auto givenPath = [&path] { return path; };
    return Attempt(TOLVANE_HERE, "save", givenPath, [this](const std::string& file) { Save(file); });
}

bool CRapidXmlSerialize_Base::Deserialize() {
    const auto ownPath = [this] { return XmlFilePath_Get(); };
    return Attempt(TOLVANE_HERE, "load", ownPath, [this](const std::string& file) { Load(file); });
}

bool CRapidXmlSerialize_Base::Deserialize(std::string path) {
    const auto givenPath = [&path] { return path; };
    return Attempt(TOLVANE_HERE, "load", givenPath, [this](const std::string& file) { Load(file); });
}

void CRapidXmlSerialize_Base::Load(const std::string& path) {
    RapidXmlFile file(path);
    if (file.IsAbsent() && AllowAbsentFile()) return;
    const tam::XmlNode* root = file.first_node();
    if (root == nullptr) throw std::runtime_error(file.Cause_Get());

    m_Version = ReadVersion(root);
    if (!Deserialize_Before()) throw std::runtime_error("the load could not begin");
    // A reader may go on past a part that it could not read, but never past a malformed number.
    const tamcommon::CMalformedNumberWatch malformed;
    const auto in = [](const tam::XmlNode* node) { return " in <" + std::string(tam::Name(node)) + ">"; };
    for (tam::XmlNode* child : tam::Elements(root)) {
        if (!Read_SubNode(child)) throw std::runtime_error("bad content" + in(child));
        if (malformed.Seen()) throw std::runtime_error("a malformed number" + in(child));
    }
    if (!Deserialize_After()) throw std::runtime_error("the load could not be completed");
}

void CRapidXmlSerialize_Base::Save(const std::string& path) {
    tam::XmlDocument doc;
    tam::XmlNode* root = tam::AddElement(doc, &doc, kRootName);
    tam::AddAttribute(doc, root, kVersionName, CConfigContentConvert::T_as_string(m_Version));
    if (!Write_SubNode(doc, root)) throw std::runtime_error("the values cannot be written");
    if (const std::error_code error = os::File_Replace(path, tam::Print(root))) throw std::system_error(error);
}

void CRapidXmlSerialize_Base::FormatRevision_Set(int revision) {
    m_FormatRevision = revision;
}

int CRapidXmlSerialize_Base::Version_Get() const {
    return m_Version;
}

bool CRapidXmlSerialize_Base::Version_Set(int version, bool save) {
    m_Version = version;
    return !save || Serialize();
}

int CRapidXmlSerialize_Base::Encrypt_Int32(int value) {
    return static_cast<int>(std::rotl(static_cast<std::uint32_t>(value), kEncodingRotation) ^ kEncodingMask);
}

int CRapidXmlSerialize_Base::Decrypt_Int32(int value) {
    return static_cast<int>(std::rotr(static_cast<std::uint32_t>(value) ^ kEncodingMask, kEncodingRotation));
}

bool CRapidXmlSerialize_Base::AllowAbsentFile() {
    return false;
}

bool CRapidXmlSerialize_Base::Deserialize_Before() {
    return true;
}

bool CRapidXmlSerialize_Base::Deserialize_After() {
    return true;
}
