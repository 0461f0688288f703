// One address per type, told apart without RTTI (the browser build has none): what the engine's
// keepsakes and the component lookup compare.
#pragma once

namespace trigon {

using TypeKey = const void*;

namespace detail {
template <class T>
inline constexpr char kTypeKeyOf = 0;
}  // namespace detail

template <class T>
constexpr TypeKey typeKey() {
  return &detail::kTypeKeyOf<T>;
}

}  // namespace trigon
