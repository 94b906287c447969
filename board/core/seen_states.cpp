/*
 * Remembers search states in a linear-probing hash table and packs a state's rows into short keys
 * for it. RowPacker fixes each row's place once, from the masks, so equal states pack to equal
 * keys. SeenStates copies each new key and keeps its lowest step count, telling a search whether a
 * visit brings anything new.
 */
#include "board/core/seen_states.h"

#include <algorithm>
#include <bit>

namespace board {
namespace {

constexpr std::size_t kFirstSlots = 256;

}  // namespace

SeenStates::SeenStates(int key_words)
    : words_(static_cast<std::size_t>(std::max(key_words, 1))) {}

std::uint64_t SeenStates::Hash(const std::uint64_t* key) const {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::size_t i = 0; i < words_; ++i) h = (h ^ key[i]) * 0xD6E8FEB86659FD93ull;
  // Multiplying carries bits upwards only, so the high half is folded down to reach the low bits
  // that choose the slot.
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return h ^ (h >> 29);
}

namespace {

// The slot comes from the hash's low bits, the tag from its top ones.
std::uint32_t TagOf(std::uint64_t hash) { return 0x80u | static_cast<std::uint32_t>(hash >> 57); }

}  // namespace

// The 256 first slots hold 192 keys before doubling. The free slots left over are what ends the
// endless probe loop.
bool SeenStates::ReachedWithAtMost(const std::uint64_t* key, int steps) {
  // Kept at most three quarters full: a probe runs over the tags, and ends soon at a free one.
  if (meta_.empty() || 4 * (size_ + 1) > 3 * (mask_ + 1)) Grow();
  const std::uint64_t hash = Hash(key);
  const std::uint32_t tag = TagOf(hash);
  const auto count = static_cast<std::uint32_t>(steps);
  for (std::size_t slot = static_cast<std::size_t>(hash) & mask_;; slot = (slot + 1) & mask_) {
    const std::uint32_t found = meta_[slot];
    std::uint64_t* stored = &keys_[slot * words_];
    if (found == kFree) {
      meta_[slot] = tag | count << 8;
      for (std::size_t i = 0; i < words_; ++i) stored[i] = key[i];
      ++size_;
      return false;
    }
    if ((found & 0xFF) != tag) continue;
    std::size_t i = 0;
    while (i < words_ && stored[i] == key[i]) ++i;
    if (i < words_) continue;
    // With 5 steps stored, a visit at 5 or 7 returns true; one at 3 overwrites the count and
    // returns false, so the state is searched again.
    if (found >> 8 <= count) return true;
    meta_[slot] = tag | count << 8;
    return false;
  }
}

void SeenStates::Grow() {
  const std::size_t slots = meta_.empty() ? kFirstSlots : 2 * meta_.size();
  std::vector<std::uint32_t> old_meta(slots, kFree);
  std::vector<std::uint64_t> old(slots * words_);
  // After the swaps the members are the empty larger table and the locals hold the old entries.
  old_meta.swap(meta_);
  old.swap(keys_);
  mask_ = slots - 1;
  for (std::size_t from = 0; from < old_meta.size(); ++from) {
    if (old_meta[from] == kFree) continue;
    const std::uint64_t* key = &old[from * words_];
    std::size_t slot = static_cast<std::size_t>(Hash(key)) & mask_;
    while (meta_[slot] != kFree) slot = (slot + 1) & mask_;
    // The tag does not depend on the table size, so the word moves unchanged; keys are already
    // distinct and need no comparing.
    meta_[slot] = old_meta[from];
    std::copy(key, key + words_, &keys_[slot * words_]);
  }
}

RowPacker::RowPacker(std::span<const std::uint64_t> first_masks, std::span<const std::uint64_t> second_masks)
    : first_rows_(static_cast<int>(first_masks.size())) {
  for (std::size_t r = 0; r < first_masks.size() + second_masks.size(); ++r) {
    const std::uint64_t mask = r < first_masks.size() ? first_masks[r] : second_masks[r - first_masks.size()];
    // An empty mask is handled apart, as its zero counts of 64 would give a negative width.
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
    // A row at offset 61 with width 61 puts 3 bits in word 0 and 58 in word 1. Shift 0 is excluded
    // because shifting by 64 is undefined.
    if (shift != 0 && shift + s.width > 64) out[word + 1] |= value >> (64 - shift);
  }
}

}  // namespace board
