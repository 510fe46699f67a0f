// Sums of record fields taken in 64 bits and held to what a 32-bit field can show: the
// fields come from files, where any value can stand.
#pragma once

#include <cstdint>

constexpr int32_t Saturated32(int64_t value) {
  return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}
