#include "quorvel/quorvel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "quorvel/job/quorvel_o_supportpassnum.h"
#include "quorvel/quorvel_global.h"
#include "quorvel/support/checked.h"
#include "quorvel/support/copyout.h"
#include "quorvel/support/log.h"

using namespace quorvel;

bool QV_Initialize(unsigned short headBoardType) {
    CQuorvel_Global& registry = CQuorvel_Global::Instance();
    if (!registry.IsInitComplete_Set()) return QV_FAILURE();
    const bool started = Guard(QV_HERE, false, [&] { return registry.Initialize(headBoardType); });
    return QV_CHECK(started);
}

bool QV_UnInitialize() {
    return true;
}

bool QV_TestFunc() {
    return true;
}

unsigned short QV_HeadBoardType_Get() {
    return CQuorvel_Global::Instance().m_HeadBoardType;
}

// The two pass-number functions keep what is thrown to themselves (memory being short), with "failure" in their own
// name.

bool QV_SupportPassNumVector_Get(int xJobResolution, int yJobResolution, std::vector<int>& passNums) try {
    passNums = QV_BNOption()->BasePass_SupportList_Get();
    const std::int64_t headYResolution = QV_CartInfo()->HeadResolution_Y_Get();
    if (headYResolution == 0) return QV_FAILURE();
    const std::int64_t yFactor = yJobResolution / headYResolution;
    if (yFactor < 1) return QV_FAILURE();
    const std::int64_t xFireResolution = QV_Resolution().XFireResolution_Max_Get();
    if (xFireResolution == 0) return QV_FAILURE();
    const std::int64_t xFactor = std::max<std::int64_t>(xJobResolution / xFireResolution, 1);

    // Each factor is at least 1 and at most 2^31, so their product fits; a pass number times it may not.
    const std::optional<int> factor = Fit<int>(xFactor * yFactor);
    std::vector<int> scaled;
    scaled.reserve(passNums.size());
    for (const int pass : passNums) {
        const std::optional<int> product = pass == 0 ? 0
                                           : factor  ? Fit<int>(std::int64_t{pass} * *factor)
                                                     : std::nullopt;
        if (!product) return QV_FAILURE();
        scaled.push_back(*product);
    }
    passNums = std::move(scaled);
    return QV_CHECK(!passNums.empty());
} catch (...) {
    return QV_FAILURE();
}

bool QV_SupportPassNumList_Get(int xJobResolution, int yJobResolution, int* buffer, int& count) try {
    std::vector<int> passNums;
    if (!QV_SupportPassNumVector_Get(xJobResolution, yJobResolution, passNums)) return QV_FAILURE();
    return QV_CHECK(CopyOut(passNums, buffer, count));
} catch (...) {
    return QV_FAILURE();
}
