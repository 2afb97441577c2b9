#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread of its own that runs the work handed to it one piece after another, in order, as an outside service's
/// thread calls back. It starts with the first piece. The application stops every one before it frees anything, so
/// that no piece meets a world that is going away.
class WorkerThread {
public:
    WorkerThread();
    /// Stops it.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Returns at once. Work handed to a stopped worker is dropped.
    void Post(std::function<void()> work);
    /// Lets the piece under way end, drops the rest and joins the thread.
    void Stop();

    /// Blocks until every worker has run what it was given, so that a run does not depend on the threads' speed.
    static void WaitForAll();
    /// Stops every worker. The application calls it when it ends.
    static void StopAll();

private:
    void Run();
    void WaitUntilIdle();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    bool _isBusy = false;
    bool _isStopped = false;
    std::thread _thread;
};

} // namespace engine
