/*
 * Funnels every level through one writer that, under the lock, first keeps the line if capturing
 * and then decides whether to print it; the other methods set the shared flags or read the kept
 * lines.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Ad and store callbacks log from threads of their own, so every access is
// under one lock.
struct LogState {
  std::mutex mutex;
  bool capturing = false;
  bool quiet = false;
  bool verbose = false;
  std::vector<std::string> lines;
};

LogState& State() {
  // Built on the first call, so logging works even from another static object's constructor.
  static LogState state;
  return state;
}

void Write(const char* level, bool debug, const std::string& text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Comes before the quiet and verbose checks: with both off, an info line is captured but not
  // printed.
  if (s.capturing) s.lines.push_back(text);
  if (!s.quiet && (!debug || s.verbose)) std::fprintf(stderr, "[%s] %s\n", level, text.c_str());
}

}  // namespace

void Log::Info(const std::string& text) { Write("info", true, text); }
void Log::Warn(const std::string& text) { Write("warn", false, text); }
void Log::Error(const std::string& text) { Write("error", false, text); }

void Log::StartCapture() {
  std::lock_guard lock(State().mutex);
  State().capturing = true;
  // Starting again while capturing drops the lines kept so far.
  State().lines.clear();
}

void Log::StopCapture() {
  std::lock_guard lock(State().mutex);
  State().capturing = false;
  State().lines.clear();
}

std::vector<std::string> Log::Captured() {
  std::lock_guard lock(State().mutex);
  // The copy is made before the lock is released, so later writes can't disturb it.
  return State().lines;
}

bool Log::WasLogged(const std::string& text) {
  std::lock_guard lock(State().mutex);
  const auto& lines = State().lines;
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

void Log::SetQuiet(bool quiet) {
  std::lock_guard lock(State().mutex);
  State().quiet = quiet;
}

void Log::SetVerbose(bool verbose) {
  std::lock_guard lock(State().mutex);
  State().verbose = verbose;
}

}  // namespace engine
