#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "os/export.h"

/// A worker thread that runs one task in steps: Prepare once, OneLoop until it returns false or Stop is asked, then
/// Finally. One task at a time; Start again once Wait_Exit has seen the last one end.
///
/// The worker calls the derived class's functions, so a derived class ends the task in its own destructor (Stop, then
/// Wait_Exit): the destructor here does the same, but by then the derived part is gone.
class PLATFORM_API CustomThreadBase {
public:
    /// For Wait_Exit: no time-out.
    static constexpr unsigned int kInfinite = 0xFFFFFFFF;

    CustomThreadBase();
    CustomThreadBase(const CustomThreadBase&) = delete;
    CustomThreadBase& operator=(const CustomThreadBase&) = delete;
    virtual ~CustomThreadBase();

    /// Calls Initialize on this thread, then starts the worker. False, with no worker, when Initialize fails, a task
    /// is under way, or no thread can be had. The name is not used.
    virtual bool Start(const char* name);
    /// Waits until Prepare has returned, and gives its result; false when no task was started.
    virtual bool Wait_PrepareComplete();
    /// Waits until the worker rests after Pause, or has ended. False when no task was started.
    virtual bool Wait_Paused();
    /// Waits up to `timeout_ms` milliseconds for the task to end. True when it has, or when none was started.
    virtual bool Wait_Exit(unsigned int timeout_ms);
    /// The task ends after the step under way; Finally still runs.
    virtual void Stop();
    /// The worker rests between two steps until Resume or Stop.
    virtual void Pause();
    virtual void Resume();

protected:
    /// One step, on the worker. False when the task is done.
    virtual bool OneLoop() = 0;
    /// On the worker, before the first step. False ends the task at once. True by default.
    virtual bool Prepare();
    /// On the worker, after the last step, also when a step has thrown.
    virtual void Finally();
    /// On the caller's thread, before the worker starts. False, and the task does not start. True by default.
    virtual bool Initialize();

private:
    void Run();
    void Join();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::thread m_Thread;
    bool m_Started = false;
    bool m_Prepared = false;
    bool m_PrepareResult = false;
    bool m_Paused = false;
    bool m_Ended = false;
    bool m_StopAsked = false;
    bool m_PauseAsked = false;
};
