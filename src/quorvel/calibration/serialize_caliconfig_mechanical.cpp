/*
 * Holds the settings of several mechanical calibration prints and moves them between memory and
 * XML. Constant layouts tie XML names to struct fields, and Format joins those layouts to the
 * member functions that read and write each part. Read_SubNode goes through Format::kRoot to a
 * reader, which fills its member or throws when Whole sees a failed read; Write_SubNode uses the
 * same table in the other direction. The two unit lists grow by appending, so they are emptied
 * when the first element arrives. The setters change a member first and then call Serialize(), so
 * the new value stays in memory even if that call fails.
 */
#include "quorvel/calibration/serialize_caliconfig_mechanical.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "quorvel/calibration/calibration_common.h"
#include "quorvel/job/serialize_resolution.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

// A malformed number ends the load as an error would: no reader of this file fails for it or logs "failure", and the
// load fails with the base's record of the cause. A reader that is not ended so always succeeds.
struct SMalformedNumber : std::runtime_error {
    SMalformedNumber() : std::runtime_error("a malformed number") {}
};

/// True, for what a reader read; ends the load if a malformed number stopped it. Splitting a list at "," cannot fail,
/// so nothing else stops a reader of this file.
bool Whole(bool read) {
    if (!read) throw SMalformedNumber();
    return true;
}

bool IsFirstElement(xml::Node* node) {
    // Compares addresses, so among the children of one parent it is true for a single node.
    // Dereferencing begin() relies on node being an element under its parent, since the range then
    // has at least one entry.
    return *xml::Elements(node->parent()).begin() == node;
}

// clang-format off
constexpr auto kSurfaceParallelImage = xml::Children("SurfaceParallel_Image", xml::Unknown::ElementNameCamel,
    xml::Field("BigBlockWidth_mm", &SSurfaceParallel_Image::BigBlockWidth_mm),
    xml::Field("ConnectLineWidth_mm", &SSurfaceParallel_Image::ConnectLineWidth_mm),
    xml::Field("ConnectLineHeight_mm", &SSurfaceParallel_Image::ConnectLineHeight_mm),
    xml::Field("SmallBlockWidth_mm", &SSurfaceParallel_Image::SmallBlockWidth_mm),
    xml::Field("Interval_mm", &SSurfaceParallel_Image::Interval_mm),
    xml::Field("LoopCount", &SSurfaceParallel_Image::LoopCount));

// The two kinds of unit record have one form.
template <class Unit>
constexpr auto UnitInfo() {
    // A pointer to member carries the type of its struct, so one constant cannot serve both
    // records and the layout is made anew for each Unit. A Unit without a UnitId or a SpitIndex
    // member does not compile here.
    return xml::Attributes("SubItem", xml::Unknown::AttributeName,
        xml::Field("UnitId", &Unit::UnitId),
        xml::Field("SpitIndex", &Unit::SpitIndex));
}

// The records here, in HeadVertical_UnitInfo_Array and in HACH_BaseHeadList are all named SubItem,
// so only the enclosing element tells which list a record belongs to.
constexpr auto kSurfaceParallelUnits =
    xml::List("SurfaceParallel_UnitInfo_Array", xml::Unknown::NodeNameColon, UnitInfo<SSurfaceParallel_UnitInfo>());

constexpr auto kHeadVerticalImage = xml::Children("HeadVertical_Image", xml::Unknown::ElementNameCamel,
    xml::Field("LineCount", &SHeadVertical_Image::LineCount),
    xml::Field("LineInterval_mm", &SHeadVertical_Image::LineInterval_mm),
    xml::Field("LineWidth_mm", &SHeadVertical_Image::LineWidth_mm),
    xml::Field("OverlapPercent", &SHeadVertical_Image::OverlapPercent),
    xml::Field("Interval_mm", &SHeadVertical_Image::Interval_mm),
    xml::Field("LoopCount", &SHeadVertical_Image::LoopCount));

constexpr auto kHeadVerticalUnits =
    xml::List("HeadVertical_UnitInfo_Array", xml::Unknown::NodeNameColon, UnitInfo<SHeadVertical_UnitInfo>());

// ColorIndexOfBase is compared with the entries of ColorIndexList in ColorAlignment_ColorInfo_Get:
// it is a value from that list, not a position in it.
constexpr auto kColorAlignmentImage = xml::Children("ColorAlignment_Image", xml::Unknown::ElementNameCamel,
    xml::Field("ImageInterval_mm", &SColorAlignment_Image::ImageInterval_mm),
    xml::Field("LineWidth_mm", &SColorAlignment_Image::LineWidth_mm),
    xml::Field("LineInterval_mm", &SColorAlignment_Image::LineInterval_mm),
    xml::Field("ColorIndexOfBase", &SColorAlignment_Image::ColorIndexOfBase));

// LineIndex is the key of a record and HeadIndex its value: HACH_BaseHeadIndex_Get and
// HACH_BaseHeadIndex_Set both go by LineIndex.
constexpr auto kBaseHead = xml::Attributes("SubItem", xml::Unknown::AttributeName,
    xml::Field("LineIndex", &SHeadAlignmentBaseHead::LineIndex),
    xml::Field("HeadIndex", &SHeadAlignmentBaseHead::HeadIndex));

// Read_HACH_BaseHead and Write_HACH_BaseHead use kBaseHead directly, where the unit functions take
// the item layout of their list. If the item layout given here changes, those two functions have
// to change with it.
constexpr auto kBaseHeadList = xml::List("HACH_BaseHeadList", xml::Unknown::NodeNameColon, kBaseHead);

// This part is nested in HeadAlignmentConfig_Horizontal, while kHacvImage below is a section of
// the root. The names differ by one letter and some fields are shared, so check which of the two
// you are editing.
constexpr auto kHachImage = xml::Children("HACH_Image", xml::Unknown::ElementNameCamel,
    xml::Field("HeadImageInterval_mm", &SHACH_Image::HeadImageInterval_mm),
    xml::Field("LineWidth_mm", &SHACH_Image::LineWidth_mm),
    xml::Field("LineInterval_mm", &SHACH_Image::LineInterval_mm),
    xml::Field("LoopInterval_mm", &SHACH_Image::LoopInterval_mm),
    xml::Field("LoopCount", &SHACH_Image::LoopCount));

constexpr auto kHacvImage = xml::Children("HACV_Image", xml::Unknown::ElementNameCamel,
    xml::Field("LineWidth_mm", &SHACV_Image::LineWidth_mm),
    xml::Field("OverlapPercent", &SHACV_Image::OverlapPercent),
    xml::Field("DistanceBlock2Rectangle_mm", &SHACV_Image::DistanceBlock2Rectangle_mm),
    xml::Field("LoopInterval_mm", &SHACV_Image::LoopInterval_mm),
    xml::Field("LoopCount", &SHACV_Image::LoopCount));
// clang-format on

}  // namespace

// As a nested struct, Format may name members of the class that are not public, which the
// constants in the unnamed namespace could not. Layouts that need only struct fields stay outside;
// those that call back into the class are in here.
struct CSerialize_CaliConfig_Mechanical::Format {
    using Self = CSerialize_CaliConfig_Mechanical;
    // clang-format off
    static constexpr auto kSpeedInfo = calibration::CurrentWithSupportList<EPrintSpeedMode>(
        "SurfaceParallel_SpeedInfo", &Self::Read_SurfaceParallel_Speed_SupportList,
        &Self::Write_SurfaceParallel_Speed_SupportList);

    // Differs from kSpeedInfo in its value type, a plain int, and in its pair of list functions.
    // Each info needs its own pair because the functions take no argument that says which
    // m_Support is meant.
    static constexpr auto kResolutionInfo = calibration::CurrentWithSupportList<int>(
        "SurfaceParallel_ResolutionInfo", &Self::Read_SurfaceParallel_Resolution_SupportList,
        &Self::Write_SurfaceParallel_Resolution_SupportList);

    // ColorIndexList is one text split at commas, so "0,2,3" gives the three entries 0, 2 and 3.
    // The image is read by a member function, so a Load of this layout has to be given the object
    // as well as the struct.
    static constexpr auto kColorAlignmentConfig = xml::Children("ColorAlignmentConfig",
                                                                xml::Unknown::ElementNameCamel,
        xml::Field("Enable", &SColorAlignmentConfig::Enable),
        xml::Field("ColorIndexList", &SColorAlignmentConfig::ColorIndexList, xml::CommaList()),
        xml::Section(kColorAlignmentImage, &Self::Read_ColorAlignment_Image, &Self::Write_ColorAlignment_Image));

    // The list of base heads goes through a reader of its own because the old entries have to be
    // cleared before the new ones are added; Enable needs no such step and is a plain field.
    static constexpr auto kHeadAlignmentConfig = xml::Children("HeadAlignmentConfig_Horizontal",
                                                               xml::Unknown::ElementNameCamel,
        xml::Field("Enable", &SHeadAlignmentConfig_Horizontal::Enable),
        xml::Section(kBaseHeadList, &Self::Read_HACH_BaseHeadList, &Self::Write_HACH_BaseHeadList),
        xml::Section(kHachImage, &Self::Read_HACH_Image, &Self::Write_HACH_Image));

    // Each section pairs a layout with the reader and the writer of the same part, and a new part
    // has to be entered here to take part in both directions. The initialiser of a static member
    // sees only members declared before it, so kRoot has to stay below the layouts it uses.
    static constexpr auto kRoot = xml::Root(xml::Unknown::NodeName,
        xml::Section(kSpeedInfo, &Self::Read_SurfaceParallel_SpeedInfo, &Self::Write_SurfaceParallel_SpeedInfo),
        xml::Section(kResolutionInfo, &Self::Read_SurfaceParallel_ResolutionInfo,
                     &Self::Write_SurfaceParallel_ResolutionInfo),
        xml::Section(kSurfaceParallelImage, &Self::Read_SurfaceParallel_Image, &Self::Write_SurfaceParallel_Image),
        xml::Section(kSurfaceParallelUnits, &Self::Read_SurfaceParallel_UnitInfo_Array,
                     &Self::Write_SurfaceParallel_UnitInfo_Array),
        xml::Section(kHeadVerticalImage, &Self::Read_HeadVertical_Image, &Self::Write_HeadVertical_Image),
        xml::Section(kHeadVerticalUnits, &Self::Read_HeadVertical_UnitInfo_Array,
                     &Self::Write_HeadVertical_UnitInfo_Array),
        xml::Section(kColorAlignmentConfig, &Self::Read_ColorAlignmentConfig, &Self::Write_ColorAlignmentConfig),
        xml::Section(kHeadAlignmentConfig, &Self::Read_HeadAlignmentConfig_Horizontal,
                     &Self::Write_HeadAlignmentConfig_Horizontal),
        xml::Section(kHacvImage, &Self::Read_HACV_Image, &Self::Write_HACV_Image));
    // clang-format on
};

// Sets the values that hold until a load or a setter replaces them. The current resolution comes
// from the printer maximum and the supported ones from the job resolutions, two separate queries,
// so the current value is set even when the list is empty. QV_Resolution() has to be usable by the
// time an object is constructed.
CSerialize_CaliConfig_Mechanical::CSerialize_CaliConfig_Mechanical() {
    m_SurfaceParallel_Speed.m_Current = EPrintSpeedMode::Middle;
    m_SurfaceParallel_Speed.m_Support = {EPrintSpeedMode::Low, EPrintSpeedMode::Middle, EPrintSpeedMode::High};
    m_SurfaceParallel_Resolution.m_Current = QV_Resolution().XPrinterResolution_Max_Get();
    // No job resolution qualifies: the list stays empty.
    QV_Resolution().XJobResolution_SupportList_Get(m_SurfaceParallel_Resolution.m_Support);
}

// Copies member by member, so the new object has unit lists of its own and a later load into one
// object does not change the lists of the other.
CSerialize_CaliConfig_Mechanical::CSerialize_CaliConfig_Mechanical(const CSerialize_CaliConfig_Mechanical& other) =
    default;

CSerialize_CaliConfig_Mechanical& CSerialize_CaliConfig_Mechanical::operator=(
    const CSerialize_CaliConfig_Mechanical& other) = default;

CSerialize_CaliConfig_Mechanical::~CSerialize_CaliConfig_Mechanical() {
    // Called from a destructor, this runs the Release of this class even if a derived class has
    // one of its own.
    Release();
}

std::string CSerialize_CaliConfig_Mechanical::XmlFileName() {
    return "CaliConfig_Mechanical.xml";
}

// Empties the two unit lists and nothing else: the images, the speed and resolution choices and
// the two alignment configs keep their values. Returns true in every case, and calling it on empty
// lists does no harm.
bool CSerialize_CaliConfig_Mechanical::Release() {
    m_SurfaceParallel_UnitInfo.clear();
    m_HeadVertical_UnitInfo.clear();
    return true;
}

// Clearing has to come before the dispatch, because the first element may itself be a unit array
// whose records are about to be appended. Without it a second load into the same object would
// double the lists: two units in the file would become four in memory. Later elements must not
// clear, or they would drop units read just before.
bool CSerialize_CaliConfig_Mechanical::Read_SubNode(xml::Node* node) {
    if (IsFirstElement(node)) Release();
    return Format::kRoot.Read(node, *this, QV_HERE);
}

// The table holds pointers to member functions, which need an object to run on, hence *this.
// QV_HERE gives the table this method as the place to name.
bool CSerialize_CaliConfig_Mechanical::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

// The layout gets both the member to fill and this, because it calls
// Read_SurfaceParallel_Speed_SupportList on the object for the nested list. A malformed number
// leaves through Whole as an exception, so a return from here is true.
bool CSerialize_CaliConfig_Mechanical::Read_SurfaceParallel_SpeedInfo(xml::Node* node) {
    return Whole(Format::kSpeedInfo.Load(node, m_SurfaceParallel_Speed, QV_HERE, this));
}

bool CSerialize_CaliConfig_Mechanical::Write_SurfaceParallel_SpeedInfo(xml::Document& doc, xml::Node* parent) {
    return QV_CHECK(Format::kSpeedInfo.Write(doc, parent, m_SurfaceParallel_Speed, this));
}

// Called back by kSpeedInfo while Read_SurfaceParallel_SpeedInfo is still running, and fills
// m_Support of the same member that the outer read is working on.
bool CSerialize_CaliConfig_Mechanical::Read_SurfaceParallel_Speed_SupportList(xml::Node* node) {
    return Whole(calibration::kSupportList.Load(node, m_SurfaceParallel_Speed.m_Support, QV_HERE, nullptr));
}

bool CSerialize_CaliConfig_Mechanical::Write_SurfaceParallel_Speed_SupportList(xml::Document& doc, xml::Node* parent) {
    return calibration::kSupportList.Write(doc, parent, m_SurfaceParallel_Speed.m_Support);
}

bool CSerialize_CaliConfig_Mechanical::Read_SurfaceParallel_ResolutionInfo(xml::Node* node) {
    return Whole(Format::kResolutionInfo.Load(node, m_SurfaceParallel_Resolution, QV_HERE, this));
}

bool CSerialize_CaliConfig_Mechanical::Write_SurfaceParallel_ResolutionInfo(xml::Document& doc, xml::Node* parent) {
    return QV_CHECK(Format::kResolutionInfo.Write(doc, parent, m_SurfaceParallel_Resolution, this));
}

// The counterpart of the speed list reader; the target member is the only difference, and it has
// to match the info that names this function in Format.
bool CSerialize_CaliConfig_Mechanical::Read_SurfaceParallel_Resolution_SupportList(xml::Node* node) {
    return Whole(calibration::kSupportList.Load(node, m_SurfaceParallel_Resolution.m_Support, QV_HERE, nullptr));
}

bool CSerialize_CaliConfig_Mechanical::Write_SurfaceParallel_Resolution_SupportList(xml::Document& doc,
                                                                                    xml::Node* parent) {
    return calibration::kSupportList.Write(doc, parent, m_SurfaceParallel_Resolution.m_Support);
}

// The layout consists of plain fields and calls no member function, so nullptr is passed where
// other readers pass this. Adding a section to such a layout means passing the object here too.
bool CSerialize_CaliConfig_Mechanical::Read_SurfaceParallel_Image(xml::Node* node) {
    return Whole(kSurfaceParallelImage.Load(node, m_SurfaceParallel_Image, QV_HERE, nullptr));
}

bool CSerialize_CaliConfig_Mechanical::Write_SurfaceParallel_Image(xml::Document& doc, xml::Node* parent) {
    return kSurfaceParallelImage.Write(doc, parent, m_SurfaceParallel_Image);
}

// Does not clear the list first: Read_SubNode has done so at the first element. Two arrays of this
// name in one file therefore add up, the records of the second after those of the first.
bool CSerialize_CaliConfig_Mechanical::Read_SurfaceParallel_UnitInfo_Array(xml::Node* node) {
    return kSurfaceParallelUnits.ReadEach(node, QV_HERE,
                                          [this](xml::Node* item) { return Read_SurfaceParallel_UnitInfo(item); });
}

// The lambda gets the array element just made and one stored unit, and writes the unit under that
// element, so the file keeps the order of the vector and a load restores it.
bool CSerialize_CaliConfig_Mechanical::Write_SurfaceParallel_UnitInfo_Array(xml::Document& doc, xml::Node* parent) {
    return kSurfaceParallelUnits.WriteEach(doc, parent, m_SurfaceParallel_UnitInfo, [&](xml::Node* array, auto& unit) {
        return Write_SurfaceParallel_UnitInfo(doc, array, unit);
    });
}

// Reads into a local record and appends it only once it is complete. If a number is malformed,
// Whole throws before Append, so a half-read unit does not enter the list, while units appended
// earlier stay in it. The record starts value-initialised, so nothing carries over from the item
// before.
bool CSerialize_CaliConfig_Mechanical::Read_SurfaceParallel_UnitInfo(xml::Node* node) {
    SSurfaceParallel_UnitInfo unit{};
    Whole(kSurfaceParallelUnits.item.Load(node, unit, QV_HERE, nullptr));
    Append(m_SurfaceParallel_UnitInfo, unit);
    return true;
}

bool CSerialize_CaliConfig_Mechanical::Write_SurfaceParallel_UnitInfo(xml::Document& doc, xml::Node* parent,
                                                                      const SSurfaceParallel_UnitInfo& unit) {
    return kSurfaceParallelUnits.item.Write(doc, parent, unit);
}

bool CSerialize_CaliConfig_Mechanical::Read_HeadVertical_Image(xml::Node* node) {
    return Whole(kHeadVerticalImage.Load(node, m_HeadVertical_Image, QV_HERE, nullptr));
}

bool CSerialize_CaliConfig_Mechanical::Write_HeadVertical_Image(xml::Document& doc, xml::Node* parent) {
    return kHeadVerticalImage.Write(doc, parent, m_HeadVertical_Image);
}

// Follows the same rule as the surface-parallel array: records are appended, and the clearing is
// left to Read_SubNode.
bool CSerialize_CaliConfig_Mechanical::Read_HeadVertical_UnitInfo_Array(xml::Node* node) {
    return kHeadVerticalUnits.ReadEach(node, QV_HERE,
                                       [this](xml::Node* item) { return Read_HeadVertical_UnitInfo(item); });
}

bool CSerialize_CaliConfig_Mechanical::Write_HeadVertical_UnitInfo_Array(xml::Document& doc, xml::Node* parent) {
    return kHeadVerticalUnits.WriteEach(doc, parent, m_HeadVertical_UnitInfo, [&](xml::Node* array, auto& unit) {
        return Write_HeadVertical_UnitInfo(doc, array, unit);
    });
}

// Complete records only, as in Read_SurfaceParallel_UnitInfo: Append is not reached when Load
// fails.
bool CSerialize_CaliConfig_Mechanical::Read_HeadVertical_UnitInfo(xml::Node* node) {
    SHeadVertical_UnitInfo unit{};
    Whole(kHeadVerticalUnits.item.Load(node, unit, QV_HERE, nullptr));
    Append(m_HeadVertical_UnitInfo, unit);
    return true;
}

bool CSerialize_CaliConfig_Mechanical::Write_HeadVertical_UnitInfo(xml::Document& doc, xml::Node* parent,
                                                                   const SHeadVertical_UnitInfo& unit) {
    return kHeadVerticalUnits.item.Write(doc, parent, unit);
}

// Passes this because the layout calls Read_ColorAlignment_Image for its nested part. An exception
// thrown in that inner reader passes through this one as well, with no handler here to stop it.
bool CSerialize_CaliConfig_Mechanical::Read_ColorAlignmentConfig(xml::Node* node) {
    return Whole(Format::kColorAlignmentConfig.Load(node, m_ColorAlignmentConfig, QV_HERE, this));
}

bool CSerialize_CaliConfig_Mechanical::Write_ColorAlignmentConfig(xml::Document& doc, xml::Node* parent) {
    return QV_CHECK(Format::kColorAlignmentConfig.Write(doc, parent, m_ColorAlignmentConfig, this));
}

// The target is a struct inside m_ColorAlignmentConfig, not a member of its own, so this fills
// part of what the outer reader is loading.
bool CSerialize_CaliConfig_Mechanical::Read_ColorAlignment_Image(xml::Node* node) {
    return Whole(kColorAlignmentImage.Load(node, m_ColorAlignmentConfig.ColorAlignment_Image, QV_HERE, nullptr));
}

bool CSerialize_CaliConfig_Mechanical::Write_ColorAlignment_Image(xml::Document& doc, xml::Node* parent) {
    return kColorAlignmentImage.Write(doc, parent, m_ColorAlignmentConfig.ColorAlignment_Image);
}

bool CSerialize_CaliConfig_Mechanical::Read_HeadAlignmentConfig_Horizontal(xml::Node* node) {
    return Whole(Format::kHeadAlignmentConfig.Load(node, m_HeadAlignmentConfig_Horizontal, QV_HERE, this));
}

bool CSerialize_CaliConfig_Mechanical::Write_HeadAlignmentConfig_Horizontal(xml::Document& doc, xml::Node* parent) {
    return QV_CHECK(Format::kHeadAlignmentConfig.Write(doc, parent, m_HeadAlignmentConfig_Horizontal, this));
}

// Clears its list itself, since Release leaves it alone. The base heads read last therefore
// replace earlier ones, where the unit arrays add up.
bool CSerialize_CaliConfig_Mechanical::Read_HACH_BaseHeadList(xml::Node* node) {
    m_HeadAlignmentConfig_Horizontal.HACH_BaseHeadList.clear();
    return kBaseHeadList.ReadEach(node, QV_HERE, [this](xml::Node* item) { return Read_HACH_BaseHead(item); });
}

bool CSerialize_CaliConfig_Mechanical::Write_HACH_BaseHeadList(xml::Document& doc, xml::Node* parent) {
    return QV_CHECK(kBaseHeadList.WriteEach(
        doc, parent, m_HeadAlignmentConfig_Horizontal.HACH_BaseHeadList,
        [&](xml::Node* list, const SHeadAlignmentBaseHead& head) { return Write_HACH_BaseHead(doc, list, head); }));
}

// The list was emptied by Read_HACH_BaseHeadList, so appending keeps the order of the file.
// Records with the same LineIndex are not merged here; each one is added.
bool CSerialize_CaliConfig_Mechanical::Read_HACH_BaseHead(xml::Node* node) {
    SHeadAlignmentBaseHead head{};
    Whole(kBaseHead.Load(node, head, QV_HERE, nullptr));
    Append(m_HeadAlignmentConfig_Horizontal.HACH_BaseHeadList, head);
    return true;
}

bool CSerialize_CaliConfig_Mechanical::Write_HACH_BaseHead(xml::Document& doc, xml::Node* parent,
                                                           const SHeadAlignmentBaseHead& head) {
    return kBaseHead.Write(doc, parent, head);
}

bool CSerialize_CaliConfig_Mechanical::Read_HACH_Image(xml::Node* node) {
    return Whole(kHachImage.Load(node, m_HeadAlignmentConfig_Horizontal.HACH_Image, QV_HERE, nullptr));
}

bool CSerialize_CaliConfig_Mechanical::Write_HACH_Image(xml::Document& doc, xml::Node* parent) {
    return kHachImage.Write(doc, parent, m_HeadAlignmentConfig_Horizontal.HACH_Image);
}

bool CSerialize_CaliConfig_Mechanical::Read_HACV_Image(xml::Node* node) {
    return Whole(kHacvImage.Load(node, m_HACV_Image, QV_HERE, nullptr));
}

bool CSerialize_CaliConfig_Mechanical::Write_HACV_Image(xml::Document& doc, xml::Node* parent) {
    return kHacvImage.Write(doc, parent, m_HACV_Image);
}

// The operations.

bool CSerialize_CaliConfig_Mechanical::SurfaceParallel_PrintSpeed_Set(EPrintSpeedMode mode) {
    // A mode that Choose turns down ends the call before Serialize(), so a refused choice writes
    // nothing.
    if (!calibration::Choose(m_SurfaceParallel_Speed, mode)) return QV_FAILURE();
    return QV_CHECK(Serialize());
}

bool CSerialize_CaliConfig_Mechanical::SurfaceParallel_PrintSpeed_SupportList_Get(EPrintSpeedMode* buffer, int& count) {
    // Buffer and count go to SupportList_CopyOut unchecked by this method, so the meaning of count
    // before and after the call is settled there.
    return QV_CHECK(SupportList_CopyOut(m_SurfaceParallel_Speed.m_Support, buffer, count));
}

bool CSerialize_CaliConfig_Mechanical::SurfaceParallel_Resolution_Set(int resolution) {
    // As with the speed, Serialize() is reached only for a resolution that Choose accepts.
    if (!calibration::Choose(m_SurfaceParallel_Resolution, resolution)) return QV_FAILURE();
    return QV_CHECK(Serialize());
}

bool CSerialize_CaliConfig_Mechanical::SurfaceParallel_Resolution_SupportList_Get(int* buffer, int& count) {
    return QV_CHECK(SupportList_CopyOut(m_SurfaceParallel_Resolution.m_Support, buffer, count));
}

// Gives a reference to the live member: a later Set or load shows through it, so copy the struct
// if the values must stay as they are.
const SSurfaceParallel_Image& CSerialize_CaliConfig_Mechanical::SurfaceParallel_Image_Get() {
    return m_SurfaceParallel_Image;
}

// Stores the image as given, without a range check. False means that Serialize() failed; the new
// image is in memory all the same.
bool CSerialize_CaliConfig_Mechanical::SurfaceParallel_Image_Set(const SSurfaceParallel_Image& image) {
    m_SurfaceParallel_Image = image;
    return QV_CHECK(Serialize());
}

// The next load clears and refills this vector, after which pointers and iterators into it are no
// longer valid.
const std::vector<SSurfaceParallel_UnitInfo>& CSerialize_CaliConfig_Mechanical::SurfaceParallel_UnitInfo_List() {
    return m_SurfaceParallel_UnitInfo;
}

const SHeadVertical_Image& CSerialize_CaliConfig_Mechanical::HeadVertical_Image_Get() {
    return m_HeadVertical_Image;
}

bool CSerialize_CaliConfig_Mechanical::HeadVertical_Image_Set(const SHeadVertical_Image& image) {
    m_HeadVertical_Image = image;
    return QV_CHECK(Serialize());
}

const std::vector<SHeadVertical_UnitInfo>& CSerialize_CaliConfig_Mechanical::HeadVertical_UnitInfo_List() {
    return m_HeadVertical_UnitInfo;
}

const SColorAlignmentConfig& CSerialize_CaliConfig_Mechanical::ColorAlignmentConfig_Get() {
    return m_ColorAlignmentConfig;
}

const std::vector<int>& CSerialize_CaliConfig_Mechanical::ColorAlignment_ColorIndexList_Get() {
    return m_ColorAlignmentConfig.ColorIndexList;
}

// Works out the line positions of each colour. If the base colour is in the list, it takes the
// even positions and the others take the odd ones between them, so every other colour has a base
// line on both sides. With colours 0, 1, 2, 3 and base 1, colour 1 gets 0, 2, 4, 6, and colours 0,
// 2 and 3 get 1, 3 and 5.
bool CSerialize_CaliConfig_Mechanical::ColorAlignment_ColorInfo_Get(std::vector<SColorAlignment_ColorInfo>& out) {
    const std::vector<int>& colours = m_ColorAlignmentConfig.ColorIndexList;
    const int base = m_ColorAlignmentConfig.ColorAlignment_Image.ColorIndexOfBase;
    out.clear();
    // Without the base in the list there is nothing to interleave: each colour gets one line at
    // its own position, so 4, 5, 6 go to 0, 1, 2. An empty list also ends here and gives an empty
    // result.
    if (std::find(colours.begin(), colours.end(), base) == colours.end()) {
        for (int i = 0; i < CountOf(colours); ++i) out.push_back({colours[i], {i}});
        return true;
    }
    // Drops every occurrence of the base, so a base listed twice still gives one entry. Other
    // colours keep their order and their duplicates.
    std::vector<int> others;
    std::copy_if(colours.begin(), colours.end(), std::back_inserter(others),
                 [&](int colour) { return colour != base; });
    SColorAlignment_ColorInfo baseLines{base, {}};
    // The bound is <= because n other colours need n + 1 base lines, one after the last colour
    // too. With no others the base gets the single position 0.
    for (int j = 0; j <= CountOf(others); ++j) baseLines.LinePositionList.push_back(2 * j);
    out.push_back(std::move(baseLines));
    for (int j = 0; j < CountOf(others); ++j) out.push_back({others[j], {2 * j + 1}});
    return true;
}

bool CSerialize_CaliConfig_Mechanical::ColorAlignment_ImageConfig_Get(SColorAlignment_Image& out) {
    out = m_ColorAlignmentConfig.ColorAlignment_Image;
    return true;
}

// Replaces the image part alone; Enable and ColorIndexList keep their values. The new
// ColorIndexOfBase is not checked against the list, a case ColorAlignment_ColorInfo_Get handles on
// its own.
bool CSerialize_CaliConfig_Mechanical::ColorAlignment_ImageConfig_Set(const SColorAlignment_Image& image) {
    m_ColorAlignmentConfig.ColorAlignment_Image = image;
    return QV_CHECK(Serialize());
}

const SHeadAlignmentConfig_Horizontal& CSerialize_CaliConfig_Mechanical::HeadAlignmentConfig_Horizontal_Get() {
    return m_HeadAlignmentConfig_Horizontal;
}

// Copies the list and the image only, so Enable in out keeps the value the caller gave it. The
// overload without a parameter gives the whole struct.
bool CSerialize_CaliConfig_Mechanical::HeadAlignmentConfig_Horizontal_Get(SHeadAlignmentConfig_Horizontal& out) {
    out.HACH_BaseHeadList = m_HeadAlignmentConfig_Horizontal.HACH_BaseHeadList;
    out.HACH_Image = m_HeadAlignmentConfig_Horizontal.HACH_Image;
    return true;
}

// Gives 0 for a line without a record, which a caller cannot tell from a record that names head 0.
int CSerialize_CaliConfig_Mechanical::HACH_BaseHeadIndex_Get(int lineIndex) {
    const SHeadAlignmentBaseHead* head =
        FindBy(m_HeadAlignmentConfig_Horizontal.HACH_BaseHeadList, &SHeadAlignmentBaseHead::LineIndex, lineIndex);
    return head ? head->HeadIndex : 0;
}

// Goes by the same LineIndex key as the getter above, and neither index is checked against a range
// here. The whole configuration is then saved, not just this record.
bool CSerialize_CaliConfig_Mechanical::HACH_BaseHeadIndex_Set(int lineIndex, int headIndex) {
    Merge(m_HeadAlignmentConfig_Horizontal.HACH_BaseHeadList, &SHeadAlignmentBaseHead::LineIndex,
          {lineIndex, headIndex});
    return QV_CHECK(Serialize());
}

const SHACH_Image& CSerialize_CaliConfig_Mechanical::HACH_Image_Get() {
    return m_HeadAlignmentConfig_Horizontal.HACH_Image;
}

bool CSerialize_CaliConfig_Mechanical::HACH_Image_Set(const SHACH_Image& image) {
    m_HeadAlignmentConfig_Horizontal.HACH_Image = image;
    return QV_CHECK(Serialize());
}

const SHACV_Image& CSerialize_CaliConfig_Mechanical::HACV_Image_Get() {
    return m_HACV_Image;
}

// Changes the root-level image; the one inside HeadAlignmentConfig_Horizontal is set by
// HACH_Image_Set.
bool CSerialize_CaliConfig_Mechanical::HACV_Image_Set(const SHACV_Image& image) {
    m_HACV_Image = image;
    return QV_CHECK(Serialize());
}
