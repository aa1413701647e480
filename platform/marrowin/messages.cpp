#include "marrowin/messages.h"

#include <mutex>
#include <new>
#include <vector>

/// Every queue that exists. A friend of CMessageQueue rather than MW_PostMessage itself, for a DLL cannot import a
/// function that a class befriends.
struct SPostOffice {
    std::mutex Mutex;  ///< Guards the list and the content of every queue.
    std::vector<CMessageQueue*> Queues;

    bool Post(const SMessage& message) {
        const std::lock_guard lock(Mutex);
        try {
            for (CMessageQueue* queue : Queues) {
                queue->m_Messages.push_back(message);
                queue->m_Arrived.notify_one();
            }
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
};

namespace {

SPostOffice& PostOffice() {
    static SPostOffice office;
    return office;
}

}  // namespace

bool MW_PostMessage(unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostOffice().Post({message, wParam, lParam});
}

CMessageQueue::CMessageQueue() {
    const std::lock_guard lock(PostOffice().Mutex);
    PostOffice().Queues.push_back(this);
}

CMessageQueue::~CMessageQueue() {
    const std::lock_guard lock(PostOffice().Mutex);
    std::erase(PostOffice().Queues, this);
}

std::optional<SMessage> CMessageQueue::Take(std::chrono::milliseconds timeout) {
    std::unique_lock lock(PostOffice().Mutex);
    if (!m_Arrived.wait_for(lock, timeout, [this] { return !m_Messages.empty(); })) return std::nullopt;
    const SMessage message = m_Messages.front();
    m_Messages.pop_front();
    return message;
}
