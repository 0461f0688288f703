// Deferred actions on the main loop.
#include "interaction/deferred_actions.h"

namespace trigon {

void Utils::Invoke(float delay, std::function<void()> method) {
  Instance->startRoutine(PerformInvoke(delay, std::move(method)));
}

Routine Utils::PerformInvoke(float delay, std::function<void()> method) {
  co_await waitSeconds(delay);
  if (method) method();
}

}  // namespace trigon
