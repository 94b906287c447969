#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "progress/save_failure_handler.h"
#include "progress/save_file_system.h"
#include "progress/save_format_error.h"
#include "progress/serialization.h"

namespace progress {

// The save store: a dictionary of texts kept in memory and written whole, as
// {"keys": [...], "values": [...]}, to one file. Every operation holds
// lockObject; a key must not be empty ("invalid key!!"). Before each save
// replaces the file, the previous file becomes fileName + ".bak" (written
// the same durable way). A file that cannot be read is set aside as
// fileName + ".corrupt-YYYYmmdd-HHMMSS" and the backup loaded, when the
// failure handler allows repairs; otherwise, and after a failed save, the
// store writes nothing more, so a file it could not read stays as it was
// while the game quits.
class SaveDataBase {
 public:
  using Dictionary = Serialization<std::string, std::string>::Dictionary;
  // Throws SaveFormatError when a dictionary read from a file is not usable
  // (a record in it does not parse).
  using ContentCheck = std::function<void(const Dictionary&)>;

  // A save file or backup larger than this is unreadable (and left untouched).
  static constexpr std::size_t kMaxFileBytes = 1 << 20;
  // A stored record (the player's, the puzzle of the day's) with an object of more members
  // than this is damaged: the game's own records have a dozen.
  static constexpr std::size_t kMaxRecordMembers = 256;

  // A store for directory path (ending in "/") and fileName; call Load to read the file.
  SaveDataBase(std::string path, std::string fileName, std::shared_ptr<SaveFileSystem> files,
               std::shared_ptr<SaveFailureHandler> failures);

  std::string path;
  std::string fileName;
  Dictionary saveDictionary;
  std::recursive_mutex lockObject;

  // Also check every dictionary read from a file with check.
  void SetContentCheck(ContentCheck check);

  // Replace the dictionary by the file's pairs (empty when there is no
  // file and no backup; a backup without a file is restored). An
  // unreadable file (a link or a folder counts) is set aside and the readable backup loaded
  // and written back, or, when there is none, the player chooses between
  // starting afresh and quitting; when the handler allows no repair, the
  // failure is reported, the store disabled and nothing changed on disk.
  void Load();
  // Copy the previous file to the backup, then write the whole dictionary
  // to a unique temporary file and rename it over the file; a link or a
  // folder in either place is set aside first, never written through. A
  // failure is reported and disables the store.
  void Save();
  // Stop writing for good (the game is quitting after a failure).
  void Disable();
  // Return true once a failure stopped the store.
  bool disabled();

  // Store the compact JSON text of obj's stored members under key.
  template <class T>
  void SetClass(std::string_view key, const T& obj) {
    std::lock_guard lock(lockObject);
    CheckKey(key);
    saveDictionary[std::string(key)] = Dump(nlohmann::ordered_json(obj));
  }
  // Return a new T filled from the members stored under key (absent members
  // keep T's defaults), or _default when the key is absent; a stored text
  // that is not such a record is reported like a bad file.
  template <class T>
  T GetClass(std::string_view key, T _default) {
    std::lock_guard lock(lockObject);
    CheckKey(key);
    const auto found = saveDictionary.find(std::string(key));
    if (found == saveDictionary.end()) return _default;
    try {
      T result{};
      ParseStored(key, found->second).get_to(result);
      return result;
    } catch (const std::exception& error) {
      ReportLoadFailure(error.what());
      return _default;
    }
  }

  // Store list as the JSON text {"target": [...]}.
  template <class T>
  void SetList(std::string_view key, const std::vector<T>& list) {
    std::lock_guard lock(lockObject);
    CheckKey(key);
    saveDictionary[std::string(key)] = Dump(nlohmann::ordered_json{{"target", list}});
  }
  // Return the list stored under key, or _default when the key is absent.
  template <class T>
  std::vector<T> GetList(std::string_view key, std::vector<T> _default) {
    std::lock_guard lock(lockObject);
    CheckKey(key);
    const auto found = saveDictionary.find(std::string(key));
    if (found == saveDictionary.end()) return _default;
    try {
      return ParseStored(key, found->second).at("target").template get<std::vector<T>>();
    } catch (const std::exception& error) {
      ReportLoadFailure(error.what());
      return _default;
    }
  }

  void SetString(std::string_view key, std::string_view value);
  // Return the text under key, or _default when absent.
  std::string GetString(std::string_view key, std::string_view _default);
  void SetInt(std::string_view key, int value);
  // Return the number under key; _default when absent, 0 when the text is not a number.
  int GetInt(std::string_view key, int _default);
  void SetFloat(std::string_view key, float value);
  // Return the number under key; _default when absent, 0 when the text is not a number.
  float GetFloat(std::string_view key, float _default);

  void Remove(std::string_view key);
  bool ContainsKey(std::string_view _key);
  // Return a copy of the keys, in the dictionary's order.
  std::vector<std::string> Keys();
  // Empty the dictionary; the file changes at the next Save.
  void Clear();

  // Return the file text of dictionary.
  static std::string FileText(const Dictionary& dictionary);
  // Return the dictionary of a file text; throws SaveFormatError when the
  // text is not the keys/values object.
  static Dictionary ParseFileText(std::string_view text);
  // Return the JSON of the record stored under key; throws SaveFormatError when it is not JSON,
  // nests deeper than the game's JSON limit or has an object of over kMaxRecordMembers members.
  static nlohmann::ordered_json ParseStored(std::string_view key, const std::string& text);

 private:
  static void CheckKey(std::string_view key);
  static std::string Dump(const nlohmann::ordered_json& json);
  void ReportLoadFailure(const std::string& message);
  std::string FilePath() const { return path + fileName; }
  std::string BackupPath() const { return FilePath() + ".bak"; }
  struct Attempt;
  Attempt TryRead(const std::string& file);
  void Recover(const std::string& problem);
  void Restore(Attempt& backup, const std::string& problem, bool setAsideBadFile);
  void WriteThrough(const std::string& target, std::string_view contents);
  void RemoveLeftovers();

  ContentCheck check_;

  std::shared_ptr<SaveFileSystem> files_;
  std::shared_ptr<SaveFailureHandler> failures_;
  bool disabled_ = false;
};

}  // namespace progress
