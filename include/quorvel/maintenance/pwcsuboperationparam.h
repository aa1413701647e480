// One step of a cleaning procedure: its kind and, for most kinds, a small block of 32-bit values. The library stores
// steps; the maintenance module runs them.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "quorvel/export.h"
#include "quorvel/framework/enums.h"
#include "quorvel/maintenance/pwcspitparam.h"

/// The kind of a step, and the block that it carries.
enum class EPWCOperationType : std::int32_t {
    None,               ///< no block
    Wait,               ///< SPWCWaitParam
    Spit,               ///< SPWCSpitParam
    Spit_Simple,        ///< SPWCSpitParam_Simple
    AbsorbInkOfHead,    ///< SAbsorbInkOfHeadParam
    AbsorbInkOfTray,    ///< SAbsorbInkParam
    WipeInk,            ///< SWipeInkParam
    PurgeInk,           ///< SPWCPurgeInkParam
    M5_GoHome,          ///< no block
    M5_Move,            ///< SPWCMove_M5_Param
    X_GoHome,           ///< no block
    X_Move,             ///< SPWCMove_X_Param
    Y_GoHome,           ///< no block
    Y_Move,             ///< SPWCMove_Y_Param
    Z_GoHome,           ///< no block
    Z_Move,             ///< SPWCMove_Z_Param
    MotorContinueMove,  ///< SMotorContinueMoveParam
    DeviceDrive         ///< SDeviceDriveParam
};
template <>
inline constexpr auto kEnumTexts<EPWCOperationType> = EnumTexts("None", "Wait", "Spit", "Spit_Simple",
                                                                "AbsorbInkOfHead", "AbsorbInkOfTray", "WipeInk",
                                                                "PurgeInk", "M5_GoHome", "M5_Move", "X_GoHome",
                                                                "X_Move", "Y_GoHome", "Y_Move", "Z_GoHome", "Z_Move",
                                                                "MotorContinueMove", "DeviceDrive");

// The blocks. Every field is 32 bits wide, without gaps, so that a block travels as bytes with its length. The
// IndexCombineValue fields are built by the host from device indices and stored unchanged.

struct SPWCWaitParam {
    std::int32_t Duration_ms;
};
static_assert(sizeof(SPWCWaitParam) == 4);

/// An ink absorption from the ink tray.
struct SAbsorbInkParam {
    std::int32_t Duration_ms;
    std::uint32_t IndexCombineValue;
};
static_assert(sizeof(SAbsorbInkParam) == 8);

/// An ink absorption at the head.
struct SAbsorbInkOfHeadParam {
    SAbsorbInkParam AbsorbInkOfTray;
    std::int32_t InkTrayHeight_pulse;  ///< What a head-height adjustment shifts, never below 0.
};
static_assert(sizeof(SAbsorbInkOfHeadParam) == 12);

struct SWipeInkParam {
    std::int32_t HeadMoveDistance_Prepare;  ///< Head travel before the wipe.
    std::int32_t BrushPosition;
    std::int32_t HeadMoveDistance_Wipe;  ///< Head travel while wiping.
    std::int32_t InkTrayHeight_pulse;    ///< What a head-height adjustment shifts, never below 0.
};
static_assert(sizeof(SWipeInkParam) == 16);

struct SPWCPurgeInkParam {
    std::uint32_t IndexCombineValue;
};
static_assert(sizeof(SPWCPurgeInkParam) == 4);

/// Relative moves, signed.
struct SPWCMove_M5_Param {
    std::int32_t Distance_Pulse;
};
struct SPWCMove_X_Param {
    std::int32_t Distance_Pixel;
};
struct SPWCMove_Y_Param {
    std::int32_t Distance_Pulse;
};
struct SPWCMove_Z_Param {
    std::int32_t Distance_Pulse;
};
static_assert(sizeof(SPWCMove_M5_Param) == 4 && sizeof(SPWCMove_X_Param) == 4);
static_assert(sizeof(SPWCMove_Y_Param) == 4 && sizeof(SPWCMove_Z_Param) == 4);

/// A move of one motor that goes on until it is stopped.
struct SMotorContinueMoveParam {
    EMotorIdType MotorId;
    EDirectionGeneralType Direction;
};
static_assert(sizeof(SMotorContinueMoveParam) == 8);

struct SDeviceDriveParam {
    std::uint32_t IndexCombineValue;
};
static_assert(sizeof(SDeviceDriveParam) == 4);

/// A step. It holds no block and length 0, or a copy of a block of exactly its kind's size. Whoever holds a step
/// deletes it; a step is copied only by Clone.
class QV_API CPWCSubOperationParam {
public:
    /// "None", without a block.
    CPWCSubOperationParam();
    ~CPWCSubOperationParam();
    CPWCSubOperationParam(const CPWCSubOperationParam&) = delete;
    CPWCSubOperationParam& operator=(const CPWCSubOperationParam&) = delete;

    EPWCOperationType Type_Get();
    /// The step's own block, or null. Writing through it changes the step. Valid until the next Init_Param.
    void* ParamBuffer_Get() const;
    /// In bytes.
    int ParamBufferLen_Get() const;

    /// Gives the step a kind and a copy of `length` bytes of `buffer`, which may be the step's own block. For a kind
    /// without a block (also a value outside the enumeration) buffer and length are ignored. A length other than the
    /// kind's block size, or a null buffer, is logged and gives false; the step then has the kind and no block, and is
    /// to be discarded.
    bool Init_Param(EPWCOperationType type, const void* buffer, int length);

    /// A new step with its own copy of the block, for the caller to delete. Null, logged, for a step left without its
    /// block by a failed Init_Param.
    CPWCSubOperationParam* Clone();

    /// Adds `delta` to the ink tray height of a "Spit", "AbsorbInkOfHead" or "WipeInk" step. A sum below 0 becomes 0
    /// and one above the int32 maximum that maximum. Other steps are left alone. Always true.
    bool AdjustHeadHeight(int delta);

    /// Makes `destination` a copy of `source`, with steps of its own; the steps it held are deleted. Source and
    /// destination may be the same list. False, logged, with the destination unchanged, if a step cannot be cloned.
    static bool ParamList_Copy(const std::list<CPWCSubOperationParam*>& source,
                               std::list<CPWCSubOperationParam*>& destination);
    /// Deletes the steps of the list (null entries are passed over) and empties it. Always true.
    static bool ParamList_ReleaseContent(std::list<CPWCSubOperationParam*>& list);

private:
    friend struct SPWCStepKinds;  // whose rows name the instances of Init_Param_Certain

    void Release_Param();
    /// Gives the step a copy of a block of type Block: one instance for each block type.
    template <class Block>
    bool Init_Param_Certain(const void* buffer, int length);

    EPWCOperationType m_Type = EPWCOperationType::None;
    std::unique_ptr<unsigned char[]> m_ParamBuffer;
    int m_ParamBufferLen = 0;
};
