#include "quorvel/quorvel.h"

#include "quorvel/quorvel_global.h"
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
