/*
 * Plays sounds by passing each call on to JavaScript that keeps its state in Module.webAudio. Play
 * turns a clip name into a file path, and JsPlay answers with a voice id that the other calls look
 * up in the voices map. Ids count up from 1, so 0 is free to mean that nothing was started. A
 * voice leaves the map when it ends, is stopped or fails to decode, and later calls with its id do
 * nothing.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include "engine/log.h"
#include "engine/resources.h"

namespace platform_web {
namespace {

// clang-format off
EM_JS(int, JsPlay, (const char* path, int loop, float volume), {
  const audio = Module.webAudio || (Module.webAudio = {voices: new Map(), buffers: new Map(), next: 1});
  if (!audio.context) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    audio.context = new Context();
  }
  const file = UTF8ToString(path);
  const id = audio.next++;
  const voice = {gain: audio.context.createGain(), loop: !!loop, source: null, ended: false, paused: false};
  voice.gain.gain.value = volume;
  voice.gain.connect(audio.context.destination);
  audio.voices.set(id, voice);
  let buffer = audio.buffers.get(file);
  if (!buffer) {
    // decodeAudioData takes over the buffer it is given, so it gets a copy of just the file's
    // bytes. The cache holds the promise first and the decoded sound later, so a second play
    // during decoding shares the same work.
    const bytes = FS.readFile(file);
    buffer = audio.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
    audio.buffers.set(file, buffer);
  }
  Promise.resolve(buffer).then(decoded => {
    audio.buffers.set(file, decoded);
    if (voice.ended) return;
    const source = audio.context.createBufferSource();
    source.buffer = decoded;
    source.loop = voice.loop;
    source.connect(voice.gain);
    source.onended = () => { if (voice.source === source) { voice.ended = true; audio.voices.delete(id); } };
    voice.source = source;
    source.start();
  }).catch(() => { voice.ended = true; audio.voices.delete(id); });
  return id;
});

// Setting ended matters for a clip stopped while still decoding: the pending callback sees it and
// never starts the source.
EM_JS(void, JsStop, (int id), {
  const audio = Module.webAudio;
  const voice = audio && audio.voices.get(id);
  if (!voice) return;
  voice.ended = true;
  if (voice.source) { try { voice.source.stop(); } catch (e) {} }
  voice.gain.disconnect();
  audio.voices.delete(id);
});

EM_JS(void, JsSetVolume, (int id, float volume), {
  const voice = Module.webAudio && Module.webAudio.voices.get(id);
  if (voice) voice.gain.gain.value = volume;
});

// A paused voice is muted and its clock held by the whole context only when
// every voice waits (the page is hidden); one voice paused alone goes silent.
EM_JS(void, JsSetPaused, (int id, int paused), {
  const voice = Module.webAudio && Module.webAudio.voices.get(id);
  if (!voice) return;
  if (paused && !voice.paused) { voice.volume = voice.gain.gain.value; voice.gain.gain.value = 0; }
  if (!paused && voice.paused) voice.gain.gain.value = voice.volume;
  voice.paused = !!paused;
});

// A voice counts as playing from the moment JsPlay returns, so also while it is decoding or
// paused.
EM_JS(int, JsIsPlaying, (int id), {
  return Module.webAudio && Module.webAudio.voices.has(id) ? 1 : 0;
});

// Suspending stops the context's clock, so sounds go on from where they were. Before the first
// play there is no context to hold.
EM_JS(void, JsSuspendAll, (int paused), {
  const audio = Module.webAudio;
  if (!audio || !audio.context) return;
  if (paused) audio.context.suspend(); else audio.context.resume();
});
// clang-format on

}  // namespace

int WebAudioDevice::Play(const std::string& clip, bool loop, float volume) {
  const auto file = engine::Resources::Locate(clip);
  if (!file) {
    engine::Log::Warn("audio: no sound named " + clip);
    return 0;
  }
  // The temporary string lasts until JsPlay returns, which is enough because the path is copied
  // before decoding goes on.
  return JsPlay(file->string().c_str(), loop ? 1 : 0, volume);
}

void WebAudioDevice::Stop(int voice) { JsStop(voice); }
void WebAudioDevice::SetPaused(int voice, bool paused) { JsSetPaused(voice, paused ? 1 : 0); }
void WebAudioDevice::SetVolume(int voice, float volume) { JsSetVolume(voice, volume); }
bool WebAudioDevice::IsPlaying(int voice) const { return JsIsPlaying(voice) != 0; }
void WebAudioDevice::SetAllPaused(bool paused) { JsSuspendAll(paused ? 1 : 0); }

}  // namespace platform_web
