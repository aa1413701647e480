#include "tamcommon/sbufferdata.h"

#include "tolvane/log.h"

void tamcommon::AllocationFailure_Log(long long count) {
    tolvane::Log(TOLVANE_HERE, tolvane::Severity::Error, "Allocate memory failure. size = ", count);
}
