#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace board {

// The states a search has reached, each with the fewest steps it was reached with. Keys are
// a fixed number of words, kept side by side in one array with open addressing, so an insert
// allocates nothing (the table is made at the first insert and only grows, doubling, as it
// fills). A word per slot (free, or seven bits of the key's hash and the steps) is looked at
// before the key itself: most probes end in that small array, which stays in the cache where
// the keys do not.
class SeenStates {
 public:
  explicit SeenStates(int key_words = 1);

  // Return true when `key` (key_words words) was reached before with at most `steps` (0 to
  // 2^24 - 1); otherwise remember `steps` for it (the fewer) and return false.
  bool ReachedWithAtMost(const std::uint64_t* key, int steps);

  std::size_t size() const { return size_; }

 private:
  static constexpr std::uint32_t kFree = 0;
  std::uint64_t Hash(const std::uint64_t* key) const;
  void Grow();

  std::size_t words_;
  std::size_t mask_ = 0;  // slot count - 1 (a power of two)
  std::size_t size_ = 0;
  std::vector<std::uint32_t> meta_;  // kFree, or the steps << 8 | 0x80 | seven bits of the hash
  std::vector<std::uint64_t> keys_;  // slot i: words i * words_ ...
};

// Packs the rows a search keeps per state into few words: each row contributes only the span
// of bits its mask can hold, so a board of short rows makes a short key.
class RowPacker {
 public:
  // Per row of the first and of the second set of rows: every bit a state may ever set there.
  RowPacker(std::span<const std::uint64_t> first_masks = {}, std::span<const std::uint64_t> second_masks = {});

  // The words a packed key takes.
  int words() const { return static_cast<int>((bits_ + 63) / 64); }
  // Write the rows of first then of second (one word per mask, no bit outside its mask) to
  // out as words() packed words.
  void Pack(const std::uint64_t* first, const std::uint64_t* second, std::uint64_t* out) const;
  // The key bit of a bit of a row (counting the rows of first, then of second).
  int Position(int row, int bit) const { return spans_[static_cast<std::size_t>(row)].offset + bit - spans_[static_cast<std::size_t>(row)].low; }

 private:
  struct Span {
    int low;
    int width;   // 0: the row holds nothing
    int offset;  // of its lowest bit in the key
  };
  std::vector<Span> spans_;
  std::size_t bits_ = 0;
  int first_rows_;
};

}  // namespace board
