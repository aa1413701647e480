#include "quorvel/motion/serialize_lcdconfig.h"

#include <boost/convert/parameters.hpp>
#include <optional>

#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"
#include "tamcommon/configcontentconvert.h"
#include "tamcommon/stringutils.h"

using namespace quorvel;

namespace {

/// A decimal number, read as the panel's own converter reads it.
struct Decimal : xml::Plain {
    static void Parse(std::string_view text, int& value) {
        value = CConfigContentConvert::String_2_Int32(std::string(text), boost::cnv::base::dec);
    }
};

/// A display address in hexadecimal: written as 80, read in either letter case, with or without 0x and blanks.
struct HexAddress {
    static void Parse(std::string_view text, int& value) {
        value = CConfigContentConvert::String_2_Int32(std::string(StringUtils::Trim(text)), boost::cnv::base::hex);
    }
    static std::string Print(int value) {
        return CConfigContentConvert::Int32_2_String(value, 1, boost::cnv::base::hex);
    }
};

/// The display address of each row, as far as a mode has rows.
constexpr int kRowAddresses[] = {0x80, 0x90, 0xA0, 0xB0};

std::optional<int> RowCountOf(ELcdMode mode) {
    switch (mode) {
        case ELcdMode::None:
            return 0;
        case ELcdMode::Normal_2:
            return 2;
        case ELcdMode::Normal_4:
            return 4;
    }
    return std::nullopt;
}

// clang-format off
constexpr auto kStartAddressArray = xml::List("StartAddress_Array", xml::Unknown::ElementNameCamel,
    xml::Value("StartAddress", HexAddress()));

constexpr auto kLcdKeyArray = xml::List("LcdKey_vs_LcdDataType_Array", xml::Unknown::ElementName,
    xml::Attributes("SubItem", xml::Unknown::ElementName,
        xml::Field("LcdKey", &SLcdKey_vs_LcdDataType::LcdKey),
        xml::Field("LcdDataType", &SLcdKey_vs_LcdDataType::LcdDataType)));
// clang-format on

}  // namespace

struct CSerialize_LCDConfig::Format {
    using Self = CSerialize_LCDConfig;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Field("LcdMode", &Self::m_LcdMode),
        xml::Field("RowAddressCount", &Self::m_RowAddressCount, Decimal()),
        xml::Nested(kStartAddressArray, &Self::m_StartAddressList),
        xml::Nested(kLcdKeyArray, &Self::m_LcdKeyList));
    // clang-format on
};

CSerialize_LCDConfig::CSerialize_LCDConfig() = default;
CSerialize_LCDConfig::CSerialize_LCDConfig(const CSerialize_LCDConfig& other) = default;
CSerialize_LCDConfig& CSerialize_LCDConfig::operator=(const CSerialize_LCDConfig& other) = default;
CSerialize_LCDConfig::~CSerialize_LCDConfig() = default;

std::string CSerialize_LCDConfig::XmlFileName() {
    return "LCDConfig.xml";
}

bool CSerialize_LCDConfig::AllowAbsentFile() {
    return true;
}

bool CSerialize_LCDConfig::Deserialize_Before() {
    return QV_CHECK(CSerialize_Base::Deserialize_Before());
}

/// A mode whose addresses do not fit gets its own, and the file is mended at once.
bool CSerialize_LCDConfig::Deserialize_After() {
    if (!Check_LcdMode() && !LcdMode_Set(m_LcdMode)) return QV_FAILURE();
    return QV_CHECK(CSerialize_Base::Deserialize_After());
}

bool CSerialize_LCDConfig::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_LCDConfig::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_LCDConfig::Check_LcdMode() {
    return RowCountOf(m_LcdMode) == m_StartAddressList.count;
}

ELcdMode CSerialize_LCDConfig::LcdMode_Get() {
    return m_LcdMode;
}

bool CSerialize_LCDConfig::LcdMode_Set(ELcdMode mode) {
    const std::optional<int> rowCount = RowCountOf(mode);
    if (!rowCount) return QV_FAILURE();
    SBufferData<int> rows;
    if (!rows.Elements_Add(kRowAddresses, *rowCount)) return QV_FAILURE();
    m_StartAddressList = std::move(rows);
    m_LcdMode = mode;
    return QV_CHECK(Serialize());
}

int CSerialize_LCDConfig::RowAddressCount_Get() {
    return m_RowAddressCount;
}

const SBufferData<int>& CSerialize_LCDConfig::StartAddressList_Get() const {
    return m_StartAddressList;
}

int CSerialize_LCDConfig::LcdMaxRowCount_Get() const {
    return m_StartAddressList.count;
}

ELCDDataType CSerialize_LCDConfig::LcdKey_2LcdDataType(ELcdKey key) {
    const auto* binding = FindBy(m_LcdKeyList, &SLcdKey_vs_LcdDataType::LcdKey, key);
    return binding == nullptr ? ELCDDataType::None : binding->LcdDataType;
}
