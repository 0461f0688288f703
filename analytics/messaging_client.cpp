// Status names, parameter texts and the process-wide default messaging client.
#include "analytics/messaging_client.h"

#include <charconv>
#include <mutex>

#include "analytics/local_messaging_client.h"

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
          char buffer[32];
          const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
          return std::string(buffer, result.ptr);
        }
      },
      value);
}

namespace {
std::mutex gDefaultMutex;
std::shared_ptr<Client> gDefault;
}  // namespace

std::shared_ptr<Client> defaultClient() {
  std::lock_guard lock(gDefaultMutex);
  if (!gDefault) gDefault = std::make_shared<LocalClient>();
  return gDefault;
}

void setDefaultClient(std::shared_ptr<Client> client) {
  std::lock_guard lock(gDefaultMutex);
  gDefault = std::move(client);
}

}  // namespace trigon::messaging
