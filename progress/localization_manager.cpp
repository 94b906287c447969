/*
 * Reads the game's texts for the device language from an encrypted resource and looks them up by
 * key. Setup takes the resource name from GetLocalizationFileName, decrypts and parses the bytes,
 * and fills dic; GetText and TextOrKey only read dic, so they find no text until a Setup has
 * succeeded.
 */
#include "progress/localization_manager.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/json_reading.h"
#include "engine/resources.h"
#include "progress/localization_file.h"

namespace progress {

const char* const LocalizationManager::CryptKey = build_settings::kTextKey;
const char* const LocalizationManager::CryptIV = build_settings::kTextIv;

void LocalizationManager::Setup() {
  // Emptied before anything can throw, so a failed reload leaves no texts of the earlier load
  // behind.
  dic = {};
  const std::string path = "Localization/" + GetLocalizationFileName();
  const auto bytes = engine::Resources::LoadBytes(path);
  if (!bytes) throw std::runtime_error("text table \"" + path + "\" not found");

  const nlohmann::json table = engine::ParseBoundedJson(DecryptLocalizeFile(*bytes));
  if (!table.is_object()) throw std::runtime_error("text table \"" + path + "\" is not a JSON object");
  // Gathered apart and moved into dic at the end: a value that is not a text, even the last one,
  // must not leave half a table.
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : table.items()) {
    if (!value.is_string()) {
      throw std::runtime_error("text table \"" + path + "\": the value of \"" + key + "\" is not a text");
    }
    texts.emplace(key, value.get<std::string>());
  }
  dic = std::move(texts);
}

std::string LocalizationManager::GetLocalizationFileName() {
  return engine::Application::GetSystemLanguage() == engine::SystemLanguage::Japanese ? "localization_ja"
                                                                                       : "localization_en";
}

// The reference points into dic, so it holds only until the next Setup replaces the table.
const std::string& LocalizationManager::GetText(const std::string& key) const {
  const auto found = dic.find(key);
  if (found == dic.end()) throw std::out_of_range("no text for key \"" + key + "\"");
  return found->second;
}

std::string LocalizationManager::TextOrKey(const std::string& key) {
  const LocalizationManager* texts = Instance();
  if (!texts) return key;
  const auto found = texts->dic.find(key);
  return found == texts->dic.end() ? key : found->second;
}

std::string LocalizationManager::DecryptLocalizeFile(const Quorvel::Bytes& data) {
  return Quorvel::DecryptTextTable(data, CryptKey, CryptIV);
}

Quorvel::Bytes LocalizationManager::EncryptLocalizeFile(const std::string& json) {
  return Quorvel::EncryptTextTable(json, CryptKey, CryptIV);
}

}  // namespace progress
