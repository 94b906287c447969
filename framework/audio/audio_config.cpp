/*
 * Turns the JSON text of one resource into the lists of clip paths. The first request loads the
 * text, parses it and caches the result for later calls. Missing members fall back to defaults,
 * while a member of the wrong form stops the load with an exception naming it.
 */
#include "framework/audio/audio_config.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/json_reading.h"
#include "engine/resources.h"

namespace Quorvel {
namespace {

constexpr const char* kResourcePath = "AudioConfig";

AudioListConfig ReadList(const nlohmann::json& root, const char* name) {
  AudioListConfig list;
  if (!root.contains(name)) return list;
  const nlohmann::json& member = root.at(name);
  if (!member.is_object()) throw std::runtime_error(std::string("AudioConfig: ") + name + " is not an object");
  if (!member.contains("AudioList")) return list;
  const nlohmann::json& clips = member.at("AudioList");
  if (!clips.is_array()) throw std::runtime_error(std::string("AudioConfig: ") + name + ".AudioList is not a list");
  // Entries keep their order because a clip's position is its index. A bad entry throws, since
  // skipping it would shift every later clip by one.
  for (const nlohmann::json& clip : clips) {
    if (!clip.is_string())
      throw std::runtime_error(std::string("AudioConfig: ") + name + ".AudioList holds a non-text entry");
    list.AudioList.push_back(clip.get<std::string>());
  }
  return list;
}

}  // namespace

const AudioConfig& AudioConfig::Instance() {
  if (!_instance) {
    const std::optional<std::string> text = engine::Resources::LoadText(kResourcePath);
    if (!text) throw std::runtime_error("AudioConfig: no resource named AudioConfig");
    // The cache is set only after parsing succeeds, so a call that threw leaves it null and the
    // next one loads again.
    _instance = new AudioConfig(FromJson(*text));
  }
  return *_instance;
}

AudioConfig AudioConfig::FromJson(const std::string& text) {
  const nlohmann::json root = engine::ParseBoundedJson(text);
  if (root.is_discarded()) throw std::runtime_error("AudioConfig: not valid JSON, or nests too deep");
  if (!root.is_object()) throw std::runtime_error("AudioConfig: not a JSON object");
  AudioConfig config;
  if (root.contains("CreateAudioListener")) {
    if (!root.at("CreateAudioListener").is_boolean())
      throw std::runtime_error("AudioConfig: CreateAudioListener is not true or false");
    config.CreateAudioListener = root.at("CreateAudioListener").get<bool>();
  }
  config.BGM = ReadList(root, "BGM");
  config.SE = ReadList(root, "SE");
  return config;
}

}  // namespace Quorvel
