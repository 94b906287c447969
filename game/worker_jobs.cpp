#include "game/worker_jobs.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

json StageJson(const board::Stage& s) {
  return {{"level", s.level},       {"stage", s.stage},           {"form", s.form},
          {"operation", s.operation}, {"ope_num", s.ope_num},     {"place_num", s.place_num},
          {"result_num", s.result_num}, {"width", s.width},       {"height", s.height},
          {"initial", s.initial},   {"answer", s.answer}};
}

board::Stage StageFrom(const json& j) {
  board::Stage s;
  j.at("level").get_to(s.level);
  j.at("stage").get_to(s.stage);
  j.at("form").get_to(s.form);
  j.at("operation").get_to(s.operation);
  j.at("ope_num").get_to(s.ope_num);
  j.at("place_num").get_to(s.place_num);
  j.at("result_num").get_to(s.result_num);
  j.at("width").get_to(s.width);
  j.at("height").get_to(s.height);
  j.at("initial").get_to(s.initial);
  j.at("answer").get_to(s.answer);
  return s;
}

template <class Job>
std::string RunWritten(std::string_view input) {
  return Job::WriteResult(Job::Run(Job::ReadInput(input), nullptr));
}

}  // namespace

SolveJob::Result SolveJob::Run(const Input& input, const std::atomic<bool>* stop) {
  return SolveForScreen(input.stage, stop, input.workLimit);
}

std::string SolveJob::WriteInput(const Input& input) {
  return json{{"stage", StageJson(input.stage)}, {"workLimit", input.workLimit}}.dump();
}

SolveJob::Input SolveJob::ReadInput(std::string_view text) {
  const json j = json::parse(text);
  return {StageFrom(j.at("stage")), j.at("workLimit").get<std::uint64_t>()};
}

std::string SolveJob::WriteResult(const Result& result) {
  return json{{"endStates", result.endStates}, {"gaveUp", result.gaveUp}}.dump();
}

SolveJob::Result SolveJob::ReadResult(std::string_view text) {
  const json j = json::parse(text);
  Result result;
  j.at("endStates").get_to(result.endStates);
  j.at("gaveUp").get_to(result.gaveUp);
  return result;
}

DailyPuzzleJob::Result DailyPuzzleJob::Run(const Input& day, const std::atomic<bool>* stop) {
  return board::MakeDailyPuzzle(day, stop);
}

std::string DailyPuzzleJob::WriteInput(const Input& day) { return json(day).dump(); }

DailyPuzzleJob::Input DailyPuzzleJob::ReadInput(std::string_view text) {
  return json::parse(text).get<board::DayNumber>();
}

std::string DailyPuzzleJob::WriteResult(const Result& result) {
  if (!result) return "null";
  const board::GeneratedStage& g = result->stage;
  return json{{"day", result->day},
              {"solutions", result->solutions},
              {"stage",
               {{"level", g.level},
                {"number", g.number},
                {"stage", StageJson(g.stage)},
                {"title_en", g.title_en},
                {"title_jp", g.title_jp},
                {"solutions", g.solutions},
                {"difficulty", g.difficulty}}}}
      .dump();
}

DailyPuzzleJob::Result DailyPuzzleJob::ReadResult(std::string_view text) {
  const json j = json::parse(text);
  if (j.is_null()) return std::nullopt;
  board::DailyPuzzle puzzle;
  j.at("day").get_to(puzzle.day);
  j.at("solutions").get_to(puzzle.solutions);
  const json& g = j.at("stage");
  g.at("level").get_to(puzzle.stage.level);
  g.at("number").get_to(puzzle.stage.number);
  puzzle.stage.stage = StageFrom(g.at("stage"));
  g.at("title_en").get_to(puzzle.stage.title_en);
  g.at("title_jp").get_to(puzzle.stage.title_jp);
  g.at("solutions").get_to(puzzle.stage.solutions);
  g.at("difficulty").get_to(puzzle.stage.difficulty);
  return puzzle;
}

std::optional<std::string> RunWrittenJob(std::string_view kind, std::string_view input) {
  if (kind == SolveJob::kKind) return RunWritten<SolveJob>(input);
  if (kind == DailyPuzzleJob::kKind) return RunWritten<DailyPuzzleJob>(input);
  return std::nullopt;
}

}  // namespace game
