#include "board/core/seen_states.h"

#include <algorithm>
#include <bit>

namespace board {
namespace {

constexpr std::size_t kFirstSlots = 256;

}  // namespace

SeenStates::SeenStates(int key_words)
    : words_(static_cast<std::size_t>(std::max(key_words, 1))),
      stride_(words_ + 1) {}

std::uint64_t SeenStates::Hash(const std::uint64_t* key) const {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::size_t i = 0; i < words_; ++i) h = (h ^ key[i]) * 0xD6E8FEB86659FD93ull;
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return h ^ (h >> 29);
}

namespace {

// The slot comes from the hash's low bits, the tag from its top ones.
std::uint8_t TagOf(std::uint64_t hash) { return static_cast<std::uint8_t>(0x80 | (hash >> 57)); }

}  // namespace

bool SeenStates::ReachedWithAtMost(const std::uint64_t* key, int steps) {
  // Kept at most three quarters full: a probe runs over the tags, and ends soon at a free one.
  if (tags_.empty() || 4 * (size_ + 1) > 3 * (mask_ + 1)) Grow();
  const std::uint64_t hash = Hash(key);
  const std::uint8_t tag = TagOf(hash);
  const auto count = static_cast<std::uint64_t>(steps);
  for (std::size_t slot = static_cast<std::size_t>(hash) & mask_;; slot = (slot + 1) & mask_) {
    const std::uint8_t found = tags_[slot];
    std::uint64_t* stored = &slots_[slot * stride_];
    if (found == kFree) {
      tags_[slot] = tag;
      for (std::size_t i = 0; i < words_; ++i) stored[i] = key[i];
      stored[words_] = count;
      ++size_;
      return false;
    }
    if (found != tag) continue;
    std::size_t i = 0;
    while (i < words_ && stored[i] == key[i]) ++i;
    if (i < words_) continue;
    if (stored[words_] <= count) return true;
    stored[words_] = count;
    return false;
  }
}

void SeenStates::Grow() {
  const std::size_t slots = tags_.empty() ? kFirstSlots : 2 * tags_.size();
  std::vector<std::uint8_t> old_tags(slots, kFree);
  std::vector<std::uint64_t> old(slots * stride_);
  old_tags.swap(tags_);
  old.swap(slots_);
  mask_ = slots - 1;
  for (std::size_t from = 0; from < old_tags.size(); ++from) {
    if (old_tags[from] == kFree) continue;
    const std::uint64_t* key = &old[from * stride_];
    std::size_t slot = static_cast<std::size_t>(Hash(key)) & mask_;
    while (tags_[slot] != kFree) slot = (slot + 1) & mask_;
    tags_[slot] = old_tags[from];
    std::copy(key, key + stride_, &slots_[slot * stride_]);
  }
}

RowPacker::RowPacker(std::span<const std::uint64_t> first_masks, std::span<const std::uint64_t> second_masks)
    : first_rows_(static_cast<int>(first_masks.size())) {
  for (std::size_t r = 0; r < first_masks.size() + second_masks.size(); ++r) {
    const std::uint64_t mask = r < first_masks.size() ? first_masks[r] : second_masks[r - first_masks.size()];
    const int low = mask == 0 ? 0 : std::countr_zero(mask);
    const int width = mask == 0 ? 0 : 64 - std::countl_zero(mask) - low;
    spans_.push_back({low, width, static_cast<int>(bits_)});
    bits_ += static_cast<std::size_t>(width);
  }
}

void RowPacker::Pack(const std::uint64_t* first, const std::uint64_t* second, std::uint64_t* out) const {
  std::fill(out, out + words(), 0);
  for (std::size_t r = 0; r < spans_.size(); ++r) {
    const Span& s = spans_[r];
    if (s.width == 0) continue;
    const int row = static_cast<int>(r);
    const std::uint64_t value = (row < first_rows_ ? first[row] : second[row - first_rows_]) >> s.low;
    const int word = s.offset / 64, shift = s.offset % 64;
    out[word] |= value << shift;
    if (shift != 0 && shift + s.width > 64) out[word + 1] |= value >> (64 - shift);
  }
}

}  // namespace board
