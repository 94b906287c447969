#include "board/core/share_code.h"

#include <bit>
#include <vector>

#include "board/core/digits.h"
#include "board/core/share_code_text.h"
#include "board/core/slot_layout.h"

namespace board {
namespace {

// Where a code's bits go, after its version character and before its check character:
//   form - 1 (2 bits), operation (2), ope_num (3);
//   squares and triangles: width (5), height (4), result_num, then place_num behind a flag;
//   digits: a flag, clear when place_num, result_num, width and height are all 0; when set, a
//   second flag: set, three bits saying which of place_num, result_num and width are 10 (the
//   tens digits a removal stage shows) and the others 0; clear, the four fields in full;
//   the start, one bit per slot; a flag, then the answer: clear, the slots the operations
//   lift (among the start's matches) and lay (among its empty slots), in rising order; set,
//   one bit per slot. Numbers are written in groups of four bits, each behind a bit saying
//   whether another follows; signed ones fold the sign into the lowest bit.
constexpr int kCharacterBits = 5;
constexpr int kMaxNumberGroups = 5;

class BitWriter {
 public:
  void Put(std::uint64_t value, int bits) {
    for (int bit = bits - 1; bit >= 0; --bit) bits_.push_back(((value >> bit) & 1) != 0);
  }
  void PutNumber(std::uint32_t value) {
    do {
      const std::uint32_t group = value & 0xF;
      value >>= 4;
      Put(value != 0, 1);
      Put(group, 4);
    } while (value != 0);
  }
  void PutSigned(std::int32_t value) {
    PutNumber(value < 0 ? (static_cast<std::uint32_t>(-(value + 1)) << 1) | 1 : static_cast<std::uint32_t>(value) << 1);
  }
  // The bits as 5-bit values, the last padded with zeros.
  std::vector<std::uint8_t> Values() const {
    std::vector<std::uint8_t> values;
    for (std::size_t i = 0; i < bits_.size(); i += kCharacterBits) {
      std::uint8_t value = 0;
      for (std::size_t b = i; b < i + kCharacterBits; ++b) value = static_cast<std::uint8_t>((value << 1) | (b < bits_.size() && bits_[b]));
      values.push_back(value);
    }
    return values;
  }

 private:
  std::vector<bool> bits_;
};

class BitReader {
 public:
  BitReader(const std::vector<std::uint8_t>& values, std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
      for (int bit = kCharacterBits - 1; bit >= 0; --bit) bits_.push_back(((values[i] >> bit) & 1) != 0);
    }
  }
  // Every read past the end gives 0 and marks the code as damaged.
  std::uint64_t Get(int bits) {
    std::uint64_t value = 0;
    for (int i = 0; i < bits; ++i) {
      if (next_ == bits_.size()) {
        short_ = true;
        return 0;
      }
      value = (value << 1) | bits_[next_++];
    }
    return value;
  }
  std::optional<std::uint32_t> GetNumber() {
    std::uint32_t value = 0;
    for (int group = 0; group < kMaxNumberGroups; ++group) {
      const bool more = Get(1) != 0;
      value |= static_cast<std::uint32_t>(Get(4)) << (4 * group);
      if (!more) return value;
    }
    return std::nullopt;
  }
  // A field of the stage file: a 16-bit signed number.
  std::optional<std::int32_t> GetSigned() {
    const auto folded = GetNumber();
    if (!folded || *folded > 0xFFFF) return std::nullopt;
    return (*folded & 1) ? -static_cast<std::int32_t>(*folded >> 1) - 1 : static_cast<std::int32_t>(*folded >> 1);
  }
  // True when every bit was read but for fewer than a character's worth of zeros.
  bool EndsCleanly() const {
    if (short_ || bits_.size() - next_ >= static_cast<std::size_t>(kCharacterBits)) return false;
    for (std::size_t i = next_; i < bits_.size(); ++i) {
      if (bits_[i]) return false;
    }
    return true;
  }
  bool Short() const { return short_; }

 private:
  std::vector<bool> bits_;
  std::size_t next_ = 0;
  bool short_ = false;
};

bool Shapes(const Stage& stage) { return stage.form == kFormSquare || stage.form == kFormTriangle; }

bool DigitFieldsZero(const Stage& stage) {
  return stage.place_num == 0 && stage.result_num == 0 && stage.width == 0 && stage.height == 0;
}

// The header value of a tens digit shown on a removal stage.
constexpr std::int32_t kTensShown = 10;

bool DigitFieldsTensOnly(const Stage& stage) {
  auto flag = [](std::int32_t field) { return field == 0 || field == kTensShown; };
  return flag(stage.place_num) && flag(stage.result_num) && flag(stage.width) && stage.height == 0;
}

// The slots of a stage, by row: its layout's for squares and triangles, and for digits every
// segment and operator stroke the form can draw, whichever tens digits it shows. Only the rows
// the form reads are kept.
std::vector<std::uint64_t> PackedSlots(const Stage& stage) {
  if (Shapes(stage)) {
    std::vector<std::uint64_t> masks = SlotMasks(stage);
    masks.resize(static_cast<std::size_t>(RequiredRows(stage)), 0);
    return masks;
  }
  std::uint64_t mask = 0;
  auto digit = [&](DigitLocation location) { mask |= std::uint64_t{kDigitSegments} << LocationBaseBit(location); };
  if (stage.form == kFormDigit) {
    for (auto location : {DigitLocation::LEFT1_10, DigitLocation::LEFT1_1, DigitLocation::LEFT2_10,
                          DigitLocation::LEFT2_1, DigitLocation::RIGHT_10, DigitLocation::RIGHT_1}) {
      digit(location);
    }
    for (int bit : {kOperatorBarBit, kOperatorVerticalBit, kOperatorSlashBit, kOperatorSecondSlashBit}) mask |= 1ull << bit;
  } else {
    for (auto location : {DigitLocation::DG_3, DigitLocation::DG_2, DigitLocation::DG_1}) digit(location);
  }
  return {mask};
}

std::vector<std::pair<int, int>> SlotsIn(const std::vector<std::uint64_t>& masks) {
  std::vector<std::pair<int, int>> slots;
  for (std::size_t row = 0; row < masks.size(); ++row) {
    for (int bit = 63; bit >= 0; --bit) {
      if ((masks[row] >> bit) & 1) slots.emplace_back(static_cast<int>(row), bit);
    }
  }
  return slots;
}

bool Has(const std::vector<std::uint64_t>& rows, std::pair<int, int> slot) {
  return (RowOrZero(rows, slot.first) >> slot.second) & 1;
}

// Bits to write an index among `count` choices.
int IndexBits(std::size_t count) { return count <= 1 ? 0 : std::bit_width(count - 1); }

// The answer as what the operations change: the start's matches lifted and its empty slots
// filled, as indices among each; nothing when the answer is not the start with exactly the
// stage's operations done.
struct AnswerChanges {
  std::vector<std::size_t> lifted;
  std::vector<std::size_t> laid;
};

std::pair<std::size_t, std::size_t> ChangeCounts(const Stage& stage) {
  const auto n = static_cast<std::size_t>(stage.ope_num);
  if (stage.operation == kOperationAdd) return {0, n};
  if (stage.operation == kOperationDelete) return {n, 0};
  return {n, n};
}

std::optional<AnswerChanges> ChangesOf(const Stage& stage, const std::vector<std::pair<int, int>>& slots) {
  AnswerChanges changes;
  std::size_t matches = 0, empties = 0;
  for (const auto& slot : slots) {
    const bool before = Has(stage.initial, slot);
    const bool after = Has(stage.answer, slot);
    if (before && !after) changes.lifted.push_back(matches);
    if (!before && after) changes.laid.push_back(empties);
    (before ? matches : empties) += 1;
  }
  if (std::pair(changes.lifted.size(), changes.laid.size()) != ChangeCounts(stage)) return std::nullopt;
  return changes;
}

bool OnlyOnSlots(const std::vector<std::uint64_t>& rows, const std::vector<std::uint64_t>& masks) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row] & ~RowOrZero(masks, static_cast<int>(row))) return false;
  }
  return true;
}

DecodedShareCode Problem(ShareCodeProblem problem, std::string detail) {
  DecodedShareCode result;
  result.problem = problem;
  result.detail = std::move(detail);
  return result;
}

// Read the header fields; false when they do not fit the packing.
bool ReadHeader(BitReader& in, Stage& stage) {
  stage.form = static_cast<std::int32_t>(in.Get(2)) + 1;
  stage.operation = static_cast<std::int32_t>(in.Get(2));
  stage.ope_num = static_cast<std::int32_t>(in.Get(3));
  if (Shapes(stage)) {
    stage.width = static_cast<std::int32_t>(in.Get(5));
    stage.height = static_cast<std::int32_t>(in.Get(4));
    const auto result_num = in.GetNumber();
    if (!result_num || *result_num > 0x7FFF) return false;
    stage.result_num = static_cast<std::int32_t>(*result_num);
    if (in.Get(1)) {
      const auto place_num = in.GetSigned();
      if (!place_num || *place_num == 0) return false;
      stage.place_num = *place_num;
    }
  } else if (in.Get(1)) {
    const bool tens_only = in.Get(1) != 0;
    for (std::int32_t* field : {&stage.place_num, &stage.result_num, &stage.width, &stage.height}) {
      if (tens_only) {
        *field = field != &stage.height && in.Get(1) ? kTensShown : 0;
        continue;
      }
      const auto value = in.GetSigned();
      if (!value) return false;
      *field = *value;
    }
    // Each header has one packing: the shortest.
    if (DigitFieldsZero(stage) || (!tens_only && DigitFieldsTensOnly(stage))) return false;
  }
  return !in.Short();
}

// Read `count` rising indices below `limit`; nothing when they are not.
std::optional<std::vector<std::size_t>> ReadIndices(BitReader& in, std::size_t count, std::size_t limit) {
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(in.Get(IndexBits(limit)));
    if (index >= limit || (!indices.empty() && index <= indices.back())) return std::nullopt;
    indices.push_back(index);
  }
  return indices;
}

// Read the start and the answer onto the slots; false when the bits do not fit.
bool ReadRows(BitReader& in, Stage& stage, const std::vector<std::pair<int, int>>& slots) {
  std::vector<std::pair<int, int>> matches, empties;
  for (const auto& slot : slots) {
    if (in.Get(1)) {
      stage.initial[slot.first] |= 1ull << slot.second;
      matches.push_back(slot);
    } else {
      empties.push_back(slot);
    }
  }
  if (in.Get(1)) {
    for (const auto& slot : slots) {
      if (in.Get(1)) stage.answer[slot.first] |= 1ull << slot.second;
    }
    return true;
  }
  stage.answer = stage.initial;
  const auto [lift, lay] = ChangeCounts(stage);
  const auto lifted = ReadIndices(in, lift, matches.size());
  const auto laid = ReadIndices(in, lay, empties.size());
  if (!lifted || !laid) return false;
  for (std::size_t i : *lifted) stage.answer[matches[i].first] &= ~(1ull << matches[i].second);
  for (std::size_t i : *laid) stage.answer[empties[i].first] |= 1ull << empties[i].second;
  return true;
}

}  // namespace

EncodedShareCode EncodeShareCode(const Stage& stage) {
  if (auto limit = CheckStageLimits(stage)) return {std::nullopt, *limit};
  const std::vector<std::uint64_t> masks = PackedSlots(stage);
  if (!OnlyOnSlots(stage.initial, masks) || !OnlyOnSlots(stage.answer, masks)) {
    return {std::nullopt, "a match lies off the slots of the stage's form"};
  }
  BitWriter out;
  out.Put(static_cast<std::uint64_t>(stage.form - 1), 2);
  out.Put(static_cast<std::uint64_t>(stage.operation), 2);
  out.Put(static_cast<std::uint64_t>(stage.ope_num), 3);
  if (Shapes(stage)) {
    out.Put(static_cast<std::uint64_t>(stage.width), 5);
    out.Put(static_cast<std::uint64_t>(stage.height), 4);
    out.PutNumber(static_cast<std::uint32_t>(stage.result_num));
    out.Put(stage.place_num != 0, 1);
    if (stage.place_num != 0) out.PutSigned(stage.place_num);
  } else {
    out.Put(!DigitFieldsZero(stage), 1);
    if (!DigitFieldsZero(stage)) {
      const bool tens_only = DigitFieldsTensOnly(stage);
      out.Put(tens_only, 1);
      for (std::int32_t field : {stage.place_num, stage.result_num, stage.width}) {
        if (tens_only) out.Put(field == kTensShown, 1);
      }
      if (!tens_only) {
        for (std::int32_t field : {stage.place_num, stage.result_num, stage.width, stage.height}) out.PutSigned(field);
      }
    }
  }
  const auto slots = SlotsIn(masks);
  for (const auto& slot : slots) out.Put(Has(stage.initial, slot), 1);
  const auto changes = ChangesOf(stage, slots);
  out.Put(!changes, 1);
  if (changes) {
    std::size_t matches = 0;
    for (const auto& slot : slots) matches += Has(stage.initial, slot);
    for (std::size_t i : changes->lifted) out.Put(i, IndexBits(matches));
    for (std::size_t i : changes->laid) out.Put(i, IndexBits(slots.size() - matches));
  } else {
    for (const auto& slot : slots) out.Put(Has(stage.answer, slot), 1);
  }
  std::vector<std::uint8_t> values{static_cast<std::uint8_t>(kShareCodeVersion)};
  for (std::uint8_t value : out.Values()) values.push_back(value);
  values.push_back(ShareCodeCheckValue(values));
  return {ShareCodeCharacters(values), {}};
}

DecodedShareCode DecodeShareCode(std::string_view text, std::uint64_t work_limit) {
  const auto values = ReadShareCodeCharacters(text);
  if (!values || values->size() < 3) return Problem(ShareCodeProblem::kNotACode, "not a share code");
  std::vector<std::uint8_t> body(values->begin(), values->end() - 1);
  if (ShareCodeCheckValue(body) != values->back()) {
    return Problem(ShareCodeProblem::kDamaged, "the check character does not match: a typo, or a code cut short");
  }
  if (body[0] > kShareCodeVersion) {
    return Problem(ShareCodeProblem::kNewerVersion,
                   "a code of version " + std::to_string(body[0]) + ", newer than this game's " +
                       std::to_string(kShareCodeVersion));
  }
  if (body[0] == 0) return Problem(ShareCodeProblem::kDamaged, "version 0: no game writes it");
  BitReader in(body, 1, body.size());
  Stage stage;
  if (!ReadHeader(in, stage)) return Problem(ShareCodeProblem::kDamaged, "the header does not fit its packing");
  stage.initial.assign(static_cast<std::size_t>(RequiredRows(stage)), 0);
  stage.answer = stage.initial;
  if (auto limit = CheckStageLimits(stage)) return Problem(ShareCodeProblem::kOverLimits, *limit);
  if (!ReadRows(in, stage, SlotsIn(PackedSlots(stage))) || !in.EndsCleanly()) {
    return Problem(ShareCodeProblem::kDamaged, "the rows do not fit their packing");
  }
  SolveOptions options;
  options.work_limit = work_limit;
  const SolveResult solved = SolveStage(stage, options);
  if (solved.gave_up) {
    return Problem(ShareCodeProblem::kOverLimits, "proving it takes more than " + std::to_string(work_limit) + " steps");
  }
  if (solved.solutions.empty()) return Problem(ShareCodeProblem::kNotSolvable, "no figure reached passes the goal");
  if (!solved.answer_found) return Problem(ShareCodeProblem::kNotSolvable, "the stored answer does not pass the goal");
  DecodedShareCode result;
  result.stage = std::move(stage);
  result.solutions = solved.solutions.size();
  return result;
}

std::string_view ShareCodeProblemKey(ShareCodeProblem problem) {
  switch (problem) {
    case ShareCodeProblem::kNone: return "";
    case ShareCodeProblem::kNotACode: return "code_not_a_code";
    case ShareCodeProblem::kNewerVersion: return "code_newer_version";
    case ShareCodeProblem::kDamaged: return "code_damaged";
    case ShareCodeProblem::kOverLimits: return "code_over_limits";
    case ShareCodeProblem::kNotSolvable: return "code_not_solvable";
  }
  return "";
}

}  // namespace board
