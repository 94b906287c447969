// Any text as a date of the save file: read as a moment or refused, and a
// moment read is written and read back to the same moment.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "progress/local_date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto moment = progress::ParseDateTime(text);
  if (!moment) return 0;
  const auto again = progress::ParseDateTime(progress::FormatDateTime(*moment));
  if (!again || *again != *moment) __builtin_trap();
  return 0;
}
