// Status names, parameter texts and each engine's default messaging client.
#include "analytics/messaging_client.h"

#include "analytics/local_messaging_client.h"
#include "platform/facilities/keepsakes.h"
#include "platform/math/shortest_number.h"

namespace trigon::messaging {

const char* statusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

std::string formatValue(const ParameterValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          return shortestText(v);
        }
      },
      value);
}

namespace {
// Kept by the engine, so that each engine has its own.
struct DefaultClient {
  std::shared_ptr<Client> client = std::make_shared<LocalClient>();
};
}  // namespace

std::shared_ptr<Client> defaultClient(Keepsakes& kept) {
  // Only the main loop asks, so the engine's keepsakes need no lock.
  return kept.keep<DefaultClient>().client;
}

}  // namespace trigon::messaging
