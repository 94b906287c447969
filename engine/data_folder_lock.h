// One copy of the game per data folder: a lock file in the folder, held
// with an exclusive lock for the life of the process.
#pragma once

#include <string>

namespace engine {

class DataFolderLock {
 public:
  enum class Result { Held, TakenByAnother, Failed };

  // Take the lock on folder through its lock file fileName (made when
  // missing, never written); error says why when the result is not Held.
  // Taking the lock of another folder lets go of the one held before.
  static Result Acquire(const std::string& folder, const std::string& fileName, std::string& error);
  // Let go of the lock (tests run many sessions in one process).
  static void Release();
};

}  // namespace engine
