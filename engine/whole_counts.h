// Counts from quotients: truncation into 32 bits, whole turns and layers, and their product.
#pragma once

#include <cstdint>
#include <optional>

namespace vitkor {

// Truncation toward zero into a 32-bit signed integer; empty when out of range or not a number.
std::optional<std::int32_t> TruncateToInt32(double value);

// A quotient meant to be whole (turns per layer b/w, layers c/w) as a count: 0.000001 is added
// before truncating, so that one falling a hair short in double arithmetic (0.7 / 0.1) still
// counts as the whole number. Empty beyond the 32-bit range.
std::optional<std::int32_t> WholeCount(double quotient);

// Turns per layer times layers; empty when either is missing or the product leaves 32 bits.
std::optional<std::int32_t> TurnCount(std::optional<std::int32_t> perLayer,
                                      std::optional<std::int32_t> layers);

}  // namespace vitkor
