// One address per type, told apart without RTTI (the browser build has none): what the engine's
// keepsakes and the component lookup compare.
#pragma once

namespace trigon {

using TypeKey = const void*;

namespace detail {
// Not const: no optimiser may fold two of them into one address.
template <class T>
inline char typeKeyOf = 0;
}  // namespace detail

template <class T>
constexpr TypeKey typeKey() {
  return &detail::typeKeyOf<T>;
}

}  // namespace trigon
