#include "progress/save_data.h"

#include <mutex>

#include "engine/application.h"
#include "engine/log.h"
#include "progress/player.h"
#include "progress/posix_save_file_system.h"

namespace progress {
namespace {

struct StoreSlot {
  std::mutex creation;
  std::unique_ptr<SaveDataBase> store;
  std::shared_ptr<SaveFileSystem> files = std::make_shared<PosixSaveFileSystem>();
};

StoreSlot& Slot() {
  static StoreSlot slot;
  return slot;
}

// A file whose player record does not parse is as unreadable as one that is
// not JSON: the backup is the better choice. So is a file with no record, or
// a record without the stars (the progress itself): the game only ever
// writes whole records, and reading such a file as a new game would soon
// copy that new game over the backup.
void CheckPlayerRecord(const SaveDataBase::Dictionary& dictionary) {
  const auto found = dictionary.find("player");
  if (found == dictionary.end()) throw SaveFormatError("the save file holds no player record");
  const nlohmann::ordered_json record = SaveDataBase::ParseStored("player", found->second);
  if (!record.is_object() || !record.contains("stars")) {
    throw SaveFormatError("the record \"player\" holds no stars");
  }
  Player player;
  from_json(record, player);
}

std::unique_ptr<SaveDataBase> CreateStore(std::shared_ptr<SaveFileSystem> files) {
  auto failures = std::make_shared<QuitOnSaveFailure>();
  const std::string directory = engine::Application::PersistentDataPath();
  if (directory.empty()) {
    // No place for a save: a store that reads nothing and writes nothing
    // while the game quits.
    auto store = std::make_unique<SaveDataBase>("", SaveData::FileName(), files, failures);
    store->Disable();
    failures->DataDirectoryMissing("empty");
    return store;
  }
  try {
    files->CreateDirectories(directory);
  } catch (const SaveFileError& error) {
    // Only a warning, since loading below still decides whether the save can be used.
    engine::Log::Warn(error.what());
  }
  auto store = std::make_unique<SaveDataBase>(directory + "/", SaveData::FileName(), files, failures);
  // The check must be set before Load, which applies it to both the save file and the backup.
  store->SetContentCheck(CheckPlayerRecord);
  store->Load();
  return store;
}

}  // namespace

SaveDataBase& SaveData::savedatabase() {
  StoreSlot& slot = Slot();
  // Two threads arriving first still get one store. Creation runs under this lock, so nothing in
  // it may call savedatabase().
  std::lock_guard lock(slot.creation);
  if (!slot.store) slot.store = CreateStore(slot.files);
  return *slot.store;
}

std::string SaveData::FileName() {
  return engine::Application::CompanyName() + "." + engine::Application::ProductName() + ".savedata.json";
}

void SaveData::UseFileSystem(std::shared_ptr<SaveFileSystem> files) {
  std::lock_guard lock(Slot().creation);
  // A store already made keeps its old file system until DiscardStore.
  Slot().files = files ? std::move(files) : std::make_shared<PosixSaveFileSystem>();
}

void SaveData::DiscardStore() {
  std::lock_guard lock(Slot().creation);
  Slot().store.reset();
}

}  // namespace progress
