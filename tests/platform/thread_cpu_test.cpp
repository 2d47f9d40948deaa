// A helper thread started off one CPU: off it when another is allowed,
// where it may run when not, and always joined before it is gone; and a
// thread's short turns, which keep its nice value and policy.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/qt/thread_cpu.h"

namespace {

cpu_set_t allowed_cpus() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  return allowed;
}

int first_cpu(const cpu_set_t& cpus) {
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &cpus)) return cpu;
  return -1;
}

// Runs body on a thread of its own, so that the test's own CPUs stay as they are.
template <typename Body>
void on_a_thread(Body body) {
  std::thread(body).join();
}

// The CPUs the helper was allowed as its work ran, and whether it ran on a
// thread other than the caller's.
struct Seen {
  cpu_set_t cpus{};
  bool otherThread = false;
};

Seen run_helper(int cpu) {
  Seen seen;
  const std::thread::id caller = std::this_thread::get_id();
  ThreadOffCpu helper(cpu, [&] {
    seen.cpus = allowed_cpus();
    seen.otherThread = std::this_thread::get_id() != caller;
  });
  helper.join();
  return seen;
}

TEST(ThreadOffCpu, RunsOnAThreadAllowedEveryCpuButTheOneNamed) {
  on_a_thread([] {
    const cpu_set_t before = allowed_cpus();
    if (CPU_COUNT(&before) < 2) GTEST_SKIP() << "one CPU only";
    const int cpu = first_cpu(before);
    const Seen seen = run_helper(cpu);
    EXPECT_TRUE(seen.otherThread);
    EXPECT_FALSE(CPU_ISSET(cpu, &seen.cpus));
    EXPECT_EQ(CPU_COUNT(&seen.cpus), CPU_COUNT(&before) - 1);
    // The caller keeps its own CPUs.
    const cpu_set_t after = allowed_cpus();
    EXPECT_TRUE(CPU_EQUAL(&after, &before));
  });
}

TEST(ThreadOffCpu, StartsWhereItMayRunWhenNoOtherCpuIsAllowed) {
  on_a_thread([] {
    const int cpu = first_cpu(allowed_cpus());
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // The caller's only CPU, no CPU, and CPUs it may not use at all.
    for (int named : {cpu, -1, cpu + 1, CPU_SETSIZE}) {
      const Seen seen = run_helper(named);
      EXPECT_TRUE(seen.otherThread) << named;
      EXPECT_TRUE(CPU_EQUAL(&seen.cpus, &one)) << named;
    }
  });
}

TEST(ThreadOffCpu, IsJoinedBeforeItIsGone) {
  using namespace std::chrono_literals;
  std::atomic<int> finished{0};
  std::atomic<bool> released{false};
  {
    ThreadOffCpu helper(-1, [&] {
      std::this_thread::sleep_for(20ms);
      ++finished;
    });
    ThreadOffCpu moved(std::move(helper));
    EXPECT_FALSE(helper.joinable());
    EXPECT_TRUE(moved.joinable());
    // The first is joined before the second takes its place.
    moved = ThreadOffCpu(-1, [&] {
      released.wait(false);
      ++finished;
    });
    EXPECT_EQ(finished, 1);
    released = true;
    released.notify_one();
  }
  EXPECT_EQ(finished, 2);  // and the second when it goes
}

TEST(ShortTurns, AreAskedForWhereTheKernelNamesTurns) {
  on_a_thread([] {
    take_short_turns();
    if (thread_turn_ns() == 0) GTEST_SKIP() << "the kernel names no turns";
    EXPECT_EQ(thread_turn_ns(), 100'000u);
  });
}

TEST(ShortTurns, LeaveTheThreadsNiceValueAndPolicy) {
  on_a_thread([] {
    const int tid = int(gettid());
    ASSERT_EQ(setpriority(PRIO_PROCESS, tid, 7), 0);
    sched_param none{};
    ASSERT_EQ(sched_setscheduler(0, SCHED_BATCH, &none), 0);
    take_short_turns();
    EXPECT_EQ(getpriority(PRIO_PROCESS, tid), 7);
    EXPECT_EQ(sched_getscheduler(0), SCHED_BATCH);
  });
}

}  // namespace
