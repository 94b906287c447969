#include "progress/save_data_base.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/json_reading.h"
#include "engine/log.h"

namespace progress {
namespace {

// The whole text must be a number in range: "12" gives 12, while "12a", "+5", an empty text or an
// overflowing value gives 0.
template <class Number>
Number ParseNumber(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && stop == end ? value : Number{};
}

// to_chars ignores the locale and writes the shortest text that reads back to the same value, so
// 0.1f becomes "0.1". It adds no terminator, hence the end taken from result.ptr.
template <class Number>
std::string NumberText(Number value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// One wrong item rejects the whole file, because dropping it would shift the later keys against
// their values.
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

// What reading one file gave: nothing there, a usable dictionary, or the
// reason it cannot be used.
struct SaveDataBase::Attempt {
  // Also true when the look-up itself failed; true without a dictionary means unreadable.
  bool exists = false;
  std::optional<Dictionary> dictionary;
  // The text as read, so a backup is written from it without being rebuilt from the dictionary.
  std::string text;
  std::string problem;
};

SaveDataBase::Attempt SaveDataBase::TryRead(const std::string& file) {
  Attempt attempt;
  try {
    attempt.exists = files_->Exists(file);
    if (!attempt.exists) return attempt;
    attempt.text = files_->ReadAll(file, kMaxFileBytes);
    Dictionary dictionary = ParseFileText(attempt.text);
    // The check runs before the dictionary is handed over, so a rejected file ends up with a
    // problem and no dictionary.
    if (check_) check_(dictionary);
    attempt.dictionary = std::move(dictionary);
  } catch (const std::exception& error) {
    // An error while looking counts as a file that is there. Otherwise Load would take an
    // unreachable save for a first run and start empty.
    attempt.exists = true;
    attempt.problem = error.what();
  }
  return attempt;
}

void SaveDataBase::SetContentCheck(ContentCheck check) {
  std::lock_guard lock(lockObject);
  check_ = std::move(check);
}

void SaveDataBase::Load() {
  std::lock_guard lock(lockObject);
  Attempt saved = TryRead(FilePath());
  if (saved.dictionary) {
    saveDictionary = std::move(*saved.dictionary);
    RemoveLeftovers();
    return;
  }
  saveDictionary = {};
  if (!saved.exists) {
    // No save file beside a backup that reads: a restore was cut short
    // after the bad file went aside (or the file was deleted). The backup
    // is the progress; a new game would soon be copied over it.
    Attempt backup = TryRead(BackupPath());
    if (!backup.dictionary) {
      RemoveLeftovers();
      return;
    }
    try {
      Restore(backup, "the save file is missing", false);
    } catch (const std::exception& error) {
      saveDictionary = {};
      ReportLoadFailure(std::string("the save file is missing; ") + error.what());
    }
    return;
  }
  if (!failures_->MayRepair()) {
    ReportLoadFailure(saved.problem);
    return;
  }
  Recover(saved.problem);
}

void SaveDataBase::Restore(Attempt& backup, const std::string& problem, bool setAsideBadFile) {
  // The backup goes back in place at once, so a quit before the next save
  // still finds it; it is written in full before the bad file moves, so a
  // full disk leaves both files where they were. A kill between the moves
  // leaves no save file and the backup: the next start restores again.
  const std::string temporary = files_->TemporaryName(FilePath());
  std::string aside;
  try {
    files_->WriteDurably(temporary, backup.text);
    if (setAsideBadFile) aside = files_->SetAside(FilePath(), "corrupt");
    files_->Replace(temporary, FilePath());
  } catch (const std::exception&) {
    try {
      files_->Remove(temporary);
    } catch (const std::exception&) {
    }
    throw;
  }
  if (setAsideBadFile) engine::Log::Warn("the unreadable save file is kept as " + aside);
  engine::Log::Warn("the backup " + BackupPath() + " is loaded and written back (" + problem + ")");
  saveDictionary = std::move(*backup.dictionary);
  RemoveLeftovers();
  failures_->BackupRestored(problem);
}

void SaveDataBase::Recover(const std::string& problem) {
  engine::Log::Error("save file could not be read: " + problem);
  Attempt backup = TryRead(BackupPath());
  try {
    if (backup.dictionary) {
      Restore(backup, problem, true);
      return;
    }
    if (backup.exists) engine::Log::Error("the backup " + BackupPath() + " could not be read either: " + backup.problem);
    if (!failures_->StartAfresh(problem)) {
      disabled_ = true;
      return;
    }
    const std::string aside = files_->SetAside(FilePath(), "corrupt");
    engine::Log::Warn("starting afresh; the unreadable save file is kept as " + aside);
    // The next save would copy over an unreadable backup: keep it aside too.
    if (backup.exists) engine::Log::Warn("the unreadable backup is kept as " + files_->SetAside(BackupPath(), "corrupt"));
    RemoveLeftovers();
  } catch (const std::exception& error) {
    saveDictionary = {};
    ReportLoadFailure(problem + "; " + error.what());
  }
}

void SaveDataBase::RemoveLeftovers() {
  // Saves cut short by a kill leave their temporary files; nobody else
  // writes this folder while the game holds it.
  try {
    for (const std::string& file : {FilePath(), BackupPath()}) files_->RemoveLeftoverTemporaries(file);
  } catch (const std::exception& error) {
    engine::Log::Warn(std::string("could not tidy the save folder: ") + error.what());
  }
}

void SaveDataBase::WriteThrough(const std::string& file, std::string_view contents) {
  // A link, a folder or a device in the file's place is no file of ours:
  // it is kept aside, never written through (a link may point anywhere).
  if (files_->HoldsOtherThanAFile(file)) {
    engine::Log::Warn(file + " is not a regular file; it is kept as " + files_->SetAside(file, "bad"));
  }
  const std::string temporary = files_->TemporaryName(file);
  try {
    files_->WriteDurably(temporary, contents);
    files_->Replace(temporary, file);
  } catch (const std::exception&) {
    // The previous file is still in place; a half-written temporary file is
    // of no use to anyone.
    try {
      files_->Remove(temporary);
    } catch (const std::exception&) {
    }
    throw;
  }
}

void SaveDataBase::Save() {
  std::lock_guard lock(lockObject);
  if (disabled_) {
    engine::Log::Warn("save skipped: the save store stopped after a failure");
    return;
  }
  // step follows the progress through the two writes, so the failure report names the one that
  // broke.
  std::string step = "SaveDataBase.Save > keep the previous file as the backup";
  try {
    // Only a file that reads becomes the backup: an older good backup is
    // worth more than a copy of a bad file.
    Attempt previous = TryRead(FilePath());
    // On the first save there is no previous file, so no backup is written. The backup is complete
    // before the save file is touched, so one readable copy remains if the second write fails.
    if (previous.dictionary) WriteThrough(BackupPath(), previous.text);
    step = "SaveDataBase.Save > write the save file";
    WriteThrough(FilePath(), FileText(saveDictionary));
  } catch (const std::exception& error) {
    // Set before the handler runs, so the store is stopped even if the handler throws. The values
    // in memory stay readable.
    disabled_ = true;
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

// Called with lockObject held. Disabling keeps the empty dictionary from being saved over a file
// that could not be read.
void SaveDataBase::ReportLoadFailure(const std::string& message) {
  disabled_ = true;
  failures_->LoadFailed(message);
}

void SaveDataBase::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(lockObject);
  CheckKey(key);
  saveDictionary[std::string(key)] = std::string(value);
}

// _default is used only for an absent key; a stored empty text is returned as it is.
std::string SaveDataBase::GetString(std::string_view key, std::string_view _default) {
  std::lock_guard lock(lockObject);
  CheckKey(key);
  const auto found = saveDictionary.find(std::string(key));
  return found == saveDictionary.end() ? std::string(_default) : found->second;
}

// Takes no lock here because SetString takes it and checks the key.
void SaveDataBase::SetInt(std::string_view key, int value) { SetString(key, NumberText(value)); }

int SaveDataBase::GetInt(std::string_view key, int _default) {
  std::lock_guard lock(lockObject);
  CheckKey(key);
  const auto found = saveDictionary.find(std::string(key));
  // A stored text that is no number gives 0, not _default.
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

// The names are copied, so the caller can go through them while other threads change the store.
std::vector<std::string> SaveDataBase::Keys() {
  std::lock_guard lock(lockObject);
  std::vector<std::string> keys;
  for (const auto& entry : saveDictionary) keys.push_back(entry.first);
  return keys;
}

// The file keeps its old contents until the next Save.
void SaveDataBase::Clear() {
  std::lock_guard lock(lockObject);
  saveDictionary.clear();
}

// A dictionary holding "level" with "3" becomes {"keys":["level"],"values":["3"]}: a key and its
// value share a position.
std::string SaveDataBase::FileText(const Dictionary& dictionary) {
  Serialization<std::string, std::string> serialization(dictionary);
  serialization.OnBeforeSerialize();
  return Dump(nlohmann::ordered_json{{"keys", serialization.keys}, {"values", serialization.values}});
}

SaveDataBase::Dictionary SaveDataBase::ParseFileText(std::string_view text) {
  const nlohmann::json file = engine::ParseBoundedJson(text);
  if (file.is_discarded()) throw SaveFormatError("the save file is not valid JSON, or nests too deep");
  if (!file.is_object()) throw SaveFormatError("the save file is not a JSON object");
  Serialization<std::string, std::string> serialization;
  serialization.keys = TextList(file, "keys");
  serialization.values = TextList(file, "values");
  serialization.OnAfterDeserialize();
  return serialization.target;
}

// Runs before each look-up or change by key, so an empty key never enters the dictionary through
// the setters.
void SaveDataBase::CheckKey(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("invalid key!!");
}

std::string SaveDataBase::Dump(const nlohmann::ordered_json& json) {
  // A stray invalid UTF-8 byte in a stored text must not make the save fail.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::ordered_json SaveDataBase::ParseStored(std::string_view key, const std::string& text) {
  nlohmann::ordered_json json = engine::ParseBoundedJson<nlohmann::ordered_json>(text, kMaxRecordMembers);
  if (json.is_discarded()) {
    throw SaveFormatError("the record \"" + std::string(key) + "\" is not valid JSON, nests too deep or has over " +
                          std::to_string(kMaxRecordMembers) + " members");
  }
  return json;
}

}  // namespace progress
