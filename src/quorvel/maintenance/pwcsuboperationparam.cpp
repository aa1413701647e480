/*
 * Holds one step of a procedure as an operation type and a raw parameter block, and copies,
 * adjusts and frees lists of such steps. The type selects a row in SPWCStepKinds whose init member
 * fills the block, and Clone runs through the same Init_Param. Lists hold owning plain pointers,
 * so ParamList_ReleaseContent has to run before a list is dropped.
 */
#include "quorvel/maintenance/pwcsuboperationparam.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "quorvel/maintenance/stepkinds.h"
#include "quorvel/support/log.h"

using namespace quorvel;

namespace {

/// Where the ink tray height lies in the block of a kind that has one.
std::optional<std::size_t> TrayHeightOffset(EPWCOperationType type) {
    // Only the kinds listed here take part in AdjustHeadHeight. offsetof keeps the positions right
    // when fields of a struct move.
    switch (type) {
        case EPWCOperationType::Spit:
            return offsetof(SPWCSpitParam, InkTrayHeight_pulse);
        case EPWCOperationType::AbsorbInkOfHead:
            return offsetof(SAbsorbInkOfHeadParam, InkTrayHeight_pulse);
        case EPWCOperationType::WipeInk:
            return offsetof(SWipeInkParam, InkTrayHeight_pulse);
        default:
            return std::nullopt;
    }
}

}  // namespace

bool maintenance::Steps_Copy(const std::list<CPWCSubOperationParam*>& source,
                             std::list<CPWCSubOperationParam*>& destination) {
    std::list<CPWCSubOperationParam*> copies;
    try {
        for (CPWCSubOperationParam* step : source) {
            // A null step in the source gives a null copy and makes the whole copy fail.
            std::unique_ptr<CPWCSubOperationParam> copy(step != nullptr ? step->Clone() : nullptr);
            if (copy == nullptr) {
                CPWCSubOperationParam::ParamList_ReleaseContent(copies);
                return false;
            }
            copies.push_back(copy.get());
            copy.release();
        }
    } catch (...) {
        CPWCSubOperationParam::ParamList_ReleaseContent(copies);
        throw;
    }
    // The destination is touched only after all clones exist, so a failure leaves it unchanged and
    // it may be the source itself. The swap then leaves the local list empty.
    CPWCSubOperationParam::ParamList_ReleaseContent(destination);
    destination.swap(copies);
    return true;
}

CPWCSubOperationParam::CPWCSubOperationParam() = default;

CPWCSubOperationParam::~CPWCSubOperationParam() = default;

EPWCOperationType CPWCSubOperationParam::Type_Get() {
    return m_Type;
}

void* CPWCSubOperationParam::ParamBuffer_Get() const {
    return m_ParamBuffer.get();
}

int CPWCSubOperationParam::ParamBufferLen_Get() const {
    return m_ParamBufferLen;
}

void CPWCSubOperationParam::Release_Param() {
    m_ParamBuffer.reset();
    m_ParamBufferLen = 0;
}

bool CPWCSubOperationParam::Init_Param(EPWCOperationType type, const void* buffer, int length) {
    // The old block goes only after the new one is made, for the buffer may be that block.
    std::unique_ptr<unsigned char[]> old = std::move(m_ParamBuffer);
    m_ParamBufferLen = 0;
    m_Type = type;
    const SPWCStepKinds::Row* kind = SPWCStepKinds::Find(type);
    // A type without a row or an init member carries no block: the step succeeds with a null
    // buffer and length 0.
    if (kind == nullptr || kind->init == nullptr) return true;
    return (this->*kind->init)(buffer, length);
}

CPWCSubOperationParam* CPWCSubOperationParam::Clone() {
    auto copy = std::make_unique<CPWCSubOperationParam>();
    if (!copy->Init_Param(m_Type, m_ParamBuffer.get(), m_ParamBufferLen)) {
        QV_FAILURE();
        return nullptr;
    }
    return copy.release();
}

bool CPWCSubOperationParam::AdjustHeadHeight(int delta) {
    const std::optional<std::size_t> offset = TrayHeightOffset(m_Type);
    if (!offset || m_ParamBuffer == nullptr) return true;
    std::int32_t height = 0;
    // The block is plain bytes, so memcpy reads the field without relying on alignment.
    std::memcpy(&height, m_ParamBuffer.get() + *offset, sizeof height);
    const std::int64_t sum = std::int64_t{height} + delta;
    // The sum is formed in 64 bits so that it cannot overflow before the clamp. A height of 100
    // with delta -150 gives -50 and is stored as 0; 2147483600 plus 100 is stored as 2147483647.
    height = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    std::memcpy(m_ParamBuffer.get() + *offset, &height, sizeof height);
    return true;
}

bool CPWCSubOperationParam::ParamList_Copy(const std::list<CPWCSubOperationParam*>& source,
                                           std::list<CPWCSubOperationParam*>& destination) {
    return maintenance::Steps_Copy(source, destination) || QV_FAILURE();
}

bool CPWCSubOperationParam::ParamList_ReleaseContent(std::list<CPWCSubOperationParam*>& list) {
    for (CPWCSubOperationParam* step : list) delete step;
    list.clear();
    return true;
}
