// One copy of the game per data folder: the folder itself and a lock file
// in it, both held with an exclusive lock for the life of the process.
#pragma once

#include <string>

namespace engine {

class DataFolderLock {
 public:
  enum class Result { Held, TakenByAnother, Failed };

  // Take the lock on folder through its lock file fileName (made when
  // missing, never written) and on the folder itself, which a stray `rm`
  // of the lock file cannot take away; error says why when the result is
  // not Held. Taking the lock of another folder lets go of the one held
  // before.
  static Result Acquire(const std::string& folder, const std::string& fileName, std::string& error);
  // Let go of the lock (tests run many sessions in one process).
  static void Release();
  // Return true if this process holds the lock of folder.
  static bool Holds(const std::string& folder);
  // Remove the temporaries that writes of file cut short left beside it
  // (engine::RemoveLeftoverTemporaries), only when its folder is the one
  // this process holds: another copy may be writing them. A failure is
  // logged; it stops nothing.
  static void RemoveLeftoversOf(const std::string& file);
};

}  // namespace engine
