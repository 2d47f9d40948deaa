// Helper threads that start on another CPU than the busy thread that
// starts them, and that hand their CPU over quickly.
#pragma once

#include <pthread.h>

#include <cstdint>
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

// Asks the kernel for short turns on the CPU (0.1 ms, the shortest it
// allows) for the calling thread, where the kernel lets a thread name its
// turn. A busy thread otherwise keeps its CPU for some milliseconds while
// a thread woken there waits: the X server, woken by the main thread's
// request, can wait out a helper's whole turn before it answers. The
// thread's share of the CPU, its nice value and its policy stay as they
// are; a thread of a real-time policy is left alone.
void take_short_turns();

// The calling thread's turn as the kernel names it, in ns; 0 where it
// names none.
std::uint64_t thread_turn_ns();
