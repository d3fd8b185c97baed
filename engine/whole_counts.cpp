// Counts from quotients, with no out-of-range conversion and no signed overflow.
#include "whole_counts.h"

#include <limits>

namespace vitkor {

std::optional<std::int32_t> TruncateToInt32(double value) {
  // The open interval (INT32_MIN − 1, INT32_MAX + 1) truncates into range; NaN fails both tests.
  constexpr double kAbove = 2147483648.0;
  if (!(value > -kAbove - 1 && value < kAbove)) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> WholeCount(double quotient) {
  return TruncateToInt32(quotient + 0.000001);
}

std::optional<std::int32_t> TurnCount(std::optional<std::int32_t> perLayer,
                                      std::optional<std::int32_t> layers) {
  if (!perLayer || !layers) {
    return std::nullopt;
  }
  const std::int64_t turns = static_cast<std::int64_t>(*perLayer) * *layers;
  if (turns > std::numeric_limits<std::int32_t>::max() ||
      turns < std::numeric_limits<std::int32_t>::min()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(turns);
}

}  // namespace vitkor
