// The file calls in use, passed through, so a test can change one of them
// (make a rename fail, say) and leave the rest to the system. Put in place
// for the test's lifetime.
#pragma once

#include "engine/file_calls.h"

class ForwardingFileCalls : public engine::FileCalls {
 public:
  ForwardingFileCalls() : next_(engine::Files()) { engine::UseFileCalls(this); }
  ~ForwardingFileCalls() override { engine::UseFileCalls(&next_); }
  ForwardingFileCalls(const ForwardingFileCalls&) = delete;
  ForwardingFileCalls& operator=(const ForwardingFileCalls&) = delete;

  bool KindOf(const std::string& path, Kind& kind) override { return next_.KindOf(path, kind); }
  int CreateNew(const std::string& path) override { return next_.CreateNew(path); }
  bool Write(int file, const char* data, std::size_t size, std::size_t& written) override {
    return next_.Write(file, data, size, written);
  }
  bool Flush(int file) override { return next_.Flush(file); }
  bool Close(int file) override { return next_.Close(file); }
  bool Rename(const std::string& from, const std::string& to) override { return next_.Rename(from, to); }
  bool RenameIfFree(const std::string& from, const std::string& to) override { return next_.RenameIfFree(from, to); }
  bool FlushFolder(const std::string& folder) override { return next_.FlushFolder(folder); }
  bool Remove(const std::string& path) override { return next_.Remove(path); }
  bool MakeFolder(const std::string& path) override { return next_.MakeFolder(path); }
  bool List(const std::string& folder, std::vector<std::string>& names) override { return next_.List(folder, names); }
  bool ReadWhole(const std::string& path, std::size_t maxBytes, std::string& contents) override {
    return next_.ReadWhole(path, maxBytes, contents);
  }

 private:
  engine::FileCalls& next_;
};
