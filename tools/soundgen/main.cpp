// Renders every sound of the game into one folder as Ogg Vorbis files.
// Usage: soundgen OUTPUT_DIR

#include <exception>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

#include "tools/soundgen/catalogue.h"
#include "tools/soundgen/ogg_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen OUTPUT_DIR\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<soundgen::Clip> clips = soundgen::AllClips();
    // Clips are independent, so each renders on its own thread.
    std::vector<std::exception_ptr> failures(clips.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < clips.size(); ++i) {
      workers.emplace_back([&, i] {
        try {
          soundgen::WriteOgg((folder / clips[i].fileName).string(), clips[i].render(), clips[i].quality);
        } catch (...) {
          failures[i] = std::current_exception();
        }
      });
    }
    for (std::thread& worker : workers) worker.join();
    for (const std::exception_ptr& failure : failures)
      if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    std::cerr << "soundgen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
