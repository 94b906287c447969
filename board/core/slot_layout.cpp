/*
 * Turns a stage into positioned matches and slots, each slot tied to one bit of a row word.
 * LayOutStage picks a layout by form; that layout settles match_scale first, because the digit and
 * operator helpers read it from the layout, and then appends entries. SlotMasks runs the same
 * layout and folds its slots back into row words, so the bits a stage may use follow from what is
 * placed on the board.
 */
#include "board/core/slot_layout.h"

#include <algorithm>
#include <cstdlib>

#include "board/core/digits.h"

namespace board {
namespace {

bool HasBit(std::span<const std::uint64_t> rows, int row, int bit) {
  return (RowOrZero(rows, row) >> bit) & 1u;
}

// The slot's match comes from `initial` alone; `answer` influences which slots exist and their
// scale, not what they hold at the start.
void PlaceSlot(StageLayout& layout, const Stage& stage, float x, float y, int rotation, int row, int bit) {
  layout.entries.push_back(
      {x, y, rotation, row, bit, SlotKind::Slot, HasBit(stage.initial, row, bit), true});
}

// Bit -1 marks the stroke as unregistered, which is how SlotMasks knows to leave it out.
void PlaceFixed(StageLayout& layout, SlotKind kind, float x, float y, int rotation) {
  layout.entries.push_back({x, y, rotation, 0, -1, kind, false, true});
}

// The seven strokes of one digit whose upper-left stroke is centred at (x, y).
void PlaceDigitStrokes(StageLayout& layout, const Stage& stage, float x, float y, int base_bit) {
  // This is half a match length, so neighbouring strokes meet at their ends. The strokes take bits
  // base_bit + 7 down to base_bit + 1, and base_bit itself stays unused: base 56 fills bits 63 to
  // 57.
  const float s = 0.9f * layout.match_scale;
  PlaceSlot(layout, stage, x, y, 0, 0, base_bit + 7);
  PlaceSlot(layout, stage, x + s, y + s, -90, 0, base_bit + 6);
  PlaceSlot(layout, stage, x + 2 * s, y, 0, 0, base_bit + 5);
  PlaceSlot(layout, stage, x, y - 2 * s, 0, 0, base_bit + 4);
  PlaceSlot(layout, stage, x + s, y - s, -90, 0, base_bit + 3);
  PlaceSlot(layout, stage, x + 2 * s, y - 2 * s, 0, 0, base_bit + 2);
  PlaceSlot(layout, stage, x + s, y - 3 * s, -90, 0, base_bit + 1);
}

// The operator's second stroke: an empty outline, a fixed match (add stages) or a movable one.
void PlaceOperatorSlot(StageLayout& layout, const Stage& stage, float x, float y, int rotation, int bit) {
  const bool present = HasBit(stage.initial, 0, bit);
  // A delete stage gives the player nothing to put here, so a missing stroke gets no slot.
  if (!present && stage.operation == kOperationDelete) return;
  // An add stage's existing stroke loses its outline but is still a Slot entry, so its bit stays
  // in SlotMasks.
  const bool outline = !(present && stage.operation == kOperationAdd);
  layout.entries.push_back({x, y, rotation, 0, bit, SlotKind::Slot, present, outline});
}

void PlaceSymbol(StageLayout& layout, const Stage& stage, float shift, bool result_tens) {
  const float ms = layout.match_scale;
  const float x = shift;
  // This is the height of the upper digits' middle stroke: their y of 3.5 ms - 0.25, less half a
  // match of 0.9 ms.
  const float y = 2.6f * ms - 0.25f;
  // The bar is tested before the slash, and FigureBits uses the same order. The fixed stroke and
  // the optional second stroke share one centre, which works because the fixed one is not
  // registered as a slot.
  if (HasBit(stage.initial, 0, kOperatorBarBit)) {
    PlaceFixed(layout, SlotKind::OperatorStroke, x, y, -90);
    PlaceOperatorSlot(layout, stage, x, y, 0, kOperatorVerticalBit);
  } else if (HasBit(stage.initial, 0, kOperatorSlashBit)) {
    PlaceFixed(layout, SlotKind::OperatorStroke, x, y, -45);
    PlaceOperatorSlot(layout, stage, x, y, 45, kOperatorSecondSlashBit);
  }
  // A tens digit in the result starts further left, so the equals sign moves left to make room for
  // it.
  const float equals_x = result_tens ? -2.5f * ms : -1.25f * ms;
  PlaceFixed(layout, SlotKind::EqualsStroke, equals_x, -0.3f - 1.9f * ms + 0.25f * ms, -90);
  PlaceFixed(layout, SlotKind::EqualsStroke, equals_x, -0.3f - 1.9f * ms - 0.25f * ms, -90);
}

// True for two or more digits of either sign: 9 gives false, -10 gives true.
bool TensFlag(std::int32_t value) { return value <= -10 || value >= 10; }

}  // namespace

TensPresence DigitTensPresence(const Stage& stage) {
  if (stage.operation == kOperationDelete) {
    // In a delete equation these header fields stand for the first operand, the second operand and
    // the result, in that order.
    return {TensFlag(stage.place_num), TensFlag(stage.result_num), TensFlag(stage.width)};
  }
  const std::uint64_t initial = RowOrZero(stage.initial, 0);
  const std::uint64_t answer = RowOrZero(stage.answer, 0);
  // A tens digit is drawn if either bitmap has it, so a digit that appears only in the answer
  // still has slots to be built in.
  auto present = [&](int offset) { return bit2int(initial, offset) != 0 || bit2int(answer, offset) != 0; };
  return {present(0), present(16), present(32)};
}

StageLayout LayOutSquares(const Stage& stage) {
  StageLayout layout;
  const float a = stage.width == 1 ? 1.6f : 2.4f / static_cast<float>(stage.width);
  const float b = 2.4f / static_cast<float>(stage.height);
  // The tighter direction sets the scale: a grid 3 wide and 2 high gives 0.8 and 1.2, so 0.8 is
  // used.
  const float fr = std::min(a, b);
  layout.match_scale = fr;
  for (int r = 0; r <= stage.height; ++r) {
    // Height of the centre of this row's upright matches. Rows are 1.8 fr apart, a full match
    // length, and the grid is centred on y = 0.
    const float c = 1.8f * fr * static_cast<float>(stage.height - 1) / 2 - 1.8f * fr * static_cast<float>(r);
    for (int i = 0; i <= 2 * stage.width; ++i) {
      const float x = 0.9f * fr * static_cast<float>(i) - 0.9f * fr * static_cast<float>(stage.width);
      if (i % 2 == 0) {
        // The row after the last cell row holds just the level matches that close the bottom edge.
        // This is why a grid needs height + 1 row words.
        if (r == stage.height) continue;
        PlaceSlot(layout, stage, x, c, 0, r, 62 - i);
      } else {
        // Level matches lie on the top edge of their row, half a match above the uprights. At
        // width 31 the last index is 62, which lands on bit 0.
        PlaceSlot(layout, stage, x, c + 0.9f * fr, -90, r, 62 - i);
      }
    }
  }
  return layout;
}

StageLayout LayOutTriangles(const Stage& stage) {
  StageLayout layout;
  const int w = stage.width;
  const int h = stage.height;
  const float a = (w >= 1 && w <= 5) ? 3.2f / static_cast<float>(w + 2) : 1.6f / static_cast<float>(w - 1);
  const float b = (h >= 1 && h <= 4) ? 2.7f / static_cast<float>(h) : 2.4f / static_cast<float>(h - 1);
  const float fr = std::min(a, b);
  layout.match_scale = fr;
  const float row_height = 1.7f * fr;
  float c = row_height * static_cast<float>(h - 1) / 2;
  int first_row = 0;
  // With row 0 empty in both bitmaps, the layout starts at row 1 and moves up half a row so that
  // the remaining rows stay centred. Row 0 then has no slots.
  if (RowOrZero(stage.initial, 0) == 0 && RowOrZero(stage.answer, 0) == 0) {
    first_row = 1;
    c += row_height / 2;
  }
  const float d = 0.65f * fr;
  // A negative place_num changes the horizontal centring and nothing else; the same slots are
  // placed.
  const float cells = stage.place_num < 0 ? static_cast<float>(w) - 0.5f : static_cast<float>(w);
  const float x0 = (d + 3 * d * cells + 0.35f * fr) / 2;
  for (int l = first_row; l <= h; ++l) {
    const bool odd = l % 2 == 1;
    const int first = odd ? 1 : 0;
    // A cell takes three bits: two slanted matches and a level one. Odd rows skip index 0 and end
    // two indices later than even rows; at width 20 that last index is 63, which is bit 0.
    const int last = odd ? 3 * w + 3 : 3 * w + 1;
    for (int i = first; i <= last; ++i) {
      const int m = i % 3;
      if (l == h && m != 2) continue;
      // Odd rows sit half a cell to the left, since a cell is 3 d wide, so slanted matches meet
      // the row above.
      float x = d * static_cast<float>(i) - x0 - (odd ? 1.5f * d : 0.0f);
      float y = c - row_height * static_cast<float>(l);
      int rotation = -30;
      if (m == 1) {
        x += 0.35f * fr;
        rotation = 30;
      } else if (m == 2) {
        x += 0.2f * fr;
        y += 0.85f * fr;
        rotation = -90;
      }
      PlaceSlot(layout, stage, x, y, rotation, l, 63 - i);
    }
  }
  return layout;
}

StageLayout LayOutDigits(const Stage& stage) {
  StageLayout layout;
  const TensPresence tens = DigitTensPresence(stage);
  float ms = 0.6f;
  if (stage.operation == kOperationDelete) {
    const int operands_with_tens = (tens.first ? 1 : 0) + (tens.second ? 1 : 0);
    ms = operands_with_tens == 0 ? 0.6f : operands_with_tens == 1 ? 0.5f : 0.4f;
  } else {
    const std::uint64_t initial = RowOrZero(stage.initial, 0);
    const std::uint64_t answer = RowOrZero(stage.answer, 0);
    const int values[4] = {bit2int(initial, 0), bit2int(initial, 16), bit2int(answer, 0), bit2int(answer, 16)};
    const bool all = std::all_of(std::begin(values), std::end(values), [](int v) { return v != 0; });
    const bool any = std::any_of(std::begin(values), std::end(values), [](int v) { return v != 0; });
    // The scale is 0.4 only when both operands have a non-zero tens digit in both bitmaps, and 0.5
    // when at least one of the four values is non-zero.
    ms = all ? 0.4f : any ? 0.5f : 0.6f;
  }
  layout.match_scale = ms;
  float shift = 0;
  // With one two-digit operand the upper line would be off centre. For a first operand with tens,
  // the shift makes the line run from -4.65 ms to 4.65 ms.
  if (tens.first && !tens.second) shift = 1.25f * ms;
  if (tens.second && !tens.first) shift = -1.25f * ms;
  const float upper = 3.5f * ms - 0.25f;
  const float lower = -ms - 0.25f;
  if (tens.first) PlaceDigitStrokes(layout, stage, -5.9f * ms + shift, upper, 56);
  PlaceDigitStrokes(layout, stage, -3.4f * ms + shift, upper, 48);
  if (tens.second) PlaceDigitStrokes(layout, stage, 1.6f * ms + shift, upper, 40);
  PlaceDigitStrokes(layout, stage, (tens.second ? 4.1f : 1.6f) * ms + shift, upper, 32);
  if (tens.result) PlaceDigitStrokes(layout, stage, -0.9f * ms, lower, 24);
  PlaceDigitStrokes(layout, stage, (tens.result ? 1.6f : 0.35f) * ms, lower, 16);
  PlaceSymbol(layout, stage, shift, tens.result);
  return layout;
}

StageLayout LayOutSimpleDigits(const Stage& stage) {
  StageLayout layout;
  const std::uint64_t initial = RowOrZero(stage.initial, 0);
  const std::uint64_t answer = RowOrZero(stage.answer, 0);
  auto drawn = [&](int offset) { return ByteAt(initial, offset) != 0 || ByteAt(answer, offset) != 0; };
  int count = 1;
  // The second byte is tested first, and the top byte counts only when the second is in use. With
  // neither, the single digit at base 40 is still laid out.
  if (drawn(8)) count = drawn(0) ? 3 : 2;
  const float ms = count == 1 ? 1.2f : count == 2 ? 1.0f : 0.7f;
  layout.match_scale = ms;
  const float y = 0.9f * ms;
  if (count == 3) {
    PlaceDigitStrokes(layout, stage, -3.4f * ms, y, 56);
    PlaceDigitStrokes(layout, stage, -0.9f * ms, y, 48);
    PlaceDigitStrokes(layout, stage, 1.6f * ms, y, 40);
  } else if (count == 2) {
    PlaceDigitStrokes(layout, stage, -2.15f * ms, y, 48);
    PlaceDigitStrokes(layout, stage, 0.35f * ms, y, 40);
  } else {
    PlaceDigitStrokes(layout, stage, -0.9f * ms, y, 40);
  }
  return layout;
}

StageLayout LayOutStage(const Stage& stage) {
  switch (stage.form) {
    case kFormDigit: return LayOutDigits(stage);
    case kFormTriangle: return LayOutTriangles(stage);
    case kFormSquare: return LayOutSquares(stage);
    default: return LayOutSimpleDigits(stage);
  }
}

std::vector<std::uint64_t> SlotMasks(const Stage& stage) {
  // Starting from RequiredRows gives rows without slots a zero mask instead of leaving them out.
  std::vector<std::uint64_t> masks(static_cast<std::size_t>(RequiredRows(stage)), 0);
  for (const auto& entry : LayOutStage(stage).entries) {
    // Fixed strokes carry bit -1, and shifting by a negative count is undefined.
    if (entry.kind != SlotKind::Slot || entry.row < 0 || entry.bit < 0 || entry.bit > 63) continue;
    if (static_cast<std::size_t>(entry.row) >= masks.size()) masks.resize(entry.row + 1, 0);
    masks[entry.row] |= 1ull << entry.bit;
  }
  return masks;
}

}  // namespace board
