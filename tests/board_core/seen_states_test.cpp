#include "board/core/seen_states.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace board {
namespace {

TEST(SeenStates, ASearchIsRepeatedOnlyWhenAStateIsReachedWithFewerSteps) {
  struct Step {
    std::uint64_t word;
    int steps;
    bool seen;
  };
  const Step walk[] = {
      {7, 3, false},  // new
      {7, 3, true},   // the same steps again
      {7, 4, true},   // more steps
      {7, 2, false},  // fewer: search again, and remember 2
      {7, 3, true},
      {8, 9, false},  // another key beside it
      {0, 0, false},  // a key of all clear bits is a key like any other
      {0, 0, true},
  };
  SeenStates seen(2);
  for (const Step& s : walk) {
    const std::array<std::uint64_t, 2> key{s.word, ~s.word};
    EXPECT_EQ(seen.ReachedWithAtMost(key.data(), s.steps), s.seen) << s.word << " in " << s.steps;
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(SeenStates, KeepsEveryKeyAsItGrows) {
  // Keys that differ only in their last word, and only in high bits, share most of a hash.
  SeenStates seen(3);
  constexpr std::uint64_t kCount = 20000;
  for (std::uint64_t i = 0; i < kCount; ++i) {
    const std::array<std::uint64_t, 3> key{1, 2, i << 40};
    ASSERT_FALSE(seen.ReachedWithAtMost(key.data(), 5)) << i;
  }
  for (std::uint64_t i = 0; i < kCount; ++i) {
    const std::array<std::uint64_t, 3> key{1, 2, i << 40};
    ASSERT_TRUE(seen.ReachedWithAtMost(key.data(), 5)) << i;
  }
  EXPECT_EQ(seen.size(), kCount);
}

TEST(RowPacker, EveryBitOfEveryRowMakesItsOwnKey) {
  // Spans that straddle word boundaries, a whole-word row, an empty row and a one-bit row.
  const std::vector<std::uint64_t> first{0xFFFFFFFFFF00ull, 0, ~0ull, 0x8000000000000000ull};
  const std::vector<std::uint64_t> second{0x0F0F0F0F0F0ull, 1};
  const RowPacker packer(first, second);
  EXPECT_EQ(packer.words(), 3);  // 40 + 64 + 1 + 36 + 1 bits

  std::set<std::vector<std::uint64_t>> keys;
  auto pack = [&](const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    std::vector<std::uint64_t> out(packer.words() + 1, 0x5A5A5A5A5A5A5A5Aull);
    packer.Pack(a.data(), b.data(), out.data());
    EXPECT_EQ(out.back(), 0x5A5A5A5A5A5A5A5Aull) << "wrote past its words";
    out.pop_back();
    return out;
  };
  keys.insert(pack({0, 0, 0, 0}, {0, 0}));
  std::size_t states = 1;
  for (int set = 0; set < 2; ++set) {
    const std::vector<std::uint64_t>& masks = set == 0 ? first : second;
    for (std::size_t r = 0; r < masks.size(); ++r)
      for (int bit = 0; bit < 64; ++bit) {
        if (!((masks[r] >> bit) & 1)) continue;
        std::vector<std::uint64_t> a(first.size(), 0), b(second.size(), 0);
        (set == 0 ? a : b)[r] = 1ull << bit;
        keys.insert(pack(a, b));
        ++states;
      }
  }
  EXPECT_EQ(keys.size(), states);
  // And every bit set at once is one more key.
  EXPECT_TRUE(keys.insert(pack(first, second)).second);
}

}  // namespace
}  // namespace board
