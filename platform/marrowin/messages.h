// Messages between the modules of one process.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <optional>

#include "marrowin/postmessage.h"
#include "os/export.h"

struct SMessage {
    unsigned int Message;
    std::uintptr_t WParam;
    std::intptr_t LParam;

    bool operator==(const SMessage&) const = default;
};

/// Collects the messages that are posted during its life, in order. Any thread may take from it.
class PLATFORM_API CMessageQueue {
public:
    CMessageQueue();
    CMessageQueue(const CMessageQueue&) = delete;
    CMessageQueue& operator=(const CMessageQueue&) = delete;
    ~CMessageQueue();

    /// The oldest message, or nothing if none arrives within `timeout`.
    std::optional<SMessage> Take(std::chrono::milliseconds timeout = {});

private:
    friend struct SPostOffice;  // which MW_PostMessage uses

    std::deque<SMessage> m_Messages;
    std::condition_variable m_Arrived;
};
