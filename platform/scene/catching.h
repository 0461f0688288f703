// Catching, for a file that only needs to know whether a call failed. The browser build keeps
// unwinding clean-ups only in the files that catch (cmake/Browser.cmake); a file that asks here
// instead of catching itself is built without them.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace trigon {
namespace detail {
using ErasedCall = void (*)(void*);
template <class F>
void callErased(void* fn) {
  (*static_cast<std::remove_reference_t<F>*>(fn))();
}
template <class F>
void* erase(F& fn) {
  return const_cast<void*>(static_cast<const void*>(std::addressof(fn)));
}
std::optional<std::string> failureOf(ErasedCall call, void* fn);
void undoOnFailure(ErasedCall call, void* fn, ErasedCall undoCall, void* undo);
}  // namespace detail

// Runs `fn`: nothing when it ran through; when it failed, its error's text (a std::exception's
// what(), "unknown error" for anything else).
template <class F>
std::optional<std::string> failureOf(F&& fn) {
  return detail::failureOf(&detail::callErased<F>, detail::erase(fn));
}

// Runs `fn`; when it fails, runs `undo` and lets the error go on.
template <class F, class U>
void undoOnFailure(F&& fn, U&& undo) {
  detail::undoOnFailure(&detail::callErased<F>, detail::erase(fn), &detail::callErased<U>,
                        detail::erase(undo));
}

}  // namespace trigon
