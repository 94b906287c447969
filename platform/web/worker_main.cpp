// The page's Web Worker: a small program of its own (the board's core, the solver and the jobs
// of game/worker_jobs.h), so the solve after each load, the puzzle of the day, the proof of a
// share code and the maker's check never hold up the page's frames. worker_glue.js feeds it
// the page's messages one after another.
#include <emscripten.h>

#include <exception>
#include <string>

#include "game/worker_jobs.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* matchstick_worker_run(const char* kind, const char* input) {
  static std::string answer;
  try {
    const std::optional<std::string> out = game::RunWrittenJob(kind, input);
    if (!out) return nullptr;
    answer = *out;
    return answer.c_str();
  } catch (const std::exception&) {
    return nullptr;  // the page does this job itself
  }
}
