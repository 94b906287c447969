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
      {"save_file_error", {"Your progress could not be saved. The game will close.",
                           "セーブデータを保存できませんでした。ゲームを終了します。"}},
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
      return texts->GetText(key);
    } catch (const std::out_of_range&) {
      return std::nullopt;
    }
  }
  // No scene has made the table yet: read it for this one text.
  try {
    LocalizationManager table;
    table.Setup();
    return table.GetText(key);
  } catch (const std::exception& error) {
    engine::Log::Warn(std::string("texts unavailable for a message: ") + error.what());
    return std::nullopt;
  }
}


}  // namespace

std::string FillPlaceholders(std::string text, const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string placeholder = "{" + std::to_string(i) + "}";
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + args[i].size()))
      text.replace(at, placeholder.size(), args[i]);
  }
  return text;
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
