#include "platform/qt/thread_cpu.h"

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace {

constexpr std::uint64_t SHORT_TURN_NS = 100'000;

// The kernel's scheduling attributes of a thread, as sched_getattr and
// sched_setattr exchange them (glibc has no wrapper for either).
struct SchedulingAttributes {
  std::uint32_t size = sizeof(SchedulingAttributes);
  std::uint32_t policy = 0;
  std::uint64_t flags = 0;
  std::int32_t nice = 0;
  std::uint32_t priority = 0;
  std::uint64_t runtime = 0;  // ns: the turn, for the ordinary policies
  std::uint64_t deadline = 0;
  std::uint64_t period = 0;
  std::uint32_t utilisationMin = 0;
  std::uint32_t utilisationMax = 0;
};

bool read_scheduling(SchedulingAttributes& attributes) {
  return syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) == 0;
}

void* run_work(void* work) {
  std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(work));
  (*owned)();
  return nullptr;
}

// The caller's CPUs without cpu; false when that leaves none, or cpu is
// not one of them.
bool cpus_without(int cpu, cpu_set_t& cpus) {
  if (cpu < 0 || cpu >= CPU_SETSIZE) return false;
  if (pthread_getaffinity_np(pthread_self(), sizeof cpus, &cpus) != 0 || !CPU_ISSET(cpu, &cpus))
    return false;
  CPU_CLR(cpu, &cpus);
  return CPU_COUNT(&cpus) > 0;
}

bool start_thread(pthread_t& thread, int cpu, std::function<void()>* work) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  cpu_set_t cpus;
  if (cpus_without(cpu, cpus)) pthread_attr_setaffinity_np(&attributes, sizeof cpus, &cpus);
  bool started = pthread_create(&thread, &attributes, run_work, work) == 0;
  pthread_attr_destroy(&attributes);
  // A CPU set the kernel refuses (one taken away meanwhile) is not worth
  // losing the thread for.
  if (!started) started = pthread_create(&thread, nullptr, run_work, work) == 0;
  return started;
}

}  // namespace

ThreadOffCpu::ThreadOffCpu(int cpu, std::function<void()> work) {
  auto owned = std::make_unique<std::function<void()>>(std::move(work));
  running_ = start_thread(thread_, cpu, owned.get());
  if (running_) owned.release();  // the thread's now
  else (*owned)();
}

ThreadOffCpu::ThreadOffCpu(ThreadOffCpu&& other) noexcept
    : thread_(other.thread_), running_(std::exchange(other.running_, false)) {}

ThreadOffCpu& ThreadOffCpu::operator=(ThreadOffCpu&& other) noexcept {
  if (this != &other) {
    join();
    thread_ = other.thread_;
    running_ = std::exchange(other.running_, false);
  }
  return *this;
}

ThreadOffCpu::~ThreadOffCpu() { join(); }

void ThreadOffCpu::join() {
  if (!running_) return;
  pthread_join(thread_, nullptr);
  running_ = false;
}

void take_short_turns() {
  SchedulingAttributes attributes;
  if (!read_scheduling(attributes)) return;
  if (attributes.policy != SCHED_OTHER && attributes.policy != SCHED_BATCH) return;
  // Everything else as it was read back, the nice value among it.
  attributes.size = sizeof attributes;
  attributes.runtime = SHORT_TURN_NS;
  syscall(SYS_sched_setattr, 0, &attributes, 0);
}

std::uint64_t thread_turn_ns() {
  SchedulingAttributes attributes;
  return read_scheduling(attributes) ? attributes.runtime : 0;
}
