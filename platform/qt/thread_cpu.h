// Helper threads that start on another CPU than the busy thread that
// starts them.
#pragma once

#include <pthread.h>

#include <functional>

// A new thread waits on its creator's CPU until the creator sleeps or the
// kernel balances the load, some milliseconds while the creator keeps busy.
// A thread allowed every CPU its creator may use but one (as sched_getcpu
// numbers it) starts on another at once, and does not take turns on that
// one with the thread that runs there. Where no other CPU is allowed it
// starts where it may run; where no thread can be made, the work is done
// at once by the caller. Joined by join() or the destructor.
class ThreadOffCpu {
 public:
  ThreadOffCpu() = default;
  ThreadOffCpu(int cpu, std::function<void()> work);
  ThreadOffCpu(ThreadOffCpu&& other) noexcept;
  ThreadOffCpu& operator=(ThreadOffCpu&& other) noexcept;
  ~ThreadOffCpu();

  bool joinable() const { return running_; }
  void join();

 private:
  pthread_t thread_{};
  bool running_ = false;
};
