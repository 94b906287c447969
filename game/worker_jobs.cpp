/*
 * Runs the game's background jobs and carries their inputs and results as JSON text. RunWrittenJob
 * picks a job by its kind, and RunWritten then takes the written input through ReadInput, Run and
 * WriteResult. WriteInput and ReadResult are the other ends of that path, so the two halves of a
 * pair must agree on every key. The jobs share no state here: all that a run needs is in its
 * input.
 */
#include "game/worker_jobs.h"

#include <nlohmann/json.hpp>

#include "board/core/equation_text.h"

// How a stage and a maker's choice travel between the page and its Web Worker: member by member,
// under the members' own names.
namespace board {
// A member left out of these lists would not travel and would come out with its default value. The
// generated readers throw when a listed member is missing. The macros have to stand in the
// namespace of the types, where the JSON library looks the conversions up.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stage, level, stage, form, operation, ope_num, place_num, result_num, width,
                                   height, initial, answer)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MadeHeader, form, operation, count, width, height, shapes, digits)
}  // namespace board

namespace game {
namespace {

using nlohmann::json;

template <class Job>
std::string RunWritten(std::string_view input) {
  // The stop flag is null, so a job run this way cannot be asked to stop through it. Whatever
  // ReadInput throws on unreadable text passes on to the caller.
  return Job::WriteResult(Job::Run(Job::ReadInput(input), nullptr));
}

}  // namespace

SolveJob::Result SolveJob::Run(const Input& input, const std::atomic<bool>* stop) {
  return SolveForScreen(input.stage, stop, input.workLimit);
}

std::string SolveJob::WriteInput(const Input& input) {
  return json{{"stage", json(input.stage)}, {"workLimit", input.workLimit}}.dump();
}

SolveJob::Input SolveJob::ReadInput(std::string_view text) {
  const json j = json::parse(text);
  // The braces fill Input in the order its members are declared: the stage, then the limit.
  return {j.at("stage").get<board::Stage>(), j.at("workLimit").get<std::uint64_t>()};
}

std::string SolveJob::WriteResult(const Result& result) {
  // The array keeps the order of endStates, which matters because SolutionNumber gives places in
  // that order.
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
  // A day without a puzzle travels as the JSON word null, which ReadResult turns back into an
  // empty optional.
  if (!result) return "null";
  const board::GeneratedStage& g = result->stage;
  // The key "stage" occurs twice: the outer one holds the generated stage with its titles and
  // difficulty, the inner one the board's own stage. "solutions" is likewise written once for the
  // puzzle and once for the generated stage, and each is read back into its own member.
  return json{{"day", result->day},
              {"solutions", result->solutions},
              {"stage",
               {{"level", g.level},
                {"number", g.number},
                {"stage", json(g.stage)},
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
  puzzle.stage.stage = g.at("stage").get<board::Stage>();
  g.at("title_en").get_to(puzzle.stage.title_en);
  g.at("title_jp").get_to(puzzle.stage.title_jp);
  g.at("solutions").get_to(puzzle.stage.solutions);
  g.at("difficulty").get_to(puzzle.stage.difficulty);
  return puzzle;
}

// The stop flag goes unused because ReadShareCode takes none: a proof that has begun runs to its
// end.
ProofJob::Result ProofJob::Run(const Input& text, const std::atomic<bool>*) { return ReadShareCode(text); }

// Writing the text as a JSON string escapes quotes and line breaks in it. It must be valid UTF-8,
// as dump throws on other bytes.
std::string ProofJob::WriteInput(const Input& text) { return json(text).dump(); }

ProofJob::Input ProofJob::ReadInput(std::string_view text) { return json::parse(text).get<std::string>(); }

std::string ProofJob::WriteResult(const Result& result) {
  // "puzzle" starts as null so that the key is there even when the code was refused; ReadResult
  // fetches it with at, which throws on a missing key. The problem travels as its enum's number,
  // so both sides must number the enum alike.
  json j{{"problem", static_cast<int>(result.problem)}, {"detail", result.detail}, {"puzzle", nullptr}};
  if (const ReceivedPuzzle* p = result.puzzle.get())
    j["puzzle"] = {{"stage", json(p->stage)}, {"code", p->code}, {"solutions", p->solutions}};
  return j.dump();
}

ProofJob::Result ProofJob::ReadResult(std::string_view text) {
  const json j = json::parse(text);
  Result result;
  result.problem = static_cast<board::ShareCodeProblem>(j.at("problem").get<int>());
  j.at("detail").get_to(result.detail);
  if (const json& p = j.at("puzzle"); !p.is_null()) {
    // Filled while still mutable, then handed over as a pointer to const, so holders of the result
    // can share the puzzle but not change it.
    auto puzzle = std::make_shared<ReceivedPuzzle>();
    puzzle->stage = p.at("stage").get<board::Stage>();
    p.at("code").get_to(puzzle->code);
    p.at("solutions").get_to(puzzle->solutions);
    result.puzzle = std::move(puzzle);
  }
  return result;
}

// The digit form takes its start from the typed equation, every other form from the laid figure.
// An equation that does not parse ends the job early, with parseError set, no start, and the check
// left at its defaults.
MadeCheckJob::Result MadeCheckJob::Run(const Input& input, const std::atomic<bool>* stop) {
  Result out;
  if (input.header.form == board::kFormDigit) {
    board::ParsedEquation parsed = board::ParseEquation(input.equation, input.header.operation, input.header.count);
    if (!parsed.stage) {
      out.parseError = parsed.error;
      return out;
    }
    out.start = std::move(parsed.stage);
  } else {
    out.start = board::MadeStage(input.header, input.start);
  }
  // A failed parse has already returned, so the digit form has a stage to check here.
  out.check = board::CheckMadeFigure(*out.start, board::kDefaultSolveWorkLimit, stop);
  return out;
}

std::string MadeCheckJob::WriteInput(const Input& input) {
  return json{{"header", json(input.header)}, {"equation", input.equation}, {"start", input.start}}.dump();
}

MadeCheckJob::Input MadeCheckJob::ReadInput(std::string_view text) {
  const json j = json::parse(text);
  Input input;
  input.header = j.at("header").get<board::MadeHeader>();
  j.at("equation").get_to(input.equation);
  j.at("start").get_to(input.start);
  return input;
}

std::string MadeCheckJob::WriteResult(const Result& result) {
  // Both arms are made json values because the conditional needs one common type. A missing start
  // is written as null, and ReadResult then leaves the optional empty.
  return json{{"start", result.start ? json(*result.start) : json(nullptr)},
              {"parseError", result.parseError},
              {"problem", static_cast<int>(result.check.problem)},
              {"solutions", result.check.solutions},
              {"detail", result.check.detail}}
      .dump();
}

MadeCheckJob::Result MadeCheckJob::ReadResult(std::string_view text) {
  const json j = json::parse(text);
  Result result;
  if (const json& start = j.at("start"); !start.is_null()) result.start = start.get<board::Stage>();
  j.at("parseError").get_to(result.parseError);
  result.check.problem = static_cast<board::MadeFigureProblem>(j.at("problem").get<int>());
  j.at("solutions").get_to(result.check.solutions);
  j.at("detail").get_to(result.check.detail);
  return result;
}

// The kinds are compared by their characters, not by pointer, since one side is a string_view. An
// empty optional means an unknown kind, which differs from the text "null" that a daily job
// without a puzzle returns.
std::optional<std::string> RunWrittenJob(std::string_view kind, std::string_view input) {
  if (kind == SolveJob::kKind) return RunWritten<SolveJob>(input);
  if (kind == DailyPuzzleJob::kKind) return RunWritten<DailyPuzzleJob>(input);
  if (kind == ProofJob::kKind) return RunWritten<ProofJob>(input);
  if (kind == MadeCheckJob::kKind) return RunWritten<MadeCheckJob>(input);
  return std::nullopt;
}

}  // namespace game
