// What the fuzz targets share: the check that stops a run, and the panel texts of an input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace vitkor::fuzzing {

// Stops the run, so that libFuzzer keeps the input that broke a property.
inline void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// The texts after an input's first byte, separated by 0x1F, padded with empty ones to `count`.
inline std::vector<std::string> TextsAfterFirstByte(const std::uint8_t* data, std::size_t size,
                                                    std::size_t count) {
  std::vector<std::string> texts(1);
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == 0x1F) {
      texts.emplace_back();
    } else {
      texts.back().push_back(static_cast<char>(data[i]));
    }
  }
  texts.resize(count);
  return texts;
}

}  // namespace vitkor::fuzzing
