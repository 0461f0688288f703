// A fixed-size set of board cell indices, small enough for the solver to copy freely.
#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>

namespace trigon::puzzle {

class CellMask {
 public:
  static constexpr int kCapacity = 128;

  void set(int index) { words_[index >> 6] |= std::uint64_t{1} << (index & 63); }
  bool test(int index) const { return (words_[index >> 6] >> (index & 63)) & 1U; }
  bool intersects(const CellMask& other) const {
    return (words_[0] & other.words_[0]) != 0 || (words_[1] & other.words_[1]) != 0;
  }
  CellMask& operator|=(const CellMask& other) {
    words_[0] |= other.words_[0];
    words_[1] |= other.words_[1];
    return *this;
  }
  CellMask& operator^=(const CellMask& other) {
    words_[0] ^= other.words_[0];
    words_[1] ^= other.words_[1];
    return *this;
  }
  int count() const { return std::popcount(words_[0]) + std::popcount(words_[1]); }

  // Lowest index not in the set, or kCapacity when every index is set.
  int firstClear() const {
    if (~words_[0] != 0) return std::countr_zero(~words_[0]);
    if (~words_[1] != 0) return 64 + std::countr_zero(~words_[1]);
    return kCapacity;
  }

  bool operator==(const CellMask&) const = default;
  std::strong_ordering operator<=>(const CellMask& o) const {
    if (const auto c = words_[0] <=> o.words_[0]; c != 0) return c;
    return words_[1] <=> o.words_[1];
  }

 private:
  std::array<std::uint64_t, 2> words_{};
};

}  // namespace trigon::puzzle
