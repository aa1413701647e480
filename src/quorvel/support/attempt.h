// Keeping exceptions inside a flat function whose failure is reported once, in its own name.
#pragma once

namespace quorvel {

/// The result of `body`, or `fallback` when it throws. Logs nothing: wrap the call in QV_CHECK, whose record then
/// stands for either failure. Use Guard (log.h) where the body's false needs no record of the caller.
template <class Result, class Body>
Result Attempt(Result fallback, Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

}  // namespace quorvel
