// Log records. Each macro writes in the name of the function, file and line where it stands, so keep them out of
// lambdas.
#pragma once

#include "tolvane/log.h"

#define QV_HERE TOLVANE_HERE

/// A record made of the arguments run together: QV_ERROR("unitId = ", unitId).
#define QV_ERROR(...) ::tolvane::Log(QV_HERE, ::tolvane::Severity::Error, __VA_ARGS__)
#define QV_INFO(...) ::tolvane::Log(QV_HERE, ::tolvane::Severity::Info, __VA_ARGS__)

/// Logs "failure" and is false.
#define QV_FAILURE() ::quorvel::Fail(QV_HERE)

/// Is the condition, and logs "failure" when that is false.
#define QV_CHECK(...) ((__VA_ARGS__) ? true : QV_FAILURE())

/// Is the condition, and logs "buffer is too small." when that is false.
#define QV_CHECK_BUFFER(...) ((__VA_ARGS__) ? true : ::quorvel::Fail(QV_HERE, "buffer is too small."))

namespace quorvel {

using tolvane::Site;

inline bool Fail(const Site& site, const char* text = "failure") {
    tolvane::Push(site, tolvane::Severity::Error, text);
    return false;
}

/// Keeps exceptions inside a flat function: gives the result of `body`, or `fallback` when it throws. Needed wherever
/// the body can allocate or throw; Serialize() and Deserialize() never throw.
///
/// Given the flat function's site, a throw logs "failure" there, and a false from the body is the body's to log.
/// Without a site nothing is logged: wrap the call in QV_CHECK, whose one record then stands for a throw and a false
/// alike.
template <class Result, class Body>
Result Guard(const Site& site, Result fallback, Body body) {
    try {
        return body();
    } catch (...) {
        Fail(site);
        return fallback;
    }
}

template <class Result, class Body>
Result Guard(Result fallback, Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

}  // namespace quorvel
