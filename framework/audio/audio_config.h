#pragma once

#include <string>
#include <vector>

namespace Quorvel {

// A list of clips (resource paths) indexed by the values of Audio.
struct AudioListConfig {
  std::vector<std::string> AudioList;
};

// The audio manager's configuration asset, loaded once from the resource
// "AudioConfig" (JSON).
class AudioConfig {
 public:
  bool CreateAudioListener = true;
  AudioListConfig BGM;
  AudioListConfig SE;

  // The configuration, loaded and cached on first use; throws
  // std::runtime_error when the resource is missing or malformed.
  static const AudioConfig& Instance();
  // Read a configuration from JSON text; a missing member keeps its default.
  // Throws std::runtime_error naming what is wrong.
  static AudioConfig FromJson(const std::string& text);

 private:
  static inline const AudioConfig* _instance = nullptr;
};

}  // namespace Quorvel
