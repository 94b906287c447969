#pragma once

#include <cstdint>
#include <span>

#include "board/core/goal.h"
#include "board/core/stage.h"

namespace board::testing {

// The square search exactly as the design walks it: every template, top row and left column,
// one candidate at a time. The oracle the faster count must agree with.
ShapeCount LiteralSquareScan(const Stage& stage, std::span<const std::uint64_t> curBits);

// The triangle search exactly as the design walks it, rows tested in order with an early stop.
ShapeCount LiteralTriangleScan(const Stage& stage, std::span<const std::uint64_t> curBits);

}  // namespace board::testing
