// Posting a message to the other modules of the process; see CMessageQueue for receiving them.
#pragma once

#include <cstdint>

#include "os/export.h"

/// Puts the message into every CMessageQueue that exists, and returns without waiting for anyone. False when memory
/// is short.
extern "C" PLATFORM_API bool MW_PostMessage(unsigned int message, std::uintptr_t wParam, std::intptr_t lParam);
