// What one save of a full player record costs on this disk: the backup copy
// of the previous file and the new file, each written, flushed and renamed
// with its folder flushed; and the same without a previous file to back up.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "progress/player.h"
#include "progress/posix_save_file_system.h"
#include "progress/save_data_base.h"

namespace {

// Load problems are passed over in silence, since the benchmarks start from a folder without a
// save. A failed save throws, so a broken write ends the run and is not counted as a fast one.
struct IgnoreFailures : progress::SaveFailureHandler {
  void DataDirectoryMissing(const std::string&) override {}
  void LoadFailed(const std::string&) override {}
  void SaveFailed(const std::string& message, const std::string&) override { throw std::runtime_error(message); }
};

// The process id keeps runs at the same time apart, and the removal clears what an earlier process
// with the same id may have left. The caller removes the folder when done.
std::filesystem::path Folder(const char* name) {
  const auto folder = std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

progress::Player FullRecord() {
  progress::Player player;
  // Every second entry from 0 to 598 is set, which makes 300 stars.
  for (std::size_t i = 0; i < 600; i += 2) player.stars[i] = 1;
  return player;
}

void SaveWithBackup(benchmark::State& state) {
  const auto folder = Folder("bench_save");
  progress::SaveDataBase store(folder.string() + "/", "bench.savedata.json",
                               std::make_shared<progress::PosixSaveFileSystem>(), std::make_shared<IgnoreFailures>());
  store.Load();
  progress::Player player = FullRecord();
  store.SetClass("player", player);
  // This untimed save puts the first file in place, so even the first timed save finds a previous
  // one to back up.
  store.Save();
  for (auto _ : state) {
    // Changing the hints gives each save a record that differs from the one before it.
    ++player.hints;
    store.SetClass("player", player);
    store.Save();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(SaveWithBackup)->Unit(benchmark::kMillisecond);

void FirstSaveNoBackup(benchmark::State& state) {
  const auto folder = Folder("bench_first_save");
  // Must be the same path that the store builds from its folder and file name below; otherwise the
  // removal would miss the saved file and later passes would have one to back up.
  const std::string file = folder.string() + "/bench.savedata.json";
  progress::Player player = FullRecord();
  for (auto _ : state) {
    state.PauseTiming();
    // Removing a file that is not there is no error, so the first pass needs no special case.
    std::filesystem::remove(file);
    // A new store each pass carries nothing over from the previous save. Its setup and the record
    // handed to it fall within the pause, so they stay out of the measured time.
    progress::SaveDataBase store(folder.string() + "/", "bench.savedata.json",
                                 std::make_shared<progress::PosixSaveFileSystem>(), std::make_shared<IgnoreFailures>());
    store.SetClass("player", player);
    state.ResumeTiming();
    store.Save();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(FirstSaveNoBackup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
