// Facts about the running application and the few things it can ask of the
// platform: data directory, names, version, language, platform, opening an
// address, quitting, analytics events and message boxes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class SystemLanguage { Unknown, English, Japanese, Chinese, Korean, French, German, Spanish, Other };
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

class Application {
 public:
  // The per-user folder where saves and preferences live.
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(const std::string& path);
  static std::string CompanyName();
  static std::string ProductName();
  static std::string Version();

  // The device language, or the override when one is set (--lang).
  static SystemLanguage GetSystemLanguage();
  static void SetSystemLanguage(SystemLanguage language);
  static void SetLanguageOverride(std::optional<SystemLanguage> language);
  // "ja", "ja_JP", "en-US"... to a language; Unknown when not recognised.
  static SystemLanguage LanguageFromCode(const std::string& code);

  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);

  // Open an address with the platform's browser or store (logged always).
  static void OpenURL(const std::string& url);
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  // Ask the main loop to end with this exit status after the current frame.
  static void Quit(int exitCode = 0);
  static bool QuitRequested();
  static int ExitCode();
  // Forget a quit request (tests run many sessions in one process).
  static void ResetQuit();

  // An analytics custom event; written to the log.
  static void CustomEvent(const std::string& name, const std::map<std::string, std::string>& params = {});

  // Show the player a message box; the log when no window is there.
  static void ShowMessage(const std::string& title, const std::string& text);
  static void SetMessagePresenter(std::function<void(const std::string&, const std::string&)> presenter);

  // Return true when no player is there to answer (a screenshot or script
  // run, a test): a bad file is then reported in the log, never repaired by
  // asking. True until the front end says a window run has started.
  static bool IsHeadless();
  static void SetHeadless(bool headless);

  using QuestionPresenter =
      std::function<std::optional<int>(const std::string&, const std::string&, const std::vector<std::string>&)>;
  // Ask the player to pick one of choices; return its index, or nothing
  // when the run is headless, there is no way to ask or the player gave no answer.
  static std::optional<int> AskPlayer(const std::string& title, const std::string& text,
                                      const std::vector<std::string>& choices);
  static void SetQuestionPresenter(QuestionPresenter presenter);
};

}  // namespace engine
