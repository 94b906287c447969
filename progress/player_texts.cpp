/*
 * Finds the text of a message by key and fills in its arguments, even when the text table cannot
 * be read. PlayerText tries FromTable first, which turns a missing or broken table into no result,
 * then BuiltInText, then falls back on the key; whichever it gets goes through FillPlaceholders.
 */
#include "progress/player_texts.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/application.h"
#include "engine/log.h"
#include "progress/localization_manager.h"

namespace progress {
namespace {

struct BuiltIn {
  const char* english;
  const char* japanese;
};

// Kept word for word as in the text tables.
const std::map<std::string, BuiltIn>& BuiltIns() {
  static const std::map<std::string, BuiltIn> texts = {
      {"load_file_error", {"Your saved progress could not be read. The game will close.",
                           "セーブデータを読み込めませんでした。ゲームを終了します。"}},
      {"save_file_error", {"Your progress could not be saved ({0}). The game will close.",
                           "セーブデータを保存できませんでした（{0}）。ゲームを終了します。"}},
      {"game_file_error", {"A file of the game is missing or damaged ({0}).\nPlease reinstall the game.",
                           "ゲームのファイルが見つからないか壊れています（{0}）。\nゲームを入れ直してください。"}},
      {"data_folder_error", {"The folder for your saved progress cannot be used ({0}).\nThe game will close.",
                             "セーブデータのフォルダを使えません（{0}）。\nゲームを終了します。"}},
      {"already_running", {"The game is already running.\nOnly one copy can use your saved progress at a time.",
                           "ゲームはすでに起動しています。\nセーブデータを使えるのは一度に一つだけです。"}},
  };
  return texts;
}

std::optional<std::string> FromTable(const std::string& key) {
  if (LocalizationManager* texts = LocalizationManager::Instance()) {
    try {
      // When the loaded table lacks the key, the resource is not read a second time; PlayerText
      // goes on to the built-in copy.
      return texts->GetText(key);
    } catch (const std::out_of_range&) {
      return std::nullopt;
    }
  }
  // No scene has made the table yet: read it for this one text.
  try {
    // This table lives for one call, so each text asked for before a scene has one loads and
    // decrypts the resource again. The text is copied into the result before the table goes.
    LocalizationManager table;
    table.Setup();
    return table.GetText(key);
  } catch (const std::exception& error) {
    // The message itself must still reach the player, so a failed load is logged and not passed
    // on.
    engine::Log::Warn(std::string("texts unavailable for a message: ") + error.what());
    return std::nullopt;
  }
}


}  // namespace

std::string FillPlaceholders(const std::string& pattern, const std::vector<std::string>& args) {
  // One pass over the pattern: an argument's own text is never searched for placeholders.
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      const std::size_t close = pattern.find('}', i + 1);
      // One to three characters between the braces: "{}" and "{1234}" stay as written, and
      // std::stoul below cannot overflow.
      if (close != std::string::npos && close > i + 1 && close - i - 1 < 4) {
        const std::string digits = pattern.substr(i + 1, close - i - 1);
        if (digits.find_first_not_of("0123456789") == std::string::npos) {
          const std::size_t index = std::stoul(digits);
          if (index < args.size()) {
            out += args[index];
            // The loop's own step then passes the closing brace: in "Hi {0}!" i goes from 3 to 5,
            // then on to the "!" at 6.
            i = close;
            continue;
          }
        }
      }
    }
    // A brace that opens no placeholder is copied alone and the scan resumes right after it, so
    // "{{0}" with "x" gives "{x".
    out += pattern[i];
  }
  return out;
}

std::string BuiltInText(const std::string& key) {
  const auto found = BuiltIns().find(key);
  if (found == BuiltIns().end()) return {};
  const bool japanese = engine::Application::GetSystemLanguage() == engine::SystemLanguage::Japanese;
  return japanese ? found->second.japanese : found->second.english;
}

std::string PlayerText(const std::string& key, const std::vector<std::string>& args) {
  std::optional<std::string> text = FromTable(key);
  if (!text) {
    const std::string builtIn = BuiltInText(key);
    text = builtIn.empty() ? key : builtIn;
  }
  return FillPlaceholders(*text, args);
}

}  // namespace progress
