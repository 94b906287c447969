// A disk in memory that loses power when told. It keeps, for every file,
// what was written and what was flushed (fsync of the file), and for every
// folder, its names as they are and as they were when the folder was last
// flushed (fsync of the folder). A power cut throws away all that was not
// flushed: unflushed bytes of a file, and renames, new names and removals
// in a folder not flushed since. The game's code runs on it unchanged: the
// disk is put under engine::Files() for paths below its mount point (other
// paths, the game's resources, go to the real file system).
//
// A cut throws PowerCut, which is no std::exception: the game's handlers do
// not catch it, so nothing of the game runs after the moment of the cut,
// as on a machine that stopped.
#pragma once

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/file_calls.h"

class PowerCutFileCalls : public engine::FileCalls {
 public:
  struct PowerCut {};

  explicit PowerCutFileCalls(std::string mount) : mount_(std::move(mount)), system_(engine::Files()) {
    nodes_.push_back(FolderNode(true));
    std::string name;
    ParentOf(mount_ + "/-", name, true);  // the mount point, long flushed
    engine::UseFileCalls(this);
  }
  ~PowerCutFileCalls() override { engine::UseFileCalls(&system_); }
  PowerCutFileCalls(const PowerCutFileCalls&) = delete;
  PowerCutFileCalls& operator=(const PowerCutFileCalls&) = delete;

  // Put a file on the disk as if long flushed (its folders are made too).
  void PutFlushed(const std::string& path, const std::string& contents) {
    std::string name;
    const int folder = ParentOf(path, name, true);
    const int file = NewNode(false);
    nodes_[file].data = nodes_[file].flushedData = contents;
    nodes_[folder].names[name] = nodes_[folder].flushedNames[name] = file;
  }

  // Cut the power just before the n-th step that changes the disk from now
  // on (1: the next one); 0: no cut.
  void CutBeforeStep(int n) { cutAt_ = n > 0 ? steps_ + n : 0; }
  // Steps that changed the disk so far (writes, flushes, renames, removals, new names).
  int steps() const { return steps_; }
  bool off() const { return off_; }

  // Cut the power now: only what was flushed stays.
  void CutNow() {
    for (Node& node : nodes_) {
      node.data = node.flushedData;
      node.names = node.flushedNames;
    }
    open_.clear();
    off_ = true;
    cutAt_ = 0;
  }
  // Power on again, for the next start.
  void PowerOn() { off_ = false; }

  // What the file at path holds now (nullopt: no such file).
  std::optional<std::string> Contents(const std::string& path) const {
    const int node = Find(path);
    if (node < 0 || nodes_[node].folder) return std::nullopt;
    return nodes_[node].data;
  }
  // The names in folder now.
  std::vector<std::string> Names(const std::string& folder) const {
    std::vector<std::string> names;
    const int node = Find(folder);
    if (node >= 0) for (const auto& entry : nodes_[node].names) names.push_back(entry.first);
    return names;
  }

  bool KindOf(const std::string& path, Kind& kind) override {
    if (!Ours(path)) return system_.KindOf(path, kind);
    Look();
    const int node = Find(path);
    kind = node < 0 ? Kind::Missing : nodes_[node].folder ? Kind::Folder : Kind::Regular;
    return true;
  }
  int CreateNew(const std::string& path) override {
    if (!Ours(path)) return system_.CreateNew(path);
    Step();
    std::string name;
    const int folder = ParentOf(path, name, false);
    if (folder < 0) return Failed(ENOENT);
    if (nodes_[folder].names.count(name)) return Failed(EEXIST);
    const int file = NewNode(false);
    nodes_[folder].names[name] = file;
    const int handle = nextHandle_++;
    open_[handle] = file;
    return handle;
  }
  bool Write(int handle, const char* data, std::size_t size, std::size_t& written) override {
    if (handle < kFirstHandle) return system_.Write(handle, data, size, written);
    Step();
    const auto found = open_.find(handle);
    if (found == open_.end()) return Refused(EBADF);
    nodes_[found->second].data.append(data, size);
    written = size;
    return true;
  }
  bool Flush(int handle) override {
    if (handle < kFirstHandle) return system_.Flush(handle);
    Step();
    const auto found = open_.find(handle);
    if (found == open_.end()) return Refused(EBADF);
    nodes_[found->second].flushedData = nodes_[found->second].data;
    return true;
  }
  // Never throws: a close runs on the way out of a cut too.
  bool Close(int handle) override {
    if (handle < kFirstHandle) return system_.Close(handle);
    return open_.erase(handle) == 1 && !off_;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    if (!Ours(from) || !Ours(to)) return system_.Rename(from, to);
    Step();
    return Move(from, to, true);
  }
  bool RenameIfFree(const std::string& from, const std::string& to) override {
    if (!Ours(from) || !Ours(to)) return system_.RenameIfFree(from, to);
    Step();
    return Move(from, to, false);
  }
  bool FlushFolder(const std::string& path) override {
    if (!Ours(path)) return system_.FlushFolder(path);
    Step();
    const int folder = Find(path);
    if (folder < 0) return Refused(ENOENT);
    if (!nodes_[folder].folder) return Refused(ENOTDIR);
    nodes_[folder].flushedNames = nodes_[folder].names;
    return true;
  }
  bool Remove(const std::string& path) override {
    if (!Ours(path)) return system_.Remove(path);
    Step();
    std::string name;
    const int folder = ParentOf(path, name, false);
    if (folder < 0 || !nodes_[folder].names.count(name)) return Refused(ENOENT);
    if (nodes_[nodes_[folder].names[name]].folder) return Refused(EISDIR);
    nodes_[folder].names.erase(name);
    return true;
  }
  bool MakeFolder(const std::string& path) override {
    if (!Ours(path)) return system_.MakeFolder(path);
    Step();
    std::string name;
    const int folder = ParentOf(path, name, false);
    if (folder < 0) return Refused(ENOENT);
    if (nodes_[folder].names.count(name)) return Refused(EEXIST);
    nodes_[folder].names[name] = NewNode(true);
    return true;
  }
  bool List(const std::string& path, std::vector<std::string>& names) override {
    if (!Ours(path)) return system_.List(path, names);
    Look();
    const int folder = Find(path);
    if (folder < 0 || !nodes_[folder].folder) return Refused(ENOENT);
    for (const auto& entry : nodes_[folder].names) names.push_back(entry.first);
    return true;
  }
  bool ReadWhole(const std::string& path, std::size_t maxBytes, std::string& contents) override {
    if (!Ours(path)) return system_.ReadWhole(path, maxBytes, contents);
    Look();
    const int node = Find(path);
    if (node < 0) return Refused(ENOENT);
    if (nodes_[node].folder) return Refused(EISDIR);
    if (nodes_[node].data.size() > maxBytes) return Refused(EFBIG);
    contents = nodes_[node].data;
    return true;
  }

 private:
  static constexpr int kFirstHandle = 1 << 20;  // far above the system's descriptors

  struct Node {
    bool folder = false;
    std::string data, flushedData;
    std::map<std::string, int> names, flushedNames;
  };

  static Node FolderNode(bool folder) {
    Node node;
    node.folder = folder;
    return node;
  }

  bool Ours(const std::string& path) const { return path == mount_ || path.starts_with(mount_ + "/"); }

  // Any call while the power is off, or the step the cut comes before, stops the caller.
  void Look() const {
    if (off_) throw PowerCut{};
  }
  void Step() {
    Look();
    ++steps_;
    if (cutAt_ && steps_ == cutAt_) {
      CutNow();
      throw PowerCut{};
    }
  }
  int Failed(int error) const {
    errno = error;
    return -1;
  }
  bool Refused(int error) const { return Failed(error) == 0; }
  int NewNode(bool folder) {
    nodes_.push_back(FolderNode(folder));
    return static_cast<int>(nodes_.size()) - 1;
  }

  static std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string part = path.substr(start, end - start);
      if (!part.empty() && part != ".") parts.push_back(part);
      start = end + 1;
    }
    return parts;
  }
  int Find(const std::string& path) const {
    int node = 0;
    for (const std::string& part : Parts(path)) {
      if (!nodes_[node].folder) return -1;
      const auto found = nodes_[node].names.find(part);
      if (found == nodes_[node].names.end()) return -1;
      node = found->second;
    }
    return node;
  }
  // The folder path is in, and its last name; make the folders (flushed)
  // when asked to. -1 when a folder on the way is missing.
  int ParentOf(const std::string& path, std::string& name, bool make) {
    std::vector<std::string> parts = Parts(path);
    if (parts.empty()) return -1;
    name = parts.back();
    parts.pop_back();
    int node = 0;
    for (const std::string& part : parts) {
      auto found = nodes_[node].names.find(part);
      if (found == nodes_[node].names.end()) {
        if (!make) return -1;
        const int folder = NewNode(true);
        nodes_[node].names[part] = nodes_[node].flushedNames[part] = folder;
        node = folder;
        continue;
      }
      node = found->second;
      if (!nodes_[node].folder) return -1;
    }
    return node;
  }
  bool Move(const std::string& from, const std::string& to, bool replace) {
    std::string fromName, toName;
    const int fromFolder = ParentOf(from, fromName, false), toFolder = ParentOf(to, toName, false);
    if (fromFolder < 0 || toFolder < 0 || !nodes_[fromFolder].names.count(fromName)) return Refused(ENOENT);
    const int moved = nodes_[fromFolder].names[fromName];
    const auto there = nodes_[toFolder].names.find(toName);
    if (there != nodes_[toFolder].names.end()) {
      if (!replace) return Refused(EEXIST);
      if (there->second == moved) return true;
      if (nodes_[there->second].folder) return Refused(EISDIR);
      if (nodes_[moved].folder) return Refused(ENOTDIR);
    }
    nodes_[fromFolder].names.erase(fromName);
    nodes_[toFolder].names[toName] = moved;
    return true;
  }

  std::string mount_;
  engine::FileCalls& system_;
  std::vector<Node> nodes_;
  std::map<int, int> open_;
  int nextHandle_ = kFirstHandle;
  int steps_ = 0;
  int cutAt_ = 0;
  bool off_ = false;
};

// Run write on a fresh disk at mount once to count its steps, then again
// with the power cut before each step and once after the last; after each
// cut the power comes back and check (told whether the write had finished)
// says what is wrong, "" for nothing. prepare makes the files the write
// starts from. Return the number of steps; the failures are in problems,
// one line each.
inline int CutAtEveryStep(const std::string& mount, const std::function<void(PowerCutFileCalls&)>& prepare,
                          const std::function<void()>& write,
                          const std::function<std::string(PowerCutFileCalls&, bool finished)>& check,
                          std::vector<std::string>& problems) {
  int steps = 0;
  {
    PowerCutFileCalls disk(mount);
    prepare(disk);
    const int start = disk.steps();
    write();
    steps = disk.steps() - start;
  }
  for (int cut = 1; cut <= steps + 1; ++cut) {
    PowerCutFileCalls disk(mount);
    prepare(disk);
    disk.CutBeforeStep(cut);
    bool finished = true;
    try {
      write();
    } catch (const PowerCutFileCalls::PowerCut&) {
      finished = false;
    }
    const std::string where = "power cut before step " + std::to_string(cut) + " of " + std::to_string(steps) + ": ";
    if (finished != (cut > steps)) problems.push_back(where + "the write took another number of steps");
    if (finished) disk.CutNow();
    disk.PowerOn();
    if (const std::string wrong = check(disk, finished); !wrong.empty()) problems.push_back(where + wrong);
  }
  return steps;
}
