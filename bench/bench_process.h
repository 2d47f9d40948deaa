// Child processes of the benchmarks: started with their output silenced,
// their peak memory read, ended.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// Starts program in folder with its arguments; stdout and stderr go to
// /dev/null (Qt's start-up notes are no part of the result).
inline pid_t spawn(const std::string& folder, const std::vector<std::string>& command) {
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> args;
    for (const std::string& part : command) args.push_back(const_cast<char*>(part.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return child;
}

// VmHWM: the most resident memory the process has had, in KiB; -1 if unknown.
inline long peak_memory_kb(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

inline void end_process(pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

inline std::string own_path() {
  char path[4096];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, std::size_t(length)) : std::string();
}

inline std::string folder_of(const std::string& path) { return path.substr(0, path.rfind('/')); }
