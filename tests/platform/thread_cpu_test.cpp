// A helper thread kept off one CPU: off it when another is allowed, left
// where it may run when not.
#include <gtest/gtest.h>

#include <sched.h>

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

TEST(ThreadCpu, KeepsTheThreadOffTheCpuNamed) {
  on_a_thread([] {
    const cpu_set_t before = allowed_cpus();
    if (CPU_COUNT(&before) < 2) GTEST_SKIP() << "one CPU only";
    const int cpu = first_cpu(before);
    keep_off_cpu(cpu);
    const cpu_set_t after = allowed_cpus();
    EXPECT_FALSE(CPU_ISSET(cpu, &after));
    EXPECT_EQ(CPU_COUNT(&after), CPU_COUNT(&before) - 1);  // every other CPU is still allowed
  });
}

TEST(ThreadCpu, LeavesAThreadItsOnlyCpu) {
  on_a_thread([] {
    const int cpu = first_cpu(allowed_cpus());
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    for (int named : {cpu, -1, CPU_SETSIZE}) {
      keep_off_cpu(named);
      const cpu_set_t after = allowed_cpus();
      EXPECT_TRUE(CPU_ISSET(cpu, &after)) << named;
      EXPECT_EQ(CPU_COUNT(&after), 1) << named;
    }
  });
}

}  // namespace
