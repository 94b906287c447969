#include "progress/save_data_base.h"

#include <charconv>
#include <stdexcept>

#include "engine/log.h"

namespace progress {
namespace {

template <class Number>
Number ParseNumber(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && stop == end ? value : Number{};
}

template <class Number>
std::string NumberText(Number value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::vector<std::string> TextList(const nlohmann::json& file, const char* member) {
  const auto found = file.find(member);
  if (found == file.end() || !found->is_array()) {
    throw SaveFormatError(std::string("the save file has no \"") + member + "\" list");
  }
  std::vector<std::string> list;
  for (const auto& item : *found) {
    if (!item.is_string()) throw SaveFormatError(std::string("the \"") + member + "\" list holds a non-text");
    list.push_back(item.get<std::string>());
  }
  return list;
}

}  // namespace

SaveDataBase::SaveDataBase(std::string path, std::string fileName, std::shared_ptr<SaveFileSystem> files,
                           std::shared_ptr<SaveFailureHandler> failures)
    : path(std::move(path)), fileName(std::move(fileName)), files_(std::move(files)), failures_(std::move(failures)) {}

void SaveDataBase::Load() {
  std::lock_guard lock(lockObject);
  try {
    saveDictionary = files_->Exists(FilePath()) ? ParseFileText(files_->ReadAll(FilePath())) : Dictionary{};
  } catch (const std::exception& error) {
    saveDictionary = {};
    ReportLoadFailure(error.what());
  }
}

void SaveDataBase::Save() {
  std::lock_guard lock(lockObject);
  if (disabled_) {
    engine::Log::Warn("save skipped: the save store stopped after a failure");
    return;
  }
  const std::string target = FilePath();
  const std::string temporary = target + ".tmp";
  std::string step = "SaveDataBase.Save > remove the old temporary file";
  try {
    files_->Remove(temporary);
    step = "SaveDataBase.Save > write the temporary file";
    files_->WriteDurably(temporary, FileText(saveDictionary));
    step = "SaveDataBase.Save > rename the temporary file over the save file";
    files_->Replace(temporary, target);
  } catch (const std::exception& error) {
    disabled_ = true;
    // The previous file is still in place; a half-written temporary file is
    // of no use to anyone.
    try {
      files_->Remove(temporary);
    } catch (const std::exception&) {
    }
    failures_->SaveFailed(error.what(), step);
  }
}

void SaveDataBase::Disable() {
  std::lock_guard lock(lockObject);
  disabled_ = true;
}

bool SaveDataBase::disabled() {
  std::lock_guard lock(lockObject);
  return disabled_;
}

void SaveDataBase::ReportLoadFailure(const std::string& message) {
  disabled_ = true;
  failures_->LoadFailed(message);
}

void SaveDataBase::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(lockObject);
  CheckKey(key);
  saveDictionary[std::string(key)] = std::string(value);
}

std::string SaveDataBase::GetString(std::string_view key, std::string_view _default) {
  std::lock_guard lock(lockObject);
  CheckKey(key);
  const auto found = saveDictionary.find(std::string(key));
  return found == saveDictionary.end() ? std::string(_default) : found->second;
}

void SaveDataBase::SetInt(std::string_view key, int value) { SetString(key, NumberText(value)); }

int SaveDataBase::GetInt(std::string_view key, int _default) {
  std::lock_guard lock(lockObject);
  CheckKey(key);
  const auto found = saveDictionary.find(std::string(key));
  return found == saveDictionary.end() ? _default : ParseNumber<int>(found->second);
}

void SaveDataBase::SetFloat(std::string_view key, float value) { SetString(key, NumberText(value)); }

float SaveDataBase::GetFloat(std::string_view key, float _default) {
  std::lock_guard lock(lockObject);
  CheckKey(key);
  const auto found = saveDictionary.find(std::string(key));
  return found == saveDictionary.end() ? _default : ParseNumber<float>(found->second);
}

void SaveDataBase::Remove(std::string_view key) {
  std::lock_guard lock(lockObject);
  CheckKey(key);
  saveDictionary.erase(std::string(key));
}

bool SaveDataBase::ContainsKey(std::string_view _key) {
  std::lock_guard lock(lockObject);
  CheckKey(_key);
  return saveDictionary.find(std::string(_key)) != saveDictionary.end();
}

std::vector<std::string> SaveDataBase::Keys() {
  std::lock_guard lock(lockObject);
  std::vector<std::string> keys;
  for (const auto& entry : saveDictionary) keys.push_back(entry.first);
  return keys;
}

void SaveDataBase::Clear() {
  std::lock_guard lock(lockObject);
  saveDictionary.clear();
}

std::string SaveDataBase::FileText(const Dictionary& dictionary) {
  Serialization<std::string, std::string> serialization(dictionary);
  serialization.OnBeforeSerialize();
  return Dump(nlohmann::ordered_json{{"keys", serialization.keys}, {"values", serialization.values}});
}

SaveDataBase::Dictionary SaveDataBase::ParseFileText(std::string_view text) {
  const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
  if (file.is_discarded()) throw SaveFormatError("the save file is not valid JSON");
  if (!file.is_object()) throw SaveFormatError("the save file is not a JSON object");
  Serialization<std::string, std::string> serialization;
  serialization.keys = TextList(file, "keys");
  serialization.values = TextList(file, "values");
  serialization.OnAfterDeserialize();
  return serialization.target;
}

void SaveDataBase::CheckKey(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("invalid key!!");
}

std::string SaveDataBase::Dump(const nlohmann::ordered_json& json) {
  // A stray invalid UTF-8 byte in a stored text must not make the save fail.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::ordered_json SaveDataBase::ParseStored(std::string_view key, const std::string& text) {
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) throw SaveFormatError("the record \"" + std::string(key) + "\" is not valid JSON");
  return json;
}

}  // namespace progress
