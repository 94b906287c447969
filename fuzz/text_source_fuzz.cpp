// Any text as a text source of the packer: parsed or refused with a message,
// then checked against the key list and against itself as a second language.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/textpack/text_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  const textpack::TextSource source = textpack::ParseTextSource(json, "fuzz.json", problems);
  if (source.entries.empty()) return 0;
  for (const auto& [key, text] : source.entries) textpack::PlaceholdersOf(text, key, problems);
  textpack::CheckAgainstKeyList(source, problems);
  textpack::CheckLanguagesAgree({source, source}, problems);
  return 0;
}
