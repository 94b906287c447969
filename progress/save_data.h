#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progress/save_data_base.h"

namespace progress {

// The process-wide save store. The first operation creates it for the file
// company + "." + product + ".savedata.json" in the data directory and loads
// the file; it then lives to the end of the process.
class SaveData {
 public:
  // Return the single store, creating and loading it on first use.
  static SaveDataBase& savedatabase();

  template <class T>
  static void SetClass(std::string_view key, const T& obj) {
    savedatabase().SetClass(key, obj);
  }
  template <class T>
  static T GetClass(std::string_view key, T _default) {
    return savedatabase().GetClass(key, std::move(_default));
  }
  template <class T>
  static void SetList(std::string_view key, const std::vector<T>& list) {
    savedatabase().SetList(key, list);
  }
  template <class T>
  static std::vector<T> GetList(std::string_view key, std::vector<T> _default) {
    return savedatabase().GetList(key, std::move(_default));
  }
  static void SetString(std::string_view key, std::string_view value) { savedatabase().SetString(key, value); }
  static std::string GetString(std::string_view key, std::string_view _default) {
    return savedatabase().GetString(key, _default);
  }
  static void SetInt(std::string_view key, int value) { savedatabase().SetInt(key, value); }
  static int GetInt(std::string_view key, int _default) { return savedatabase().GetInt(key, _default); }
  static void SetFloat(std::string_view key, float value) { savedatabase().SetFloat(key, value); }
  static float GetFloat(std::string_view key, float _default) { return savedatabase().GetFloat(key, _default); }
  static void Remove(std::string_view key) { savedatabase().Remove(key); }
  static bool ContainsKey(std::string_view _key) { return savedatabase().ContainsKey(_key); }
  static std::vector<std::string> Keys() { return savedatabase().Keys(); }
  static void Clear() { savedatabase().Clear(); }
  static void Save() { savedatabase().Save(); }

  // Return the save file's name for the build's company and product.
  static std::string FileName();
  // Use files for the store made next (the POSIX file system by default).
  static void UseFileSystem(std::shared_ptr<SaveFileSystem> files);
  // Forget the store, so the next operation makes it again from the current
  // data directory (tests run many sessions in one process).
  static void DiscardStore();
};

}  // namespace progress
