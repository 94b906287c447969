// The page's side of the Web Worker (engine::worker in engine/background_job.h): jobs go to it
// as text with a ticket, and its answers come back to the main thread, where the job that asked
// picks them up on its next Take. The worker is started with the first job.
#include <emscripten.h>

#include <map>
#include <string>

#include "engine/activity.h"
#include "engine/background_job.h"

namespace {

// The tickets sent and not yet picked up, with their answers once they came.
struct Waiting {
  engine::worker::Answer answer = engine::worker::Answer::Pending;
  std::string output;
};
std::map<long, Waiting> g_waiting;
long g_lastTicket = 0;

// clang-format off
// Strings cross through the heap both ways: a solve's answer can be long.
EM_JS(int, JsSendJob, (long ticket, const char* kind, const char* input), {
  if (!Module.jobWorker && !Module.jobWorkerBroken) {
    try {
      const worker = new Worker(Module.locateFile ? Module.locateFile("matchstick_worker.js", "") : 'matchstick_worker.js');
      worker.onmessage = e => {
        const m = e.data;
        (Module.workerJobs = Module.workerJobs || []).push({kind: m.kind, ms: m.ms, ok: m.ok});
        const size = lengthBytesUTF8(m.output) + 1;
        const text = _malloc(size);
        stringToUTF8(m.output, text, size);
        Module._matchstick_job_answered(m.ticket, m.ok ? 1 : 0, text);
        _free(text);
      };
      // A worker that cannot start or breaks: what it was given is done on the page instead.
      worker.onerror = e => {
        e.preventDefault();
        Module.jobWorkerBroken = true;
        Module.jobWorker = null;
        worker.terminate();
        Module._matchstick_jobs_failed();
      };
      Module.jobWorker = worker;
    } catch (e) {
      Module.jobWorkerBroken = true;
    }
  }
  if (!Module.jobWorker) return 0;
  Module.jobWorker.postMessage({ticket: ticket, kind: UTF8ToString(kind), input: UTF8ToString(input)});
  return 1;
});
// clang-format on

}  // namespace

namespace engine::worker {

long Send(std::string_view kind, std::string input) {
  const long ticket = ++g_lastTicket;
  if (!JsSendJob(ticket, std::string(kind).c_str(), input.c_str())) return 0;
  g_waiting[ticket];
  return ticket;
}

Answer Take(long ticket, std::string& output) {
  const auto it = g_waiting.find(ticket);
  if (it == g_waiting.end()) return Answer::Failed;
  const Answer answer = it->second.answer;
  if (answer == Answer::Pending) return answer;
  output = std::move(it->second.output);
  g_waiting.erase(it);
  return answer;
}

void Forget(long ticket) { g_waiting.erase(ticket); }

}  // namespace engine::worker

extern "C" {

// An answer from the worker; the loop may be asleep, so it is woken to pick it up.
EMSCRIPTEN_KEEPALIVE void matchstick_job_answered(long ticket, int ok, const char* output) {
  const auto it = g_waiting.find(ticket);
  if (it == g_waiting.end()) return;  // no longer wanted
  it->second.answer = ok ? engine::worker::Answer::Ready : engine::worker::Answer::Failed;
  it->second.output = output ? output : "";
  engine::Activity::WakeFromAnyThread();
}

EMSCRIPTEN_KEEPALIVE void matchstick_jobs_failed() {
  for (auto& [ticket, waiting] : g_waiting)
    if (waiting.answer == engine::worker::Answer::Pending) waiting.answer = engine::worker::Answer::Failed;
  engine::Activity::WakeFromAnyThread();
}

}  // extern "C"
