#pragma once
// A fixed list indexed from 1, as the program's tables are: list(1) is the first entry.
#include <array>
#include <cstddef>

template <typename T, std::size_t N>
struct OneBased {
  std::array<T, N> items{};
  T& operator()(int i) { return items.at(static_cast<std::size_t>(i - 1)); }
  const T& operator()(int i) const { return items.at(static_cast<std::size_t>(i - 1)); }
  static constexpr int size() { return static_cast<int>(N); }
};
