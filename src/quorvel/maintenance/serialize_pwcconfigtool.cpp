/*
 * Holds cleaning procedures in three levels: sets keyed by a clean type, named procedures within a
 * set, and ordered steps within a procedure, a step being a type with a raw parameter block. A
 * table with one row for each step kind joins type, element name, block size, reader and writer,
 * so that loading finds a row by element and saving finds it by type. Loading replaces the sets in
 * memory. The edits at the end change memory first and then save, to the object's own file or to a
 * path the caller gives.
 */
#include "quorvel/maintenance/serialize_pwcconfigtool.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "quorvel/maintenance/spitparam.h"
#include "quorvel/maintenance/stepkinds.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/lists.h"
#include "quorvel/support/log.h"
#include "quorvel/support/xml.h"

using namespace quorvel;

namespace {

using Steps = std::list<CPWCSubOperationParam*>;

// clang-format off
constexpr auto kPwcConfigToolCommon = xml::Children("SPwcConfigToolCommon", xml::Unknown::NodeNameColon,
    xml::Field("ShowUI", &SPwcConfigToolCommon::ShowUI));

constexpr auto kAvailableOperationList = xml::List("AvailableOperationList", xml::Unknown::ElementNameCamel,
    xml::kSubItem);

// Read_PWCConfigCleanData compares this name itself, to tell the type element from the procedure
// array beside it.
constexpr auto kCleanType = xml::Value("PWCConfigCleanType");
// clang-format on

constexpr std::string_view kSetArray = "PWCConfigCleanData_Array";
// The nesting in the file: kSetArray holds kSet elements; a set holds its clean type and one
// kProcedureArray; that holds kProcedure elements; a procedure holds its name key and one kSteps
// element.
constexpr std::string_view kSet = "PWCConfigCleanData";
constexpr std::string_view kProcedureArray = "PWCConfigCleanData_Sub_Array";
constexpr std::string_view kProcedure = "PWCConfigCleanData_Sub";
// Holds the step elements directly. No separate type field is stored: the name of a step element
// tells its kind.
constexpr std::string_view kSteps = "PWCMultipleOperationParam";

/// The form of a step element of a kind whose block has the type Block and the XML form `shape`. Read and Write are
/// the bodies of the step's named reader and writer, and log in the name of the site they are given.
template <class Block, class Shape>
struct StepForm {
    // Given to the step by Read and copied into the table row by KindRow, so that a loaded step is
    // found again by the same row when it is saved.
    EPWCOperationType type;
    // Must offer a name, Load and Write. KindRow takes the element name from it, while Read and
    // Write run it on a typed block.
    Shape shape;

    // Loads into a local block and touches the step after that has worked, so a failed load leaves
    // the step as it was.
    template <class Owner>
    bool Read(xml::Node* node, CPWCSubOperationParam& step, const Site& site, Owner* owner) const {
        // Value-initialized, so a field that the shape does not set reaches the step as its
        // default rather than as stray memory.
        Block block{};
        if (!shape.Load(node, block, site, owner)) return false;
        // The pointer is to a local, good just for the length of this call; the step has to take
        // the bytes over before it returns.
        return step.Init_Param(type, &block, sizeof block);
    }

    // The reverse of Read: checks the raw bytes held by the step, copies them into a typed block
    // and runs the shape on that.
    template <class Owner>
    bool Write(xml::Document& doc, xml::Node* parent, const CPWCSubOperationParam& step, const Site& site,
               Owner* owner) const {
        // Only a step that a host has broken through the pointers it was given lacks its block.
        const void* held = step.ParamBuffer_Get();
        // The length must match exactly. For a block of 8 bytes, a held length of 4, 0 or 12
        // fails, and that failure goes up through the callers and fails the save.
        if (step.ParamBufferLen_Get() != static_cast<int>(sizeof(Block)) || held == nullptr) return Fail(site);
        Block block;
        // Copied rather than cast, so that neither the alignment nor the real type of the held
        // buffer matters. This relies on Block being trivially copyable.
        std::memcpy(&block, held, sizeof block);
        return shape.Write(doc, parent, block, owner);
    }

    // KindRow copies this into the row, so the table and the check in Write rest on the same
    // sizeof.
    static constexpr int kBlockSize = sizeof(Block);
    static constexpr SPWCStepKinds::Init kInit = SPWCStepKinds::InitOf<Block>();
};

/// The form of a go-home step: an empty element, whose content is not read.
struct GoHomeForm {
    EPWCOperationType type;
    // A struct with one name, so that KindRow can read form.shape.name here just as it does from a
    // StepForm.
    struct {
        std::string_view name;
    } shape;

    // Takes the same arguments as StepForm::Read, so the named readers call both kinds of form
    // alike. A null pointer with length 0 says that the step carries no block, in line with
    // kBlockSize below.
    template <class Owner>
    bool Read(xml::Node*, CPWCSubOperationParam& step, const Site&, Owner*) const {
        return step.Init_Param(type, nullptr, 0);
    }

    // Looks at nothing in the step, so the result is true even if the step holds a stray block.
    // The element name alone carries the kind, and SPWCStepKinds::FindElement recovers it on
    // loading.
    template <class Owner>
    bool Write(xml::Document& doc, xml::Node* parent, const CPWCSubOperationParam&, const Site&, Owner*) const {
        xml::AddElement(doc, parent, shape.name);
        return true;
    }

    // No block, hence size 0 and no init function in the table row.
    static constexpr int kBlockSize = 0;
    static constexpr SPWCStepKinds::Init kInit = nullptr;
};

// Block cannot be deduced from the arguments and is named by the caller, while Shape is deduced,
// as in Step<SPWCWaitParam>(Kind::Wait, ...).
template <class Block, class Shape>
constexpr StepForm<Block, Shape> Step(EPWCOperationType type, const Shape& shape) {
    return {type, shape};
}

constexpr GoHomeForm GoHome(EPWCOperationType type, std::string_view element) {
    return {type, {element}};
}

/// A block that the owner's named members read and write whole.
template <class ReadMember, class WriteMember>
struct ByMembers {
    // Becomes the element name in the table row. The element that is written takes its name from
    // the table the member runs, so the two must agree, or a saved step would not be recognized on
    // the next load.
    std::string_view name;
    ReadMember read;
    WriteMember write;

    // The site is dropped because the member called here reports in its own name.
    template <class Block, class Owner>
    bool Load(xml::Node* node, Block& block, const Site&, Owner* owner) const {
        return (owner->*read)(node, block);
    }

    template <class Block, class Owner>
    bool Write(xml::Document& doc, xml::Node* parent, const Block& block, Owner* owner) const {
        return (owner->*write)(doc, parent, block);
    }
};

// The owner's readers and writers are overloaded for steps and for blocks, so callers cast to an
// exact member pointer type before passing one in; a bare name would leave the template arguments
// undeducible.
template <class ReadMember, class WriteMember>
constexpr ByMembers<ReadMember, WriteMember> Members(std::string_view name, ReadMember read, WriteMember write) {
    return {name, read, write};
}

/// The row of a kind: its form, and the named reader and writer that run the form.
template <class Form>
constexpr SPWCStepKinds::Row KindRow(const Form& form, SPWCStepKinds::Read read, SPWCStepKinds::Write write) {
    // Type and element come from the form, so a row cannot disagree with the form its reader runs.
    // The values are placed by position, so a change in the field order of Row must be followed
    // here.
    return {form.type, form.shape.name, Form::kBlockSize, Form::kInit, read, write};
}

/// A tray absorption that the file leaves without indices uses 0x3000.
constexpr SAbsorbInkParam kAbsorbInkOfTrayStart{0, 0x3000};

using Kind = EPWCOperationType;

}  // namespace

// All the tables of the file format. Their order matters: a static constexpr member can use just
// those declared before it, so the blocks come first, then the step forms built on them, then the
// row table built on the forms.
struct CSerialize_PWCConfigTool::Format {
    using Self = CSerialize_PWCConfigTool;
    // clang-format off
    static constexpr auto kRoot = xml::Root(xml::Unknown::Silent,
        xml::Section(kPwcConfigToolCommon, &Self::Read_PwcConfigToolCommon, &Self::Write_PwcConfigToolCommon),
        xml::Section(kAvailableOperationList, &Self::Read_AvailableOperationList,
                     &Self::Write_AvailableOperationList),
        xml::Section("PWCConfigCleanData_Array", &Self::Read_PWCConfigCleanData_Array,
                     &Self::Write_PWCConfigCleanData_Array));

    // The blocks within step elements, each read and written by its member.
    static constexpr auto kPWCSpitParam_Simple = maintenance::PWCSpitParam_Simple(&Self::Read_SpitParam,
                                                                                  &Self::Write_SpitParam);
    // The member names are overloaded for steps and blocks. No cast is needed here, since the
    // parameter types of maintenance::PWCSpitParam pick the overload.
    static constexpr auto kPWCSpitParam = maintenance::PWCSpitParam(&Self::Read_PWCSpitParam_Simple,
                                                                    &Self::Write_PWCSpitParam_Simple);
    // Fresh sets the start values before the element is read. An element with a Duration_ms of 500
    // and no IndexCombineValue thus gives 500 and 0x3000.
    static constexpr auto kAbsorbInkOfTray = xml::Fresh(xml::Children("AbsorbInkOfTray", xml::Unknown::NodeName,
        xml::Field("Duration_ms", &SAbsorbInkParam::Duration_ms),
        xml::Field("IndexCombineValue", &SAbsorbInkParam::IndexCombineValue)), kAbsorbInkOfTrayStart);

    using ReadTray = bool (Self::*)(xml::Node*, SAbsorbInkParam&);
    using WriteTray = bool (Self::*)(xml::Document&, xml::Node*, const SAbsorbInkParam&);
    using ReadSpit = bool (Self::*)(xml::Node*, SPWCSpitParam&);
    using WriteSpit = bool (Self::*)(xml::Document&, xml::Node*, const SPWCSpitParam&);
    using ReadSimple = bool (Self::*)(xml::Node*, SPWCSpitParam_Simple&);
    using WriteSimple = bool (Self::*)(xml::Document&, xml::Node*, const SPWCSpitParam_Simple&);

    // The step elements.
    static constexpr auto kWait = Step<SPWCWaitParam>(Kind::Wait,
        xml::Children("PWCWaitParam", xml::Unknown::NodeNameColon,
            xml::Field("Duration_ms", &SPWCWaitParam::Duration_ms)));
    // ReadSpit and WriteSpit pick the overloads that take a SPWCSpitParam. The path of a load is
    // the step reader, this form, the block reader and then kPWCSpitParam; the step overload of
    // the same name is where that path starts.
    static constexpr auto kSpit = Step<SPWCSpitParam>(Kind::Spit,
        Members("PWCSpitParam", ReadSpit{&Self::Read_PWCSpitParam}, WriteSpit{&Self::Write_PWCSpitParam}));
    // Goes through the same block members that serve the simple block nested in a PWCSpitParam, so
    // both places read and write alike.
    static constexpr auto kSpit_Simple = Step<SPWCSpitParam_Simple>(Kind::Spit_Simple,
        Members("PWCSpitParam_Simple", ReadSimple{&Self::Read_PWCSpitParam_Simple},
                WriteSimple{&Self::Write_PWCSpitParam_Simple}));
    // Two levels in one step element: its own InkTrayHeight_pulse, and a nested AbsorbInkOfTray
    // element that fills the field of that name.
    static constexpr auto kAbsorbInkOfHead = Step<SAbsorbInkOfHeadParam>(Kind::AbsorbInkOfHead,
        xml::Children("AbsorbInkOfHead", xml::Unknown::NodeName,
            xml::Field("InkTrayHeight_pulse", &SAbsorbInkOfHeadParam::InkTrayHeight_pulse),
            xml::Section(kAbsorbInkOfTray, &SAbsorbInkOfHeadParam::AbsorbInkOfTray, ReadTray{&Self::Read_AbsorbInkOfTray},
                         WriteTray{&Self::Write_AbsorbInkOfTray})));
    // A tray-absorption step visits its element itself; only the one nested in AbsorbInkOfHead goes through the block
    // reader.
    static constexpr auto kAbsorbInkOfTrayStep = Step<SAbsorbInkParam>(Kind::AbsorbInkOfTray, kAbsorbInkOfTray);
    static constexpr auto kWipeInk = Step<SWipeInkParam>(Kind::WipeInk,
        xml::Children("WipeInkParam", xml::Unknown::NodeName,
            xml::Field("HeadMoveDistance_Prepare", &SWipeInkParam::HeadMoveDistance_Prepare),
            xml::Field("BrushPosition", &SWipeInkParam::BrushPosition),
            xml::Field("HeadMoveDistance_Wipe", &SWipeInkParam::HeadMoveDistance_Wipe),
            xml::Field("InkTrayHeight_pulse", &SWipeInkParam::InkTrayHeight_pulse)));
    static constexpr auto kPurgeInk = Step<SPWCPurgeInkParam>(Kind::PurgeInk,
        xml::Children("PWCPurgeInkParam", xml::Unknown::NodeNameColon,
            xml::Field("IndexCombineValue", &SPWCPurgeInkParam::IndexCombineValue)));
    // The go-home forms for M5, X, Y and Z differ just in type and element name, so the name must
    // be distinct for each axis.
    static constexpr auto kGoHome_M5 = GoHome(Kind::M5_GoHome, "PWCGoHome_M5_Param");
    static constexpr auto kMove_M5 = Step<SPWCMove_M5_Param>(Kind::M5_Move,
        xml::Children("PWCMove_M5_Param", xml::Unknown::NodeNameColon,
            xml::Field("Distance_Pulse", &SPWCMove_M5_Param::Distance_Pulse)));
    static constexpr auto kGoHome_X = GoHome(Kind::X_GoHome, "PWCGoHome_X_Param");
    // Stores Distance_Pixel, where the moves for M5, Y and Z store Distance_Pulse, so a value
    // cannot be carried over from those kinds by field name.
    static constexpr auto kMove_X = Step<SPWCMove_X_Param>(Kind::X_Move,
        xml::Children("PWCMove_X_Param", xml::Unknown::NodeNameColon,
            xml::Field("Distance_Pixel", &SPWCMove_X_Param::Distance_Pixel)));
    static constexpr auto kGoHome_Y = GoHome(Kind::Y_GoHome, "PWCGoHome_Y_Param");
    static constexpr auto kMove_Y = Step<SPWCMove_Y_Param>(Kind::Y_Move,
        xml::Children("PWCMove_Y_Param", xml::Unknown::NodeNameColon,
            xml::Field("Distance_Pulse", &SPWCMove_Y_Param::Distance_Pulse)));
    static constexpr auto kGoHome_Z = GoHome(Kind::Z_GoHome, "PWCGoHome_Z_Param");
    static constexpr auto kMove_Z = Step<SPWCMove_Z_Param>(Kind::Z_Move,
        xml::Children("PWCMove_Z_Param", xml::Unknown::NodeNameColon,
            xml::Field("Distance_Pulse", &SPWCMove_Z_Param::Distance_Pulse)));
    static constexpr auto kMotorContinueMove = Step<SMotorContinueMoveParam>(Kind::MotorContinueMove,
        xml::Children("MotorContinueMoveParam", xml::Unknown::NodeNameColon,
            xml::Field("MotorId", &SMotorContinueMoveParam::MotorId),
            xml::Field("Direction", &SMotorContinueMoveParam::Direction)));
    static constexpr auto kDeviceDrive = Step<SDeviceDriveParam>(Kind::DeviceDrive,
        xml::Children("DeviceDriveParam", xml::Unknown::NodeNameColon,
            xml::Field("IndexCombineValue", &SDeviceDriveParam::IndexCombineValue)));

    /// The step kinds, one row for each kind but None, in the order of the enumeration.
    static constexpr std::array kStepKinds = {
        KindRow(kWait, &Self::Read_PWCWaitParam, &Self::Write_PWCWaitParam),
        KindRow(kSpit, &Self::Read_PWCSpitParam, &Self::Write_PWCSpitParam),
        KindRow(kSpit_Simple, &Self::Read_PWCSpitParam_Simple, &Self::Write_PWCSpitParam_Simple),
        KindRow(kAbsorbInkOfHead, &Self::Read_AbsorbInkOfHead, &Self::Write_AbsorbInkOfHead),
        KindRow(kAbsorbInkOfTrayStep, &Self::Read_AbsorbInkOfTray, &Self::Write_AbsorbInkOfTray),
        KindRow(kWipeInk, &Self::Read_WipeInkParam, &Self::Write_WipeInkParam),
        KindRow(kPurgeInk, &Self::Read_PWCPurgeInkParam, &Self::Write_PWCPurgeInkParam),
        KindRow(kGoHome_M5, &Self::Read_PWCGoHome_M5_Param, &Self::Write_PWCGoHome_M5_Param),
        KindRow(kMove_M5, &Self::Read_PWCMove_M5_Param, &Self::Write_PWCMove_M5_Param),
        KindRow(kGoHome_X, &Self::Read_PWCGoHome_X_Param, &Self::Write_PWCGoHome_X_Param),
        KindRow(kMove_X, &Self::Read_PWCMove_X_Param, &Self::Write_PWCMove_X_Param),
        KindRow(kGoHome_Y, &Self::Read_PWCGoHome_Y_Param, &Self::Write_PWCGoHome_Y_Param),
        KindRow(kMove_Y, &Self::Read_PWCMove_Y_Param, &Self::Write_PWCMove_Y_Param),
        KindRow(kGoHome_Z, &Self::Read_PWCGoHome_Z_Param, &Self::Write_PWCGoHome_Z_Param),
        KindRow(kMove_Z, &Self::Read_PWCMove_Z_Param, &Self::Write_PWCMove_Z_Param),
        KindRow(kMotorContinueMove, &Self::Read_MotorContinueMoveParam, &Self::Write_MotorContinueMoveParam),
        KindRow(kDeviceDrive, &Self::Read_DeviceDriveParam, &Self::Write_DeviceDriveParam),
    };
    // clang-format on
};

// Indexes the table instead of searching it: row i holds the kind with the enum value i + 1. Value
// 3 gives index 2, the row of Spit_Simple. With 17 rows, value 17 gives the last row, and 18 gives
// null. None gives null as well.
const SPWCStepKinds::Row* SPWCStepKinds::Find(EPWCOperationType type) {
    // A static constexpr reference, so the lambda in the assertion can read the table at compile
    // time without a capture.
    static constexpr const auto& kKinds = CSerialize_PWCConfigTool::Format::kStepKinds;
    // Checked at compile time because a row out of place would make the indexing below return the
    // reader and writer of another kind, with nothing to show for it at run time.
    static_assert(
        [] {
            for (std::size_t i = 0; i < kKinds.size(); ++i) {
                if (static_cast<std::size_t>(kKinds[i].type) != i + 1) return false;
            }
            // The extra one is None, which has a text but no row: 17 rows call for 18 texts.
            return kKinds.size() + 1 == kEnumTexts<EPWCOperationType>.size();
        }(),
        "one row for each kind but None, in the order of the enumeration");
    // The subtraction is unsigned, so a value of 0 wraps round to the largest size_t and fails the
    // range check, and a negative value ends up far beyond the table too.
    const auto index = static_cast<std::size_t>(type) - 1;
    return type != EPWCOperationType::None && index < kKinds.size() ? &kKinds[index] : nullptr;
}

// A plain search with an exact, case-sensitive comparison. The first match wins, so element names
// must be unique among the rows. Null tells Read_OperationParamList that the element is not a
// known step.
const SPWCStepKinds::Row* SPWCStepKinds::FindElement(std::string_view element) {
    for (const Row& row : CSerialize_PWCConfigTool::Format::kStepKinds) {
        if (row.element == element) return &row;
    }
    return nullptr;
}

// Builds a new set with the type and the procedures of the source, in the source's order. The
// caller owns the result, and the source is left unchanged.
struct CSerialize_PWCConfigTool::CopySet {
    std::unique_ptr<CPWCConfigCleanData> operator()(const CPWCConfigCleanData& source) const {
        auto set = std::make_unique<CPWCConfigCleanData>();
        set->PWCConfigCleanType_Set(source.PWCConfigCleanType_Get());
        for (CPWCConfigCleanData_Sub* procedure : source.ConfigCleanData_Sub_Array_Get()) {
            // A copy is complete or does not come about: a refused procedure becomes an exception,
            // and the unique_ptr frees the half-built set on the way out.
            if (!set->ConfigCleanData_Sub_Add(*procedure)) throw std::bad_alloc();
        }
        return set;
    }
};

// Construction, copy and destruction

CSerialize_PWCConfigTool::CSerialize_PWCConfigTool()
    : m_AvailableOperationList{EPWCOperationType::Wait, EPWCOperationType::Spit, EPWCOperationType::AbsorbInkOfHead,
                               EPWCOperationType::AbsorbInkOfTray, EPWCOperationType::WipeInk} {
    FormatRevision_Set(3);
    // An object that has loaded nothing still has an empty set for both types. Loading the set
    // array drops these two in favor of what the file holds, and PWCConfigCleanData_Get makes a
    // missing one again on demand.
    for (const EPWCConfigCleanType type : {EPWCConfigCleanType::Auto, EPWCConfigCleanType::Manual}) {
        auto set = std::make_unique<CPWCConfigCleanData>();
        set->PWCConfigCleanType_Set(type);
        m_PWCConfigCleanData.Add(std::move(set));
    }
}

CSerialize_PWCConfigTool::CSerialize_PWCConfigTool(const CSerialize_PWCConfigTool& other) = default;

// Makes the full copy first and swaps it in afterwards, so an exception while the sets are being
// copied leaves this object unchanged.
CSerialize_PWCConfigTool& CSerialize_PWCConfigTool::operator=(const CSerialize_PWCConfigTool& other) {
    if (this != &other) {
        CSerialize_PWCConfigTool copy(other);
        // Taken from other itself, but after the copy above has succeeded, so that the base does
        // not change ahead of a copy that fails.
        CSerialize_Base::operator=(other);
        m_PwcConfigToolCommon = copy.m_PwcConfigToolCommon;
        // After the two swaps, copy holds the old operations and sets, and its destructor gives
        // them up at the end of this block. Pointers to the old sets must not be used after the
        // assignment.
        m_AvailableOperationList.swap(copy.m_AvailableOperationList);
        m_PWCConfigCleanData.swap(copy.m_PWCConfigCleanData);
    }
    return *this;
}

CSerialize_PWCConfigTool::~CSerialize_PWCConfigTool() {
    Delete_ConfigCleanData();
}

// Also run at the start of each load of the set array, so set pointers and references handed out
// earlier must not be used after a load.
void CSerialize_PWCConfigTool::Clear_ConfigCleanData() {
    m_PWCConfigCleanData.Clear();
}

// Goes further than Clear_ConfigCleanData: the list of available operations is emptied as well.
// The destructor uses it.
void CSerialize_PWCConfigTool::Delete_ConfigCleanData() {
    Clear_ConfigCleanData();
    m_AvailableOperationList.clear();
}

// The file

std::string CSerialize_PWCConfigTool::XmlFileName() {
    return "PWCConfigTool.xml";
}

bool CSerialize_PWCConfigTool::AllowAbsentFile() {
    return true;
}

bool CSerialize_PWCConfigTool::IsAddPrinterSubTypeToXmlPath() {
    return true;
}

// The entry to loading. kRoot matches the element against its three sections and runs the member
// reader named there; for the sets, that leads down level by level to the readers of single steps.
bool CSerialize_PWCConfigTool::Read_SubNode(xml::Node* node) {
    return Format::kRoot.Read(node, *this, QV_HERE);
}

// The entry to saving, through the same section table as loading. A failure in a set, procedure or
// step comes back up as false.
bool CSerialize_PWCConfigTool::Write_SubNode(xml::Document& doc, xml::Node* root) {
    return Format::kRoot.Write(doc, root, *this, QV_HERE);
}

bool CSerialize_PWCConfigTool::Read_PwcConfigToolCommon(xml::Node* node) {
    return kPwcConfigToolCommon.Read(node, m_PwcConfigToolCommon, QV_HERE);
}

bool CSerialize_PWCConfigTool::Write_PwcConfigToolCommon(xml::Document& doc, xml::Node* parent) {
    return kPwcConfigToolCommon.Write(doc, parent, m_PwcConfigToolCommon);
}

bool CSerialize_PWCConfigTool::Read_AvailableOperationList(xml::Node* node) {
    return kAvailableOperationList.Read(node, m_AvailableOperationList, QV_HERE);
}

bool CSerialize_PWCConfigTool::Write_AvailableOperationList(xml::Document& doc, xml::Node* parent) {
    return kAvailableOperationList.Write(doc, parent, m_AvailableOperationList);
}

// A set or procedure that fails to read is left out and the reading goes on; since that happens only for a malformed
// number, the failure is passed up all the same, and the load fails once the rest has been read.

bool CSerialize_PWCConfigTool::Read_PWCConfigCleanData_Array(xml::Node* node) {
    // The file replaces what is in memory, including the two sets the constructor made. Without
    // this, loading again would append a second set for a type, and look-ups by type would go on
    // finding the older one.
    Clear_ConfigCleanData();
    bool read = true;
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kSet) {
            // The call stands to the left of && so that it runs even after an earlier failure. The
            // other way round, the first failure would stop the later sets from being read.
            read = Read_PWCConfigCleanData(child) && read;
        } else {
            // An unknown element is passed over and does not count as a failure: the result of
            // Skip is not used.
            xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
        }
    }
    return read;
}

bool CSerialize_PWCConfigTool::Read_PWCConfigCleanData(xml::Node* node) {
    auto set = std::make_unique<CPWCConfigCleanData>();
    bool read = true;
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kCleanType.name) {
            // None is the start value, so an element whose text sets no type leaves the set under
            // None. A set with no type element at all keeps the type its constructor gave it.
            EPWCConfigCleanType type = EPWCConfigCleanType::None;
            read = kCleanType.Read(child, type, QV_HERE) && read;
            set->PWCConfigCleanType_Set(type);
        } else if (xml::Name(child) == kProcedureArray) {
            read = Read_PWCConfigCleanData_Sub_Array(*set, child) && read;
        } else {
            xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
        }
    }
    // Added whatever the result, so the procedures that could be read stay in memory while the
    // false still goes up. The list takes ownership, so set is null from here on.
    m_PWCConfigCleanData.Add(std::move(set));
    return read;
}

bool CSerialize_PWCConfigTool::Read_PWCConfigCleanData_Sub_Array(CPWCConfigCleanData& set, xml::Node* node) {
    // The set starts empty for each array element: if a set held two procedure arrays, the second
    // would replace the first.
    set.Clear_CleanData_Sub();
    bool read = true;
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == kProcedure) {
            // Evaluated before read is looked at, for the same reason as in the set array: one
            // failed procedure must not keep the next ones from being read.
            read = Read_PWCConfigCleanData_Sub(set, child) && read;
        } else {
            xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
        }
    }
    return read;
}

bool CSerialize_PWCConfigTool::Read_PWCConfigCleanData_Sub(CPWCConfigCleanData& set, xml::Node* node) {
    // Filled as a local and added at the very end, so a procedure whose name or steps fail to read
    // does not enter the set. The set receives it by reference and has to keep a copy, since the
    // local ends with this call.
    CPWCConfigCleanData_Sub procedure;
    for (xml::Node* child : xml::Elements(node)) {
        if (xml::Name(child) == "NameKey") {
            // Unlike the array readers, this one stops at the first failure, as there is no use
            // for a procedure that lacks its name or its steps.
            if (!procedure.Deserialize_NameKey(child)) return QV_FAILURE();
        } else if (xml::Name(child) == kSteps) {
            if (!Read_OperationParamList(child, procedure)) return QV_FAILURE();
        }
    }
    // A procedure that the set refuses counts as a failed read too.
    return QV_CHECK(set.ConfigCleanData_Sub_Add(procedure));
}

bool CSerialize_PWCConfigTool::Read_OperationParamList(xml::Node* node, CPWCConfigCleanData_Sub& procedure) {
    // Raw pointers, owned by this function until release() frees them. Success, a failed step and
    // an exception each have their own call to it. The procedure is given the list and then the
    // steps are freed, so it must hold copies of its own.
    Steps steps;
    // Captures the list by reference, so it frees the steps that are in the list at the moment of
    // the call.
    const auto release = [&steps] { CPWCSubOperationParam::ParamList_ReleaseContent(steps); };
    try {
        for (xml::Node* child : xml::Elements(node)) {
            auto step = std::make_unique<CPWCSubOperationParam>();
            // The element name picks the row, and the row's reader is a member pointer called on
            // this object. An element PWCWaitParam, for instance, runs Read_PWCWaitParam, which
            // runs Format::kWait.
            if (const SPWCStepKinds::Row* kind = SPWCStepKinds::FindElement(xml::Name(child))) {
                if (!(this->*kind->read)(child, *step)) {
                    // The step being read is not in the list yet and is freed by its unique_ptr on
                    // return, so release() deals just with the steps before it.
                    release();
                    return QV_FAILURE();
                }
            } else {
                // The step is still appended below, as its constructor left it, so the steps after
                // it keep the position they have in the file.
                xml::Skip(child, xml::Unknown::NodeNameColon, QV_HERE);
            }
            // The order of these two lines matters. If push_back throws, the unique_ptr still owns
            // the step and frees it; had release() come first, the step would be lost.
            steps.push_back(step.get());
            step.release();
        }
        // The result is stored rather than returned at once, because the steps must be freed after
        // the procedure has taken them and before this function ends.
        const bool set = procedure.OperationParamList_Set(&steps);
        release();
        return QV_CHECK(set);
    } catch (...) {
        // Nothing else frees the raw pointers while the stack unwinds, so this must happen before
        // the exception goes on.
        release();
        throw;
    }
}

// A save in which any part cannot be written fails as a whole, so that no procedure is ever lost from the file.

bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData_Array(xml::Document& doc, xml::Node* parent) {
    // Added before the loop, so an object without sets still writes an empty array element, which
    // on loading gives an empty list rather than the two sets of the constructor.
    xml::Node* element = xml::AddElement(doc, parent, kSetArray);
    for (const CPWCConfigCleanData* set : m_PWCConfigCleanData) {
        if (!Write_PWCConfigCleanData(doc, element, *set)) return QV_FAILURE();
    }
    return true;
}

bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData(xml::Document& doc, xml::Node* parent,
                                                        const CPWCConfigCleanData& set) {
    xml::Node* element = xml::AddElement(doc, parent, kSet);
    kCleanType.Write(doc, element, set.PWCConfigCleanType_Get());
    // A failure below has already been reported in the name of the method where it arose; QV_CHECK
    // passes the same result up from this level.
    return QV_CHECK(Write_PWCConfigCleanData_Sub_Array(doc, element, set.ConfigCleanData_Sub_Array_Get()));
}

bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData_Sub_Array(
    xml::Document& doc, xml::Node* parent, const std::vector<CPWCConfigCleanData_Sub*>& procedures) {
    xml::Node* element = xml::AddElement(doc, parent, kProcedureArray);
    for (const CPWCConfigCleanData_Sub* procedure : procedures) {
        if (!Write_PWCConfigCleanData_Sub(doc, element, *procedure)) return QV_FAILURE();
    }
    return true;
}

bool CSerialize_PWCConfigTool::Write_PWCConfigCleanData_Sub(xml::Document& doc, xml::Node* parent,
                                                            const CPWCConfigCleanData_Sub& procedure) {
    xml::Node* element = xml::AddElement(doc, parent, kProcedure);
    // The name goes in front of the steps here, but the reader picks the two by element name and
    // accepts either order.
    if (!procedure.Serialize_NameKey(doc, element)) return QV_FAILURE();
    // The list pointer is dereferenced without a test, so a procedure must have a list, even if it
    // is empty.
    return QV_CHECK(Write_OperationParamList(doc, element, *procedure.OperationParamList_Get()));
}

bool CSerialize_PWCConfigTool::Write_OperationParamList(xml::Document& doc, xml::Node* parent, const Steps& steps) {
    xml::Node* element = xml::AddElement(doc, parent, kSteps);
    for (CPWCSubOperationParam* step : steps) {
        // A null step, or a type without a row, has no element to be written as and is left out
        // without failing the save. A step that does have a row fails the save if its writer does,
        // for example because its block has the wrong length.
        const SPWCStepKinds::Row* kind = step != nullptr ? SPWCStepKinds::Find(step->Type_Get()) : nullptr;
        if (kind != nullptr && !(this->*kind->write)(doc, element, *step)) return QV_FAILURE();
    }
    return true;
}

// The step elements, each read and written by its form in the table

bool CSerialize_PWCConfigTool::Read_PWCWaitParam(xml::Node* node, CPWCSubOperationParam& step) {
    // The readers and writers in this group stay separate members so that QV_HERE names the step's
    // own method in the log; the work itself is in the forms, which receive that site.
    return Format::kWait.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCWaitParam(xml::Document& doc, xml::Node* parent,
                                                  const CPWCSubOperationParam& step) {
    return Format::kWait.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCSpitParam(xml::Node* node, CPWCSubOperationParam& step) {
    // The overload for a step. Its form calls the overload for a block further down, then stores
    // the filled block in the step with the type Spit.
    return Format::kSpit.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCSpitParam(xml::Document& doc, xml::Node* parent,
                                                  const CPWCSubOperationParam& step) {
    // The form first copies the step's bytes into a SPWCSpitParam, then hands that to the block
    // overload of this writer.
    return Format::kSpit.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCSpitParam_Simple(xml::Node* node, CPWCSubOperationParam& step) {
    // Fills a step of the type Spit_Simple; the same block nested in a full spit step goes
    // straight to the block overload instead.
    return Format::kSpit_Simple.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCSpitParam_Simple(xml::Document& doc, xml::Node* parent,
                                                         const CPWCSubOperationParam& step) {
    return Format::kSpit_Simple.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_AbsorbInkOfHead(xml::Node* node, CPWCSubOperationParam& step) {
    // The nested tray element is read by the block overload of Read_AbsorbInkOfTray, called from
    // the table with this as the owner.
    return Format::kAbsorbInkOfHead.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_AbsorbInkOfHead(xml::Document& doc, xml::Node* parent,
                                                     const CPWCSubOperationParam& step) {
    return Format::kAbsorbInkOfHead.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_AbsorbInkOfTray(xml::Node* node, CPWCSubOperationParam& step) {
    // The start values of kAbsorbInkOfTray apply to a step element as well, because this form and
    // the nested block are built on the same table.
    return Format::kAbsorbInkOfTrayStep.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_AbsorbInkOfTray(xml::Document& doc, xml::Node* parent,
                                                     const CPWCSubOperationParam& step) {
    return Format::kAbsorbInkOfTrayStep.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_WipeInkParam(xml::Node* node, CPWCSubOperationParam& step) {
    // One element fills the four fields of the block, and the step gets them together once the
    // element has been read without a failure.
    return Format::kWipeInk.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_WipeInkParam(xml::Document& doc, xml::Node* parent,
                                                  const CPWCSubOperationParam& step) {
    return Format::kWipeInk.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCPurgeInkParam(xml::Node* node, CPWCSubOperationParam& step) {
    return Format::kPurgeInk.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCPurgeInkParam(xml::Document& doc, xml::Node* parent,
                                                      const CPWCSubOperationParam& step) {
    return Format::kPurgeInk.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCGoHome_M5_Param(xml::Node* node, CPWCSubOperationParam& step) {
    // The node is not looked at, so anything inside a go-home element has no effect and is gone
    // after the next save.
    return Format::kGoHome_M5.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCGoHome_M5_Param(xml::Document& doc, xml::Node* parent,
                                                        const CPWCSubOperationParam& step) {
    // Comes out as an empty element with the name from the form, whatever the step holds.
    return Format::kGoHome_M5.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCMove_M5_Param(xml::Node* node, CPWCSubOperationParam& step) {
    return Format::kMove_M5.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCMove_M5_Param(xml::Document& doc, xml::Node* parent,
                                                      const CPWCSubOperationParam& step) {
    return Format::kMove_M5.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCGoHome_X_Param(xml::Node* node, CPWCSubOperationParam& step) {
    return Format::kGoHome_X.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCGoHome_X_Param(xml::Document& doc, xml::Node* parent,
                                                       const CPWCSubOperationParam& step) {
    return Format::kGoHome_X.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCMove_X_Param(xml::Node* node, CPWCSubOperationParam& step) {
    // The move blocks for M5, X, Y and Z are types of their own, so a reader must run the form
    // whose Block belongs to its element.
    return Format::kMove_X.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCMove_X_Param(xml::Document& doc, xml::Node* parent,
                                                     const CPWCSubOperationParam& step) {
    // The form compares the size of the held block and not its type, so the match of block and
    // kind rests on the step's type, by which the row was found.
    return Format::kMove_X.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCGoHome_Y_Param(xml::Node* node, CPWCSubOperationParam& step) {
    return Format::kGoHome_Y.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCGoHome_Y_Param(xml::Document& doc, xml::Node* parent,
                                                       const CPWCSubOperationParam& step) {
    return Format::kGoHome_Y.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCMove_Y_Param(xml::Node* node, CPWCSubOperationParam& step) {
    return Format::kMove_Y.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCMove_Y_Param(xml::Document& doc, xml::Node* parent,
                                                     const CPWCSubOperationParam& step) {
    return Format::kMove_Y.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCGoHome_Z_Param(xml::Node* node, CPWCSubOperationParam& step) {
    return Format::kGoHome_Z.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCGoHome_Z_Param(xml::Document& doc, xml::Node* parent,
                                                       const CPWCSubOperationParam& step) {
    return Format::kGoHome_Z.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_PWCMove_Z_Param(xml::Node* node, CPWCSubOperationParam& step) {
    return Format::kMove_Z.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCMove_Z_Param(xml::Document& doc, xml::Node* parent,
                                                     const CPWCSubOperationParam& step) {
    return Format::kMove_Z.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_MotorContinueMoveParam(xml::Node* node, CPWCSubOperationParam& step) {
    // Stores a motor and a direction but no distance, unlike the move steps above.
    return Format::kMotorContinueMove.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_MotorContinueMoveParam(xml::Document& doc, xml::Node* parent,
                                                            const CPWCSubOperationParam& step) {
    return Format::kMotorContinueMove.Write(doc, parent, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Read_DeviceDriveParam(xml::Node* node, CPWCSubOperationParam& step) {
    // This pair shows what a new kind needs: a form, a reader, a writer, and a row at the place
    // its enum value asks for. The assertion in SPWCStepKinds::Find stops the build until rows and
    // enumeration agree.
    return Format::kDeviceDrive.Read(node, step, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_DeviceDriveParam(xml::Document& doc, xml::Node* parent,
                                                      const CPWCSubOperationParam& step) {
    return Format::kDeviceDrive.Write(doc, parent, step, QV_HERE, this);
}

// The blocks within step elements

bool CSerialize_PWCConfigTool::Read_AbsorbInkOfTray(xml::Node* node, SAbsorbInkParam& block) {
    // Serves the tray block nested in AbsorbInkOfHead. Its start values come from the table, so
    // the caller need not set them first.
    return Format::kAbsorbInkOfTray.Load(node, block, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_AbsorbInkOfTray(xml::Document& doc, xml::Node* parent,
                                                     const SAbsorbInkParam& block) {
    return Format::kAbsorbInkOfTray.Write(doc, parent, block, this);
}

bool CSerialize_PWCConfigTool::Read_PWCSpitParam(xml::Node* node, SPWCSpitParam& block) {
    // Called by the step form kSpit. The simple block inside goes on to Read_PWCSpitParam_Simple
    // below, and from there to Read_SpitParam.
    return maintenance::ReadBlock(Format::kPWCSpitParam, node, block, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCSpitParam(xml::Document& doc, xml::Node* parent, const SPWCSpitParam& block) {
    return Format::kPWCSpitParam.Write(doc, parent, block, this);
}

bool CSerialize_PWCConfigTool::Read_PWCSpitParam_Simple(xml::Node* node, SPWCSpitParam_Simple& block) {
    // Reached in two ways: from a Spit_Simple step through its form, and from the block nested in
    // a PWCSpitParam. A change here affects both.
    return maintenance::ReadBlock(Format::kPWCSpitParam_Simple, node, block, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_PWCSpitParam_Simple(xml::Document& doc, xml::Node* parent,
                                                         const SPWCSpitParam_Simple& block) {
    return Format::kPWCSpitParam_Simple.Write(doc, parent, block, this);
}

bool CSerialize_PWCConfigTool::Read_SpitParam(xml::Node* node, SSpitParam& block) {
    // The innermost level, where the shared table kSpitParam fills the fields.
    return maintenance::kSpitParam.Load(node, block, QV_HERE, this);
}

bool CSerialize_PWCConfigTool::Write_SpitParam(xml::Document& doc, xml::Node* parent, const SSpitParam& block) {
    // The chain of member writers ends here, so the table needs no owner to call back.
    return maintenance::kSpitParam.Write(doc, parent, block);
}

// Look-ups

const std::vector<CPWCConfigCleanData*>& CSerialize_PWCConfigTool::PWCConfigCleanData_Get() const {
    // The sets remain owned by this object. Looking up a missing type with the overload below adds
    // a set, so iterators into this vector must not be held across such a call.
    return m_PWCConfigCleanData.Items();
}

// Finds the first set of the type, and makes and adds an empty one if there is none, so the caller
// gets a usable reference in either case. With two sets of one type in the file, the first one
// answers.
CPWCConfigCleanData& CSerialize_PWCConfigTool::PWCConfigCleanData_Get(EPWCConfigCleanType type) const {
    for (CPWCConfigCleanData* set : m_PWCConfigCleanData) {
        if (set->PWCConfigCleanType_Get() == type) return *set;
    }
    // Even a plain question can therefore grow the list: asking for the procedure count of a type
    // that the file lacks adds an empty set, and the next save writes it.
    auto set = std::make_unique<CPWCConfigCleanData>();
    set->PWCConfigCleanType_Set(type);
    return m_PWCConfigCleanData.Add(std::move(set));
}

const std::vector<EPWCOperationType>& CSerialize_PWCConfigTool::AvailableOperationList_Get() {
    return m_AvailableOperationList;
}

bool CSerialize_PWCConfigTool::AvailableOperationList_Get(EPWCOperationType* buffer, int& count) {
    return CopyOut(m_AvailableOperationList, buffer, count);
}

bool CSerialize_PWCConfigTool::NameKey_Get(EPWCConfigCleanType type, int index, std::string& name) {
    // Searches here rather than through PWCConfigCleanData_Get, so that a missing type is a
    // failure and no empty set is made for it.
    const auto found =
        std::find_if(m_PWCConfigCleanData.begin(), m_PWCConfigCleanData.end(),
                     [type](const CPWCConfigCleanData* set) { return set->PWCConfigCleanType_Get() == type; });
    if (found == m_PWCConfigCleanData.end()) return QV_FAILURE();
    return (*found)->NameKey_Get(type, index, name);
}

int CSerialize_PWCConfigTool::NameKey_2_Index(EPWCConfigCleanType type, std::string name) {
    // A missing type is not an error of its own here: the question goes to a newly made empty set.
    return PWCConfigCleanData_Get(type).NameKey_2_Index(std::move(name));
}

bool CSerialize_PWCConfigTool::CleanParam_Exist(EPWCConfigCleanType type, std::string name) {
    return PWCConfigCleanData_Get(type).CleanParam_Exist(std::move(name));
}

const std::list<CPWCSubOperationParam*>* CSerialize_PWCConfigTool::CleanParam_Get(EPWCConfigCleanType type, int index) {
    return PWCConfigCleanData_Get(type).CleanParam_Get(index);
}

int CSerialize_PWCConfigTool::CleanParam_Count(EPWCConfigCleanType type) {
    // Not a pure query for a type without a set, which is created by the look-up before its
    // procedures are counted.
    return PWCConfigCleanData_Get(type).CleanParam_Count();
}

// Edits. Each public form runs the one body of its edit, which logs in the form's own name.

namespace {

/// Where an edit is saved: the own path, or a given one (which may be null, and then the save fails).
struct Target {
    // True picks Serialize() without a path, and path is then not looked at.
    bool own;
    const char* path;
};

constexpr Target kOwn{true, nullptr};

// Keeps the pointer without copying the text, so the text must last until the edit returns. The
// public forms meet this by building the Target within the call itself.
Target At(const char* path) {
    return {false, path};
}

bool SaveTo(CSerialize_PWCConfigTool& tool, Target target) {
    if (target.own) return tool.Serialize();
    // The null test must come first, because building a std::string from a null pointer is
    // undefined.
    return target.path != nullptr && tool.Serialize(std::string(target.path));
}

/// Saves an edit that `changed` says was made; "failure" in the name of `site` when it was not, or when the save
/// fails.
bool Saved(CSerialize_PWCConfigTool& tool, Target target, bool changed, const Site& site) {
    // A refused edit returns before the save, so no file is written for it.
    if (!changed) return Fail(site);
    // By now the change is in memory. It stays there when the save fails, and also when it went to
    // a given path, in which case the object's own file receives it with the next save to that
    // file.
    return SaveTo(tool, target) || Fail(site);
}

/// The procedure for a step edit; null for an index outside the set.
CPWCConfigCleanData_Sub* Procedure(CSerialize_PWCConfigTool& tool, EPWCConfigCleanType type, int index) {
    // A type without a set gets an empty one here, and the range check then yields null for it
    // like for an index that is too high.
    CPWCConfigCleanData& set = tool.PWCConfigCleanData_Get(type);
    // Checked beforehand because CleanData_Sub_Get returns a reference and so has no way to report
    // an index outside the set.
    return HasIndex(set.ConfigCleanData_Sub_Array_Get(), index) ? &set.CleanData_Sub_Get(index) : nullptr;
}

/// The bodies of the edits that have both forms.
namespace edit {

bool NameKey_Update(CSerialize_PWCConfigTool& tool, Target target, EPWCConfigCleanType type, const std::string& oldName,
                    const std::string& newName, const Site& site) {
    // The edit is an argument of Saved, so it has been carried out before Saved begins; its bool
    // decides whether there is a save at all. The other bodies here work in the same way.
    return Saved(tool, target, tool.PWCConfigCleanData_Get(type).NameKey_Update(oldName, newName), site);
}

bool CleanParam_Remove(CSerialize_PWCConfigTool& tool, Target target, EPWCConfigCleanType type, int index,
                       const Site& site) {
    // Picks the procedure by its position in the set, where moving, adding and renaming go by
    // name.
    return Saved(tool, target, tool.PWCConfigCleanData_Get(type).CleanParam_Remove(index), site);
}

bool CleanParam_MoveDown(CSerialize_PWCConfigTool& tool, Target target, EPWCConfigCleanType type,
                         const std::string& name, const Site& site) {
    // Picks the procedure by name, so a caller need not know the position, which is the very thing
    // this edit changes.
    return Saved(tool, target, tool.PWCConfigCleanData_Get(type).CleanParam_MoveDown(name), site);
}

bool CleanParam_Add(CSerialize_PWCConfigTool& tool, Target target, EPWCConfigCleanType type, const std::string& name,
                    const Site& site) {
    return Saved(tool, target, tool.PWCConfigCleanData_Get(type).CleanParam_Add(name), site);
}

bool CleanParam_Copy(CSerialize_PWCConfigTool& tool, Target target, EPWCConfigCleanType sourceType, int index,
                     EPWCConfigCleanType targetType, const Site& site) {
    // The procedure is cloned before the target set is looked up. That look-up may add a set to
    // the list, and both types may be the same, so the source is not needed any more by then.
    CPWCConfigCleanData& source = tool.PWCConfigCleanData_Get(sourceType);
    if (!HasIndex(source.ConfigCleanData_Sub_Array_Get(), index)) return Fail(site);
    // The unique_ptr takes ownership of the clone. The target set receives it by reference below,
    // and the clone is freed when this function returns.
    const std::unique_ptr<CPWCConfigCleanData_Sub> copy(source.CleanData_Sub_Get(index).Clone());
    if (copy == nullptr) return Fail(site);
    // The name must be new in the target set, so the loop appends "_Copy" until it is. Copying "A"
    // into a set that has "A" and "A_Copy" gives "A_Copy_Copy"; in a set without "A" the name
    // stays as it is.
    CPWCConfigCleanData& destination = tool.PWCConfigCleanData_Get(targetType);
    while (destination.CleanParam_Exist(copy->NameKey_Get())) copy->NameKey_Set(copy->NameKey_Get() + "_Copy");
    return Saved(tool, target, destination.ConfigCleanData_Sub_Add(*copy), site);
}

bool OperationParam_Remove(CSerialize_PWCConfigTool& tool, Target target, EPWCConfigCleanType type, int procedure,
                           int step, const Site& site) {
    CPWCConfigCleanData_Sub* found = Procedure(tool, type, procedure);
    // A null procedure makes the condition false before the call through it, so a wrong index
    // takes the same way as a refused step: a logged failure and no save.
    return Saved(tool, target, found != nullptr && found->OperationParam_Remove(step), site);
}

bool OperationParam_MoveUp(CSerialize_PWCConfigTool& tool, Target target, EPWCConfigCleanType type, int procedure,
                           int step, const Site& site) {
    CPWCConfigCleanData_Sub* found = Procedure(tool, type, procedure);
    // The procedure index is checked in Procedure(); the step index is passed on for the procedure
    // itself to judge.
    return Saved(tool, target, found != nullptr && found->OperationParam_MoveUp(step), site);
}

bool OperationParam_MoveDown(CSerialize_PWCConfigTool& tool, Target target, EPWCConfigCleanType type, int procedure,
                             int step, const Site& site) {
    CPWCConfigCleanData_Sub* found = Procedure(tool, type, procedure);
    return Saved(tool, target, found != nullptr && found->OperationParam_MoveDown(step), site);
}

bool OperationParam_Set(CSerialize_PWCConfigTool& tool, Target target, EPWCConfigCleanType type, int procedure,
                        int step, EPWCOperationType kind, const void* block, int length, const Site& site) {
    CPWCConfigCleanData_Sub* found = Procedure(tool, type, procedure);
    // Kind, block and length belong together. The step writer demands a block of exactly the size
    // of the kind's struct; a go-home kind has none, which the reader expresses as null with
    // length 0.
    return Saved(tool, target, found != nullptr && found->OperationParam_Set(step, kind, block, length), site);
}

bool OperationParam_Add(CSerialize_PWCConfigTool& tool, Target target, EPWCConfigCleanType type, int procedure,
                        EPWCOperationType kind, const void* block, int length, const Site& site) {
    CPWCConfigCleanData_Sub* found = Procedure(tool, type, procedure);
    // Takes no step index, so the place of the new step is decided by the procedure.
    return Saved(tool, target, found != nullptr && found->OperationParam_Add(kind, block, length), site);
}

}  // namespace edit
}  // namespace

bool CSerialize_PWCConfigTool::NameKey_Update(EPWCConfigCleanType type, std::string oldName, std::string newName) {
    // QV_HERE is expanded in the public method and passed down, so the log names the form that was
    // called and not the shared body.
    return edit::NameKey_Update(*this, kOwn, type, oldName, newName, QV_HERE);
}

bool CSerialize_PWCConfigTool::NameKey_Update(const char* path, EPWCConfigCleanType type, std::string oldName,
                                              std::string newName) {
    // A null path does not stop the edit: memory changes first, and then SaveTo returns false.
    return edit::NameKey_Update(*this, At(path), type, oldName, newName, QV_HERE);
}

bool CSerialize_PWCConfigTool::CleanParam_Set(EPWCConfigCleanType type, int index, const Steps* steps) {
    // This edit has no form with a path, so its one call to Saved stands here instead of in the
    // edit namespace.
    return Saved(*this, kOwn, PWCConfigCleanData_Get(type).CleanParam_Set(index, steps), QV_HERE);
}

bool CSerialize_PWCConfigTool::CleanParam_Remove(EPWCConfigCleanType type, int index) {
    return edit::CleanParam_Remove(*this, kOwn, type, index, QV_HERE);
}

bool CSerialize_PWCConfigTool::CleanParam_Remove(const char* path, EPWCConfigCleanType type, int index) {
    // The removal takes effect in this object as well as in the file at path; the path chooses
    // where to save, not what to edit.
    return edit::CleanParam_Remove(*this, At(path), type, index, QV_HERE);
}

bool CSerialize_PWCConfigTool::CleanParam_MoveUp(EPWCConfigCleanType type, std::string name) {
    // Like CleanParam_Set, saved to the own path directly, whereas moving down has both forms and
    // a shared body.
    return Saved(*this, kOwn, PWCConfigCleanData_Get(type).CleanParam_MoveUp(std::move(name)), QV_HERE);
}

bool CSerialize_PWCConfigTool::CleanParam_MoveDown(EPWCConfigCleanType type, std::string name) {
    return edit::CleanParam_MoveDown(*this, kOwn, type, name, QV_HERE);
}

bool CSerialize_PWCConfigTool::CleanParam_MoveDown(const char* path, EPWCConfigCleanType type, std::string name) {
    return edit::CleanParam_MoveDown(*this, At(path), type, name, QV_HERE);
}

bool CSerialize_PWCConfigTool::CleanParam_Add(EPWCConfigCleanType type, std::string name) {
    return edit::CleanParam_Add(*this, kOwn, type, name, QV_HERE);
}

bool CSerialize_PWCConfigTool::CleanParam_Add(const char* path, EPWCConfigCleanType type, std::string name) {
    // The whole configuration is saved at path, not just the new procedure.
    return edit::CleanParam_Add(*this, At(path), type, name, QV_HERE);
}

bool CSerialize_PWCConfigTool::CleanParam_Copy(EPWCConfigCleanType sourceType, int index,
                                               EPWCConfigCleanType targetType) {
    // The two types may be equal, which duplicates a procedure within one set under a changed
    // name.
    return edit::CleanParam_Copy(*this, kOwn, sourceType, index, targetType, QV_HERE);
}

bool CSerialize_PWCConfigTool::CleanParam_Copy(const char* path, EPWCConfigCleanType sourceType, int index,
                                               EPWCConfigCleanType targetType) {
    // The copy enters the target set in memory too, so a second call with the same arguments finds
    // the first copy's name taken and extends it.
    return edit::CleanParam_Copy(*this, At(path), sourceType, index, targetType, QV_HERE);
}

bool CSerialize_PWCConfigTool::OperationParam_Remove(EPWCConfigCleanType type, int procedure, int step) {
    // Both numbers are positions: procedure is the place in the set of that type, and step the
    // place in the procedure's list.
    return edit::OperationParam_Remove(*this, kOwn, type, procedure, step, QV_HERE);
}

bool CSerialize_PWCConfigTool::OperationParam_Remove(const char* path, EPWCConfigCleanType type, int procedure,
                                                     int step) {
    return edit::OperationParam_Remove(*this, At(path), type, procedure, step, QV_HERE);
}

bool CSerialize_PWCConfigTool::OperationParam_MoveUp(EPWCConfigCleanType type, int procedure, int step) {
    return edit::OperationParam_MoveUp(*this, kOwn, type, procedure, step, QV_HERE);
}

bool CSerialize_PWCConfigTool::OperationParam_MoveUp(const char* path, EPWCConfigCleanType type, int procedure,
                                                     int step) {
    // After a successful move the step has a new position, so a caller that repeats the move must
    // pass the new index.
    return edit::OperationParam_MoveUp(*this, At(path), type, procedure, step, QV_HERE);
}

bool CSerialize_PWCConfigTool::OperationParam_MoveDown(EPWCConfigCleanType type, int procedure, int step) {
    return edit::OperationParam_MoveDown(*this, kOwn, type, procedure, step, QV_HERE);
}

bool CSerialize_PWCConfigTool::OperationParam_MoveDown(const char* path, EPWCConfigCleanType type, int procedure,
                                                       int step) {
    return edit::OperationParam_MoveDown(*this, At(path), type, procedure, step, QV_HERE);
}

bool CSerialize_PWCConfigTool::OperationParam_Set(EPWCConfigCleanType type, int procedure, int step,
                                                  EPWCOperationType kind, const void* block, int length) {
    // Passes block on as raw bytes; length has to describe the struct that belongs to kind, as
    // nothing at this level can tell them apart.
    return edit::OperationParam_Set(*this, kOwn, type, procedure, step, kind, block, length, QV_HERE);
}

bool CSerialize_PWCConfigTool::OperationParam_Set(const char* path, EPWCConfigCleanType type, int procedure, int step,
                                                  EPWCOperationType kind, const void* block, int length) {
    return edit::OperationParam_Set(*this, At(path), type, procedure, step, kind, block, length, QV_HERE);
}

bool CSerialize_PWCConfigTool::OperationParam_Add(EPWCConfigCleanType type, int procedure, EPWCOperationType kind,
                                                  const void* block, int length) {
    return edit::OperationParam_Add(*this, kOwn, type, procedure, kind, block, length, QV_HERE);
}

bool CSerialize_PWCConfigTool::OperationParam_Add(const char* path, EPWCConfigCleanType type, int procedure,
                                                  EPWCOperationType kind, const void* block, int length) {
    // Differs from the form above just in the target, so the same rules for kind, block and length
    // hold here.
    return edit::OperationParam_Add(*this, At(path), type, procedure, kind, block, length, QV_HERE);
}

bool CSerialize_PWCConfigTool::AdjustHeadHeight(int delta) {
    for (CPWCConfigCleanData* set : m_PWCConfigCleanData) {
        // The first set that refuses ends the loop without a save, while the sets before it keep
        // their new height in memory. With two sets and a refusal by the second, the first has
        // moved by delta and no file has been written.
        if (!set->AdjustHeadHeight(delta)) return QV_FAILURE();
    }
    // One save after the loop covers the change in all the sets, and it goes to the object's own
    // file, since this edit has no form with a path.
    return QV_CHECK(SaveTo(*this, kOwn));
}
