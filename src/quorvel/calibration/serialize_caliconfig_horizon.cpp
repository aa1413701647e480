#include "quorvel/calibration/serialize_caliconfig_horizon.h"

#include "quorvel/calibration/calibration_common.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// clang-format off
constexpr auto kCaliParam = xml::Children("CaliParam_Horizontal", xml::Unknown::ElementNameCamel,
    xml::Field("SubType", &SCaliParam_Horizontal::SubType),
    xml::Field("ColorIndexOfBase", &SCaliParam_Horizontal::ColorIndexOfBase),
    xml::Field("PrintSpeedMode", &SCaliParam_Horizontal::PrintSpeedMode),
    xml::Field("XResolution", &SCaliParam_Horizontal::XResolution),
    xml::Field("WaveformMode", &SCaliParam_Horizontal::WaveformMode),
    xml::Field("ColorIndexOfBidir", &SCaliParam_Horizontal::ColorIndexOfBidir));

constexpr auto kImage = xml::Children("CaliHorizonConfig_Image", xml::Unknown::ElementNameCamel,
    xml::Field("NegativeOffset", &SCaliHorizonConfig_Image::NegativeOffset),
    xml::Field("PositiveOffset", &SCaliHorizonConfig_Image::PositiveOffset),
    xml::Field("BigBlockWidth_mm", &SCaliHorizonConfig_Image::BigBlockWidth_mm),
    xml::Field("Distance_Big2Small_mm", &SCaliHorizonConfig_Image::Distance_Big2Small_mm),
    xml::Field("SmallBlockWidth_mm", &SCaliHorizonConfig_Image::SmallBlockWidth_mm),
    xml::Field("Interval_mm", &SCaliHorizonConfig_Image::Interval_mm),
    xml::Field("Distance_Cali2Standard_mm", &SCaliHorizonConfig_Image::Distance_Cali2Standard_mm));

constexpr auto kBidirImage = xml::Children("SCaliBidirConfig_Image", xml::Unknown::ElementNameCamel,
    xml::Field("NegativeOffset", &SCaliBidirConfig_Image::NegativeOffset),
    xml::Field("PositiveOffset", &SCaliBidirConfig_Image::PositiveOffset));

constexpr auto kBigImage = xml::Children("CaliHorizonConfig_BigImage", xml::Unknown::ElementNameCamel,
    xml::Field("Interval_mm", &SCaliHorizonConfig_BigImage::Interval_mm),
    xml::Field("ColumnCount", &SCaliHorizonConfig_BigImage::ColumnCount));

/// A selected unit: a SubItem with the attribute UnitId.
constexpr auto kSelectedUnitIds = xml::List("SelectedUnitIdArray", xml::Unknown::NodeNameColon, xml::kSubItem);
constexpr std::string_view kUnitId = "UnitId";
// clang-format on

}  // namespace

struct CSerialize_CaliConfig_Horizon::Format {
    using Self = CSerialize_CaliConfig_Horizon;
    // clang-format off
    static constexpr auto kDotSizeModeInfo = calibration::CurrentWithSupportList<EDotSizeMode>(
        "Bidirection_DotSizeModeInfo", &Self::Read_Bidirection_DotSizeMode_SupportList,
        &Self::Write_Bidirection_DotSizeMode_SupportList);

    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kDotSizeModeInfo, &Self::Read_Bidirection_DotSizeModeInfo,
                     &Self::Write_Bidirection_DotSizeModeInfo),
        xml::Section(kCaliParam, &Self::Read_CaliParam_Horizontal, &Self::Write_CaliParam_Horizontal),
        xml::Section(kImage, &Self::Read_CaliHorizonConfig_Image, &Self::Write_CaliHorizonConfig_Image),
        xml::Section(kBidirImage, &Self::Read_CaliBidirConfig_Image, &Self::Write_CaliBidirConfig_Image),
        xml::Section(kBigImage, &Self::Read_CaliHorizonConfig_BigImage, &Self::Write_CaliHorizonConfig_BigImage),
        xml::Section(kSelectedUnitIds, &Self::Read_SelectedUnitId_Array, &Self::Write_SelectedUnitId_Array));
    // clang-format on
};

CSerialize_CaliConfig_Horizon::CSerialize_CaliConfig_Horizon() {
    m_Bidirection_DotSizeMode.m_Current = EDotSizeMode::_2_Middle;
    m_Bidirection_DotSizeMode.m_Support = {EDotSizeMode::_1_Small, EDotSizeMode::_2_Middle, EDotSizeMode::_3_Big};
}

CSerialize_CaliConfig_Horizon::CSerialize_CaliConfig_Horizon(const CSerialize_CaliConfig_Horizon& other) = default;

CSerialize_CaliConfig_Horizon& CSerialize_CaliConfig_Horizon::operator=(const CSerialize_CaliConfig_Horizon& other) =
    default;

CSerialize_CaliConfig_Horizon::~CSerialize_CaliConfig_Horizon() = default;

std::string CSerialize_CaliConfig_Horizon::XmlFileName() {
    return "CaliConfig_Horizon.xml";
}

bool CSerialize_CaliConfig_Horizon::Release() {
    m_SelectedUnitIdList.clear();
    return true;
}

bool CSerialize_CaliConfig_Horizon::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

bool CSerialize_CaliConfig_Horizon::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_CaliConfig_Horizon::Read_Bidirection_DotSizeModeInfo(xml::Node* node) {
    return Format::kDotSizeModeInfo.Read(node, m_Bidirection_DotSizeMode, QV_HERE, this);
}

bool CSerialize_CaliConfig_Horizon::Write_Bidirection_DotSizeModeInfo(xml::Document& doc, xml::Node* parent) {
    return Format::kDotSizeModeInfo.Write(doc, parent, m_Bidirection_DotSizeMode, this);
}

bool CSerialize_CaliConfig_Horizon::Read_Bidirection_DotSizeMode_SupportList(xml::Node* node) {
    return calibration::kSupportList.Read(node, m_Bidirection_DotSizeMode.m_Support, QV_HERE);
}

bool CSerialize_CaliConfig_Horizon::Write_Bidirection_DotSizeMode_SupportList(xml::Document& doc, xml::Node* parent) {
    return calibration::kSupportList.Write(doc, parent, m_Bidirection_DotSizeMode.m_Support);
}

bool CSerialize_CaliConfig_Horizon::Read_CaliParam_Horizontal(xml::Node* node) {
    return kCaliParam.Read(node, m_CaliParam_Horizontal, QV_HERE);
}

bool CSerialize_CaliConfig_Horizon::Write_CaliParam_Horizontal(xml::Document& doc, xml::Node* parent) {
    return kCaliParam.Write(doc, parent, m_CaliParam_Horizontal);
}

bool CSerialize_CaliConfig_Horizon::Read_CaliHorizonConfig_Image(xml::Node* node) {
    return kImage.Read(node, m_CaliHorizonConfig_Image, QV_HERE);
}

bool CSerialize_CaliConfig_Horizon::Write_CaliHorizonConfig_Image(xml::Document& doc, xml::Node* parent) {
    return kImage.Write(doc, parent, m_CaliHorizonConfig_Image);
}

bool CSerialize_CaliConfig_Horizon::Read_CaliBidirConfig_Image(xml::Node* node) {
    return kBidirImage.Read(node, m_CaliBidirConfig_Image, QV_HERE);
}

bool CSerialize_CaliConfig_Horizon::Write_CaliBidirConfig_Image(xml::Document& doc, xml::Node* parent) {
    return kBidirImage.Write(doc, parent, m_CaliBidirConfig_Image);
}

bool CSerialize_CaliConfig_Horizon::Read_CaliHorizonConfig_BigImage(xml::Node* node) {
    return kBigImage.Read(node, m_CaliHorizonConfig_BigImage, QV_HERE);
}

bool CSerialize_CaliConfig_Horizon::Write_CaliHorizonConfig_BigImage(xml::Document& doc, xml::Node* parent) {
    return kBigImage.Write(doc, parent, m_CaliHorizonConfig_BigImage);
}

bool CSerialize_CaliConfig_Horizon::Read_SelectedUnitId_Array(xml::Node* node) {
    m_SelectedUnitIdList.clear();
    return kSelectedUnitIds.ReadEach(node, QV_HERE, [this](xml::Node* item) { return Read_SelectedUnitId(item); });
}

bool CSerialize_CaliConfig_Horizon::Write_SelectedUnitId_Array(xml::Document& doc, xml::Node* parent) {
    return kSelectedUnitIds.WriteEach(doc, parent, m_SelectedUnitIdList, [&](xml::Node* array, int unitId) {
        return Write_SelectedUnitId(doc, array, unitId);
    });
}

bool CSerialize_CaliConfig_Horizon::Read_SelectedUnitId(xml::Node* node) {
    // Each UnitId attribute selects one unit.
    for (auto* attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute()) {
        if (xml::Name(attribute) != kUnitId) {
            xml::Skip(attribute, xml::Unknown::AttributeName, QV_HERE);
            continue;
        }
        int unitId = 0;
        if (!xml::Parse(xml::Text(attribute), unitId)) return QV_FAILURE();
        Append(m_SelectedUnitIdList, unitId);
    }
    return true;
}

bool CSerialize_CaliConfig_Horizon::Write_SelectedUnitId(xml::Document& doc, xml::Node* parent, int unitId) {
    xml::AddAttribute(doc, xml::AddElement(doc, parent, kSelectedUnitIds.item.name), kUnitId,
                      xml::Plain::Print(unitId));
    return true;
}

EDotSizeMode CSerialize_CaliConfig_Horizon::Bidirection_DotSizeMode_Get() {
    return m_Bidirection_DotSizeMode.m_Current;
}

bool CSerialize_CaliConfig_Horizon::Bidirection_DotSizeMode_Set(EDotSizeMode mode) {
    if (!calibration::Choose(m_Bidirection_DotSizeMode, mode)) return QV_FAILURE();
    return QV_CHECK(Serialize());
}

bool CSerialize_CaliConfig_Horizon::Bidirection_DotSizeMode_SupportList_Get(EDotSizeMode* buffer, int& count) {
    return QV_CHECK(SupportList_CopyOut(m_Bidirection_DotSizeMode.m_Support, buffer, count));
}

const SCaliParam_Horizontal& CSerialize_CaliConfig_Horizon::CaliParam_Horizontal_Get() {
    return m_CaliParam_Horizontal;
}

bool CSerialize_CaliConfig_Horizon::CaliParam_Horizontal_Set(const SCaliParam_Horizontal& param) {
    m_CaliParam_Horizontal = param;
    return QV_CHECK(Serialize());
}

const SCaliHorizonConfig_Image& CSerialize_CaliConfig_Horizon::CaliHorizonConfig_Image_Get() {
    return m_CaliHorizonConfig_Image;
}

const SCaliBidirConfig_Image& CSerialize_CaliConfig_Horizon::CaliBidirConfig_Image_Get() {
    return m_CaliBidirConfig_Image;
}

const SCaliHorizonConfig_BigImage& CSerialize_CaliConfig_Horizon::CaliHorizonConfig_BigImage_Get() {
    return m_CaliHorizonConfig_BigImage;
}

const std::vector<int>& CSerialize_CaliConfig_Horizon::SelectedUnitIdList_Get() {
    return m_SelectedUnitIdList;
}

bool CSerialize_CaliConfig_Horizon::SelectedUnitIdList_Set(int* ids, int count) {
    if (ids == nullptr || count < 1 || !Assign(m_SelectedUnitIdList, ids, count)) return QV_FAILURE();
    return QV_CHECK(Serialize());
}
