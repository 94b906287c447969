#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// Shared by the test programs: a command run through the shell, what it wrote to standard
// output (add " 2>&1" for its errors too) and how it ended.
struct ProgramRun {
  int status = -1;  // -1: it could not start, or a signal ended it
  std::string output;
};

inline ProgramRun RunProgram(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}
