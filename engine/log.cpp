#include "engine/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
  bool capturing = false;
  bool quiet = false;
  std::vector<std::string> lines;
};

LogState& State() {
  static LogState state;
  return state;
}

void Write(const char* level, const std::string& text) {
  LogState& s = State();
  if (s.capturing) s.lines.push_back(text);
  if (!s.quiet) std::fprintf(stderr, "[%s] %s\n", level, text.c_str());
}

}  // namespace

void Log::Info(const std::string& text) { Write("info", text); }
void Log::Warn(const std::string& text) { Write("warn", text); }
void Log::Error(const std::string& text) { Write("error", text); }

void Log::StartCapture() {
  State().capturing = true;
  State().lines.clear();
}

void Log::StopCapture() {
  State().capturing = false;
  State().lines.clear();
}

const std::vector<std::string>& Log::Captured() { return State().lines; }

bool Log::WasLogged(const std::string& text) {
  const auto& lines = State().lines;
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace engine
