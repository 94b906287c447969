// stagetool: solves, shows, checks and generates the game's stages.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "board/core/share_code.h"
#include "board/core/stage.h"
#include "board/core/stage_generator.h"
#include "board/core/stage_solver.h"
#include "tools/stagetool/content_writer.h"
#include "board/core/equation_text.h"
#include "tools/stagetool/move_text.h"
#include "tools/stagetool/stage_art.h"
#include "tools/stagetool/stage_checker.h"
#include "tools/stagetool/stage_files.h"
#include "tools/stagetool/stage_report.h"

namespace {

using board::Bits;

constexpr const char* kUsage =
    "usage:\n"
    "  stagetool solve FILE [--brute] [--work-limit N]\n"
    "                                      end states of a stage, and one solution as moves\n"
    "  stagetool equation TEXT (--move K | --add K | --remove K)\n"
    "                                      true equations reachable from TEXT (\"-\": one per stdin line)\n"
    "  stagetool show FILE                 the stage's figure and answer as text\n"
    "  stagetool code FILE                 the stage's share code\n"
    "  stagetool code --decode CODE FILE   prove a share code's stage and write it to FILE\n"
    "  stagetool check DIR                 check every stage of a directory\n"
    "  stagetool report DIR                per-level summary and the ten hardest stages\n"
    "  stagetool generate --seed N --out DIR\n"
    "                                      make the game's 300 stages and their titles\n";

// Returns the status as well as printing, so a command can end with "return Fail(...)". Status 2
// marks a request that could not be carried out; commands use 1 when they ran but the outcome was
// negative, such as a stage without solutions.
int Fail(const std::string& message) {
  std::cerr << "stagetool: " << message << "\n";
  return 2;
}

// The whole text has to be one number: for "12x" from_chars stops at the x, ptr falls short of the
// end and the result is empty. Empty text and values beyond long long fail through ec. A leading
// minus is accepted, so callers check the range themselves.
std::optional<long long> ParseNumber(const std::string& text) {
  long long value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Three gates in turn: the bytes are read, decoded, then held against the stage limits. `error` is
// set exactly when the result is empty, and names the path, so callers can hand it straight to
// Fail.
std::optional<board::Stage> LoadStage(const std::string& path, std::string& error) {
  const auto bytes = stagetool::ReadBytes(path);
  if (!bytes) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  board::StageDecodeResult decoded = board::DecodeStage(*bytes);
  if (!decoded.stage) {
    error = path + ": " + decoded.error;
    return std::nullopt;
  }
  // The optional holds a message when a limit is broken, so having a value means failure here.
  if (const auto limit = board::CheckStageLimits(*decoded.stage)) {
    error = path + ": " + *limit;
    return std::nullopt;
  }
  return decoded.stage;
}

// Exit status: 0 when a solution was found, 1 when there is none, 2 for bad arguments or an
// unusable file, 3 when the solver gave up. The file comes first; options are read from the second
// argument on.
int Solve(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("solve needs a stage file");
  board::SolveOptions options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--brute") {
      options.method = board::SolveMethod::BruteForce;
    } else if (args[i] == "--work-limit" && i + 1 < args.size()) {
      // The ++i consumes the number, so the loop does not take it for an option. A trailing
      // --work-limit without a number fails the size test above and ends in the error branch.
      const auto limit = ParseNumber(args[++i]);
      // Negative limits are refused before the cast, which would turn -1 into the largest 64-bit
      // value.
      if (!limit || *limit < 0) return Fail("--work-limit needs a number of steps (0: no limit)");
      options.work_limit = static_cast<std::uint64_t>(*limit);
    } else {
      return Fail("solve takes FILE [--brute] [--work-limit N], not \"" + args[i] + "\"");
    }
  }
  std::string error;
  const auto stage = LoadStage(args[0], error);
  if (!stage) return Fail(error);
  const auto result = board::SolveStage(*stage, options);
  std::cout << stagetool::DescribeStage(*stage) << "\n";
  // Tested before the solution count is judged: after giving up the list may be incomplete, so an
  // empty one would not prove that the stage has no solution.
  if (result.gave_up) {
    std::cout << "gave up after " << result.work << " steps (" << result.solutions.size()
              << " solutions found by then)\n";
    return 3;
  }
  std::cout << "solutions: " << result.solutions.size() << "\n";
  std::cout << "answer among them: " << (result.answer_found ? "yes" : "no") << "\n";
  std::cout << "goal tests: " << result.goal_tests << "\n";
  if (result.solutions.empty()) return 1;
  const Bits answer(stage->answer.begin(), stage->answer.end());
  // The stored answer is preferred, but only if the solver reached it; otherwise the moves lead to
  // the first solution. front() relies on the return for an empty list above.
  const Bits& shown = result.answer_found ? answer : result.solutions.front();
  std::cout << "moves (" << (result.answer_found ? "to the stored answer" : "to the first solution") << "):\n";
  for (const auto& line : stagetool::FormatMoves(*stage, board::MovesBetween(stage->initial, shown))) {
    std::cout << "  " << line << "\n";
  }
  return 0;
}

// Append the true equations reachable from `text`; return false when the text is no equation.
bool SolveEquation(const std::string& text, int operation, int count, const std::string& indent, std::string& out) {
  const board::ParsedEquation parsed = board::ParseEquation(text, operation, count);
  if (!parsed.stage) {
    out += indent + "error: " + parsed.error + "\n";
    return false;
  }
  const auto result = board::SolveStage(*parsed.stage);
  std::vector<std::string> lines;
  lines.reserve(result.solutions.size());
  for (const auto& bits : result.solutions) lines.push_back(board::FormatEquation(*parsed.stage, bits[0]));
  // Sorting the text makes the output independent of the order in which the solver finds the end
  // states.
  std::sort(lines.begin(), lines.end());
  for (const auto& line : lines) out += indent + line + "\n";
  out += indent + std::to_string(lines.size()) + (lines.size() == 1 ? " equation\n" : " equations\n");
  // A readable text counts as success even with "0 equations"; false is kept for text that does
  // not parse.
  return true;
}

int Equation(const std::vector<std::string>& args) {
  if (args.size() != 3) return Fail("equation needs TEXT and one of --move K, --add K, --remove K");
  // 0 means that no known flag was given. It is refused below together with a K outside 1 to 9,
  // which also makes the later casts of the count to int lossless.
  int operation = 0;
  if (args[1] == "--move") operation = board::kOperationMove;
  if (args[1] == "--add") operation = board::kOperationAdd;
  if (args[1] == "--remove") operation = board::kOperationDelete;
  const auto count = ParseNumber(args[2]);
  if (operation == 0 || !count || *count < 1 || *count > 9) return Fail("equation needs --move K, --add K or --remove K with K from 1 to 9");
  std::string out;
  if (args[0] != "-") {
    const bool ok = SolveEquation(args[0], operation, static_cast<int>(*count), "", out);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return ok ? 0 : 1;
  }
  // Every line is answered; the exit status says whether any of them was no equation.
  bool all_ok = true;
  const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    // A last line without a newline still counts. For "a\nb" the first round has end 1 and start
    // 2; the second finds no newline, takes end 3, and start 4 ends the loop.
    if (end == std::string::npos) end = input.size();
    std::string line = input.substr(start, end - start);
    start = end + 1;
    // Input with CRLF line ends leaves a '\r' on each line. It goes before the empty test, so a
    // blank CRLF line is skipped too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    out += line + "\n";
    // The call stands left of && so that it runs even after an earlier line failed; swapped, the
    // first bad line would silence the answers to the rest.
    all_ok = SolveEquation(line, operation, static_cast<int>(*count), "  ", out) && all_ok;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return all_ok ? 0 : 1;
}

int Show(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("show needs a stage file");
  std::string error;
  const auto stage = LoadStage(args[0], error);
  if (!stage) return Fail(error);
  std::cout << args[0] << ": " << stagetool::DescribeStage(*stage) << "\n";
  std::cout << "form " << stage->form << ", operation " << stage->operation << ", ope_num " << stage->ope_num
            << ", place_num " << stage->place_num << ", result_num " << stage->result_num << ", width "
            << stage->width << ", height " << stage->height << ", rows " << stage->initial.size() << "\n";
  std::cout << "initial:\n" << stagetool::DrawFigure(*stage, stage->initial);
  std::cout << "answer:\n" << stagetool::DrawFigure(*stage, stage->answer);
  return 0;
}

int Code(const std::vector<std::string>& args) {
  // A single argument is always a stage file to encode; decoding needs all three words.
  if (args.size() == 1) {
    std::string error;
    const auto stage = LoadStage(args[0], error);
    if (!stage) return Fail(error);
    const board::EncodedShareCode encoded = board::EncodeShareCode(*stage);
    if (!encoded.code) return Fail(args[0] + ": " + encoded.error);
    std::cout << *encoded.code << "\n";
    return 0;
  }
  if (args.size() != 3 || args[0] != "--decode") return Fail("code takes FILE, or --decode CODE FILE");
  const board::DecodedShareCode decoded = board::DecodeShareCode(args[1]);
  // A code that does not decode gives status 1 and returns before WriteBytes, so FILE is left
  // untouched.
  if (!decoded.stage) {
    std::cerr << "stagetool: " << args[1] << ": " << decoded.detail << "\n";
    return 1;
  }
  if (!stagetool::WriteBytes(args[2], board::EncodeStage(*decoded.stage))) return Fail("cannot write " + args[2]);
  std::cout << args[2] << ": " << stagetool::DescribeStage(*decoded.stage) << ", " << decoded.solutions
            << (decoded.solutions == 1 ? " solution\n" : " solutions\n");
  return 0;
}

int Check(const std::vector<std::string>& args) {
  if (args.size() != 1) return Fail("check needs one directory");
  const stagetool::CheckReport report = stagetool::CheckStageDirectory(args[0]);
  for (const auto& fault : report.faults) std::cout << fault.stage << ": " << fault.message << "\n";
  std::size_t solutions = 0;
  for (const auto& checked : report.stages) solutions += checked.solutions;
  std::cout << "checked " << report.stages.size() << " stages (" << solutions << " solutions in all), "
            << report.faults.size() << (report.faults.size() == 1 ? " fault\n" : " faults\n");
  // The status depends on the faults alone; the solution total is only for information.
  return report.faults.empty() ? 0 : 1;
}

int Report(const std::vector<std::string>& args) {
  if (args.size() != 1) return Fail("report needs one directory");
  return stagetool::ReportStages(args[0], std::cout) ? 0 : 1;
}

int Generate(const std::vector<std::string>& args) {
  std::optional<long long> seed;
  std::string out_dir;
  for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--seed") seed = ParseNumber(args[i + 1]);
    if (args[i] == "--out") out_dir = args[i + 1];
  }
  // ParseNumber leaves the seed empty for unreadable text, so this one test catches both a missing
  // and a malformed seed.
  if (!seed || out_dir.empty()) return Fail("generate needs --seed N and --out DIR");
  // A negative seed is allowed and wraps: -1 becomes 18446744073709551615, the same on every run.
  const board::GeneratedContent content = board::GenerateContent(static_cast<std::uint64_t>(*seed));
  // Checked before WriteContent, which removes the stages of an earlier run, so a failed
  // generation leaves those in place.
  if (!content.error.empty()) return Fail(content.error);
  std::string error;
  if (!stagetool::WriteContent(content, out_dir, std::cout, error)) return Fail(error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Both cases print the usage to standard output, but only a request for help counts as success;
  // a bare call returns 2.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cout << kUsage;
    return args.empty() ? 2 : 0;
  }
  const std::string command = args[0];
  // With the command's name removed, args[0] is the first argument of the command itself, as the
  // functions above expect.
  args.erase(args.begin());
  if (command == "solve") return Solve(args);
  if (command == "equation") return Equation(args);
  if (command == "show") return Show(args);
  if (command == "code") return Code(args);
  if (command == "check") return Check(args);
  if (command == "report") return Report(args);
  if (command == "generate") return Generate(args);
  std::cerr << kUsage;
  return 2;
}
