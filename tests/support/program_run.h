#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// Shared by the tests that start a program: what one run gave.
struct ProgramRun {
  int status = -1;     // the exit status; -1: ended by a signal or never started
  std::string output;  // what the command wrote to its standard output (add 2>&1 for errors too)
};

// Run command through the shell, reading its output whole.
inline ProgramRun RunCommand(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}
