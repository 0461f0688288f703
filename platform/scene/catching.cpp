// The catches that other files ask for (catching.h).
#include "platform/scene/catching.h"

#include <exception>

namespace trigon::detail {

// Runs callables through a plain function pointer and a void*, so the try blocks are compiled
// here, not in the callers.
std::optional<std::string> failureOf(ErasedCall call, void* fn) {
  try {
    call(fn);
  } catch (const std::exception& e) {
    return std::string(e.what());
  } catch (...) {
    return std::string("unknown error");
  }
  return std::nullopt;
}

void undoOnFailure(ErasedCall call, void* fn, ErasedCall undoCall, void* undo) {
  try {
    call(fn);
  } catch (...) {
    // An error thrown by the undo itself would replace the first one.
    undoCall(undo);
    throw;
  }
}

}  // namespace trigon::detail
