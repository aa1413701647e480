#include "quorvel/maintenance/stepkinds.h"

#include <array>
#include <cstring>

#include "quorvel/maintenance/spitparam.h"

namespace quorvel::maintenance {
namespace {

using xml::Field;
using xml::Unknown;

// clang-format off
constexpr auto kWait = xml::Children("PWCWaitParam", Unknown::NodeNameColon,
    Field("Duration_ms", &SPWCWaitParam::Duration_ms));

/// A tray absorption that the file leaves without indices uses 0x3000.
constexpr auto kAbsorbInkOfTray = xml::Fresh(
    xml::Children("AbsorbInkOfTray", Unknown::NodeName,
        Field("Duration_ms", &SAbsorbInkParam::Duration_ms),
        Field("IndexCombineValue", &SAbsorbInkParam::IndexCombineValue)),
    SAbsorbInkParam{0, 0x3000});

constexpr auto kAbsorbInkOfHead = xml::Children("AbsorbInkOfHead", Unknown::NodeName,
    Field("InkTrayHeight_pulse", &SAbsorbInkOfHeadParam::InkTrayHeight_pulse),
    xml::Nested(kAbsorbInkOfTray, &SAbsorbInkOfHeadParam::AbsorbInkOfTray));

constexpr auto kWipeInk = xml::Children("WipeInkParam", Unknown::NodeName,
    Field("HeadMoveDistance_Prepare", &SWipeInkParam::HeadMoveDistance_Prepare),
    Field("BrushPosition", &SWipeInkParam::BrushPosition),
    Field("HeadMoveDistance_Wipe", &SWipeInkParam::HeadMoveDistance_Wipe),
    Field("InkTrayHeight_pulse", &SWipeInkParam::InkTrayHeight_pulse));

constexpr auto kPurgeInk = xml::Children("PWCPurgeInkParam", Unknown::NodeNameColon,
    Field("IndexCombineValue", &SPWCPurgeInkParam::IndexCombineValue));

constexpr auto kMove_M5 = xml::Children("PWCMove_M5_Param", Unknown::NodeNameColon,
    Field("Distance_Pulse", &SPWCMove_M5_Param::Distance_Pulse));
constexpr auto kMove_X = xml::Children("PWCMove_X_Param", Unknown::NodeNameColon,
    Field("Distance_Pixel", &SPWCMove_X_Param::Distance_Pixel));
constexpr auto kMove_Y = xml::Children("PWCMove_Y_Param", Unknown::NodeNameColon,
    Field("Distance_Pulse", &SPWCMove_Y_Param::Distance_Pulse));
constexpr auto kMove_Z = xml::Children("PWCMove_Z_Param", Unknown::NodeNameColon,
    Field("Distance_Pulse", &SPWCMove_Z_Param::Distance_Pulse));

constexpr auto kMotorContinueMove = xml::Children("MotorContinueMoveParam", Unknown::NodeNameColon,
    Field("MotorId", &SMotorContinueMoveParam::MotorId),
    Field("Direction", &SMotorContinueMoveParam::Direction));

constexpr auto kDeviceDrive = xml::Children("DeviceDriveParam", Unknown::NodeNameColon,
    Field("IndexCombineValue", &SDeviceDriveParam::IndexCombineValue));
// clang-format on

/// The row of a kind whose block has the type Block and the XML form kShape.
template <class Block, const auto& kShape>
constexpr StepKind WithBlock(EPWCOperationType type) {
    const auto read = [](xml::Node* element, void* block, const Site& site) {
        Block value{};
        if (!kShape.Load(element, value, site, nullptr)) return false;
        std::memcpy(block, &value, sizeof value);
        return true;
    };
    const auto write = [](xml::Document& doc, xml::Node* parent, const void* block) {
        Block value;
        std::memcpy(&value, block, sizeof value);
        return kShape.Write(doc, parent, value);
    };
    return {type, kShape.name, sizeof(Block), read, write};
}

/// The row of a go-home kind: an empty element.
constexpr StepKind GoHome(EPWCOperationType type, std::string_view element) {
    return {type, element, 0, nullptr, nullptr};
}

using T = EPWCOperationType;

// clang-format off
constexpr std::array kStepKinds = {
    WithBlock<SPWCWaitParam, kWait>(T::Wait),
    WithBlock<SPWCSpitParam, kPWCSpitParam>(T::Spit),
    WithBlock<SPWCSpitParam_Simple, kPWCSpitParam_Simple>(T::Spit_Simple),
    WithBlock<SAbsorbInkOfHeadParam, kAbsorbInkOfHead>(T::AbsorbInkOfHead),
    WithBlock<SAbsorbInkParam, kAbsorbInkOfTray>(T::AbsorbInkOfTray),
    WithBlock<SWipeInkParam, kWipeInk>(T::WipeInk),
    WithBlock<SPWCPurgeInkParam, kPurgeInk>(T::PurgeInk),
    GoHome(T::M5_GoHome, "PWCGoHome_M5_Param"),
    WithBlock<SPWCMove_M5_Param, kMove_M5>(T::M5_Move),
    GoHome(T::X_GoHome, "PWCGoHome_X_Param"),
    WithBlock<SPWCMove_X_Param, kMove_X>(T::X_Move),
    GoHome(T::Y_GoHome, "PWCGoHome_Y_Param"),
    WithBlock<SPWCMove_Y_Param, kMove_Y>(T::Y_Move),
    GoHome(T::Z_GoHome, "PWCGoHome_Z_Param"),
    WithBlock<SPWCMove_Z_Param, kMove_Z>(T::Z_Move),
    WithBlock<SMotorContinueMoveParam, kMotorContinueMove>(T::MotorContinueMove),
    WithBlock<SDeviceDriveParam, kDeviceDrive>(T::DeviceDrive),
};
// clang-format on

static_assert(
    [] {
        for (std::size_t i = 0; i < kStepKinds.size(); ++i) {
            if (static_cast<std::size_t>(kStepKinds[i].type) != i + 1) return false;
        }
        return kStepKinds.size() + 1 == kEnumTexts<EPWCOperationType>.size();
    }(),
    "one row for each kind but None, in the order of the enumeration");

}  // namespace

const StepKind* StepKind_Find(EPWCOperationType type) {
    const auto index = static_cast<std::size_t>(type) - 1;
    return type != EPWCOperationType::None && index < kStepKinds.size() ? &kStepKinds[index] : nullptr;
}

const StepKind* StepKind_FindElement(std::string_view element) {
    for (const StepKind& kind : kStepKinds) {
        if (kind.element == element) return &kind;
    }
    return nullptr;
}

}  // namespace quorvel::maintenance
