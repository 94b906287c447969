// The colours that carry meaning: the progress marks on the puzzle screen, the refusal of a
// press, and the states of the stage grid. They come from the Okabe–Ito set, whose colours
// stay apart for players with red-green colour blindness; and every state is told by a shape
// as well (a filled or a hollow mark, a badge, a padlock), so colour is never the only cue.
// Colours without a meaning of their own stay with their screens.
#pragma once

#include <array>

#include "engine/math.h"

namespace presentation::palette {

using engine::Color;

// The Okabe–Ito colours in use.
inline constexpr Color kOkabeOrange{0.902f, 0.624f, 0.0f, 1};      // #E69F00
inline constexpr Color kOkabeSkyBlue{0.337f, 0.706f, 0.914f, 1};   // #56B4E9
inline constexpr Color kOkabeYellow{0.941f, 0.894f, 0.259f, 1};    // #F0E442
inline constexpr Color kOkabeBlue{0.0f, 0.447f, 0.698f, 1};        // #0072B2
inline constexpr Color kOkabeVermillion{0.835f, 0.369f, 0.0f, 1};  // #D55E00

// Something that is not there yet or not open: an unlit mark, a locked stage.
inline constexpr Color kOff{0.36f, 0.42f, 0.45f, 1};

// What the marks and stage states are drawn on: the header bar and the table.
inline constexpr Color kHeaderSurface{0.08f, 0.14f, 0.16f, 1};
inline constexpr Color kTableSurface{0.13f, 0.22f, 0.25f, 1};

// Progress marks: a lit mark is filled (star, bar) or a tick; an unlit one is a hollow star,
// a ring and a dotted line.
inline constexpr Color kMarkLit = kOkabeYellow;
inline constexpr Color kMarkTick = kOkabeSkyBlue;
inline constexpr Color kMarkUnlit = kOff;

// A refused press: the header line turns into a plate with a "!" badge.
inline constexpr Color kRefusal = kOkabeVermillion;

// Colours both screens share: the cream of buttons and tiles, the ink on them, the gold of a
// reward, the green of a success, the orange of a badge, and plain white.
inline constexpr Color kCream{0.95f, 0.93f, 0.86f, 1};
inline constexpr Color kInk{0.16f, 0.20f, 0.22f, 1};
inline constexpr Color kGold{1.00f, 0.80f, 0.25f, 1};
inline constexpr Color kGreen{0.36f, 0.82f, 0.45f, 1};
inline constexpr Color kBadgeOrange{0.93f, 0.55f, 0.20f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

// Stage grid: cleared is a tile with a star badge, open a plain tile, locked a round token
// with a padlock; a hint stage carries a hand badge and a "+1 hint" tag.
inline constexpr Color kStageCleared = kOkabeOrange;
inline constexpr Color kStageOpen = kCream;
inline constexpr Color kStageLocked = kOff;
inline constexpr Color kStageLockedInk{0.80f, 0.84f, 0.86f, 1};  // the number and padlock on it
inline constexpr Color kHintStage = kOkabeBlue;

// A colour and what it stands for.
struct Role {
  const char* name;
  Color color;
};

// Colours seen side by side on the puzzle screen's header and title line, and what they are
// drawn on: each must stay apart from every other and from each surface.
inline constexpr std::array kPuzzleScreenRoles{
    Role{"mark lit", kMarkLit}, Role{"mark tick", kMarkTick}, Role{"mark unlit", kMarkUnlit},
    Role{"refusal", kRefusal}};
inline constexpr std::array kPuzzleScreenSurfaces{Role{"header", kHeaderSurface}, Role{"table", kTableSurface}};
// The same for the stage grid.
inline constexpr std::array kStageGridRoles{Role{"cleared", kStageCleared}, Role{"open", kStageOpen},
                                            Role{"locked", kStageLocked}, Role{"hint stage", kHintStage}};
inline constexpr std::array kStageGridSurfaces{Role{"table", kTableSurface}};

}  // namespace presentation::palette
