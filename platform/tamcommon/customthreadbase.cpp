#include "tamcommon/customthreadbase.h"

#include <chrono>
#include <system_error>

CustomThreadBase::CustomThreadBase() = default;

CustomThreadBase::~CustomThreadBase() {
    Stop();
    Join();
}

bool CustomThreadBase::Start(const char*) {
    {
        const std::lock_guard lock(m_Mutex);
        if (m_Started && !m_Ended) return false;
    }
    Join();
    if (!Initialize()) return false;
    const std::lock_guard lock(m_Mutex);
    m_Started = true;
    m_Prepared = m_PrepareResult = m_Paused = m_Ended = m_StopAsked = m_PauseAsked = false;
    try {
        m_Thread = std::thread(&CustomThreadBase::Run, this);
    } catch (const std::system_error&) {
        m_Started = false;
        return false;
    }
    return true;
}

void CustomThreadBase::Run() {
    bool prepared = false;
    try {
        prepared = Prepare();
    } catch (...) {
        prepared = false;
    }
    {
        const std::lock_guard lock(m_Mutex);
        m_Prepared = true;
        m_PrepareResult = prepared;
    }
    m_Changed.notify_all();

    try {
        for (bool more = prepared; more;) {
            {
                std::unique_lock lock(m_Mutex);
                if (m_PauseAsked && !m_StopAsked) {
                    m_Paused = true;
                    m_Changed.notify_all();
                    m_Changed.wait(lock, [this] { return !m_PauseAsked || m_StopAsked; });
                    m_Paused = false;
                }
                if (m_StopAsked) break;
            }
            more = OneLoop();
        }
    } catch (...) {
        // A step that throws ends the task like one that is done.
    }
    try {
        Finally();
    } catch (...) {
    }
    {
        const std::lock_guard lock(m_Mutex);
        m_Ended = true;
    }
    m_Changed.notify_all();
}

bool CustomThreadBase::Wait_PrepareComplete() {
    std::unique_lock lock(m_Mutex);
    if (!m_Started) return false;
    m_Changed.wait(lock, [this] { return m_Prepared; });
    return m_PrepareResult;
}

bool CustomThreadBase::Wait_Paused() {
    std::unique_lock lock(m_Mutex);
    if (!m_Started) return false;
    m_Changed.wait(lock, [this] { return m_Paused || m_Ended; });
    return true;
}

bool CustomThreadBase::Wait_Exit(unsigned int timeout_ms) {
    {
        std::unique_lock lock(m_Mutex);
        const auto ended = [this] { return !m_Started || m_Ended; };
        if (timeout_ms == kInfinite) {
            m_Changed.wait(lock, ended);
        } else if (!m_Changed.wait_for(lock, std::chrono::milliseconds(timeout_ms), ended)) {
            return false;
        }
    }
    Join();
    return true;
}

void CustomThreadBase::Stop() {
    {
        const std::lock_guard lock(m_Mutex);
        m_StopAsked = true;
    }
    m_Changed.notify_all();
}

void CustomThreadBase::Pause() {
    const std::lock_guard lock(m_Mutex);
    m_PauseAsked = true;
}

void CustomThreadBase::Resume() {
    {
        const std::lock_guard lock(m_Mutex);
        m_PauseAsked = false;
    }
    m_Changed.notify_all();
}

bool CustomThreadBase::Prepare() {
    return true;
}

void CustomThreadBase::Finally() {}

bool CustomThreadBase::Initialize() {
    return true;
}

void CustomThreadBase::Join() {
    if (m_Thread.joinable() && m_Thread.get_id() != std::this_thread::get_id()) {
        try {
            m_Thread.join();
        } catch (const std::system_error&) {
            m_Thread.detach();
        }
    }
}
