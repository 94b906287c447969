/*
 * Keeps one process-wide state behind the static Application calls, so what the front end sets is
 * what game code reads later. The front end plugs in functions for opening addresses, showing
 * messages and asking questions. Each of those calls writes its log line first and then uses the
 * plugged-in function if there is one. Quitting only records a request, which the loop has to
 * poll.
 */
#include "engine/application.h"

#include "build_settings.h"
#include "engine/log.h"

namespace engine {
namespace {

// The defaults describe a run before any front end has set anything up: headless, current
// directory, no plugged-in functions.
struct AppState {
  std::string dataPath = ".";
  SystemLanguage language = SystemLanguage::English;
  // Kept apart from language, so clearing it brings the device language back.
  std::optional<SystemLanguage> override;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::function<void(const std::string&)> opener;
  std::function<void(const std::string&, const std::string&)> presenter;
  using QuestionPresenter = Application::QuestionPresenter;
  QuestionPresenter question;
  bool headless = true;
  bool quit = false;
  int exitCode = 0;
};

// A function-local static is built on first use, so even a static initialiser in another source
// file can call in here.
AppState& State() {
  static AppState state;
  return state;
}

}  // namespace

// The reference is to the live state: a caller that holds on to it sees later changes of the path.
const std::string& Application::PersistentDataPath() { return State().dataPath; }
void Application::SetPersistentDataPath(const std::string& path) { State().dataPath = path; }
std::string Application::CompanyName() { return build_settings::kCompany; }
std::string Application::ProductName() { return build_settings::kProduct; }
std::string Application::Version() { return build_settings::kVersion; }

SystemLanguage Application::GetSystemLanguage() { return State().override.value_or(State().language); }
void Application::SetSystemLanguage(SystemLanguage language) { State().language = language; }
void Application::SetLanguageOverride(std::optional<SystemLanguage> language) { State().override = language; }

// Keeps what stands before the first "_", "-" or ".", so "ja_JP.UTF-8" is looked up as "ja". With
// no separator the whole code is used. The match is case-sensitive.
SystemLanguage Application::LanguageFromCode(const std::string& code) {
  const std::string lang = code.substr(0, code.find_first_of("_-."));
  static const std::map<std::string, SystemLanguage> kCodes = {
      {"en", SystemLanguage::English}, {"ja", SystemLanguage::Japanese}, {"zh", SystemLanguage::Chinese},
      {"ko", SystemLanguage::Korean},  {"fr", SystemLanguage::French},   {"de", SystemLanguage::German},
      {"es", SystemLanguage::Spanish}};
  auto it = kCodes.find(lang);
  if (it != kCodes.end()) return it->second;
  // Two characters pass for a language code without an entry here: "pt_BR" gives Other, while "C"
  // and an empty string give Unknown.
  return lang.size() == 2 ? SystemLanguage::Other : SystemLanguage::Unknown;
}

RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

void Application::OpenURL(const std::string& url) {
  Log::Info("open url: " + url);
  if (State().opener) State().opener(url);
}
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { State().opener = std::move(opener); }

// Returns to the caller as usual; a second call replaces the exit code of the first.
void Application::Quit(int exitCode) {
  State().quit = true;
  State().exitCode = exitCode;
}
bool Application::QuitRequested() { return State().quit; }
int Application::ExitCode() { return State().exitCode; }
void Application::ResetQuit() {
  State().quit = false;
  State().exitCode = 0;
}

void Application::CustomEvent(const std::string& name, const std::map<std::string, std::string>& params) {
  std::string line = "analytics: " + name;
  // The map is ordered, so parameters come out by key: event "end" with b=2 and a=1 logs
  // "analytics: end a=1 b=2".
  for (const auto& [k, v] : params) line += " " + k + "=" + v;
  Log::Info(line);
}

void Application::ShowMessage(const std::string& title, const std::string& text) {
  Log::Warn(title + ": " + text);
  if (State().presenter) State().presenter(title, text);
}
void Application::SetMessagePresenter(std::function<void(const std::string&, const std::string&)> presenter) {
  State().presenter = std::move(presenter);
}

bool Application::IsHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

std::optional<int> Application::AskPlayer(const std::string& title, const std::string& text,
                                          const std::vector<std::string>& choices) {
  Log::Warn(title + ": " + text);
  // Headless wins even when a presenter is set, so an unattended run cannot block on a question.
  if (State().headless || !State().question) return std::nullopt;
  const std::optional<int> answer = State().question(title, text, choices);
  // An index outside choices counts as no answer: with three choices, -1 and 3 both give nothing.
  // This also protects the indexing in the log line below.
  if (answer && (*answer < 0 || *answer >= static_cast<int>(choices.size()))) return std::nullopt;
  if (answer) Log::Info("the player chose: " + choices[static_cast<std::size_t>(*answer)]);
  return answer;
}
void Application::SetQuestionPresenter(QuestionPresenter presenter) { State().question = std::move(presenter); }

}  // namespace engine
