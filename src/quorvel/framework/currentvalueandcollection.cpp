/*
 * Checks a position against a half-open range: for 0 to 5, 4 passes and 5 fails.
 */
#include "quorvel/framework/currentvalueandcollection.h"

#include "quorvel/support/log.h"

bool SupportPosition_Check(int position, std::ptrdiff_t first, std::ptrdiff_t end) {
    return QV_CHECK(position >= first && position < end);
}
