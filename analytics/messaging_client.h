// The analytics and push-messaging client as the game sees it: a dependency check, the default
// app, the collection switch, event logging, and token and message notifications.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace trigon {
class Keepsakes;
}  // namespace trigon

namespace trigon::messaging {

// Available is the first value (0); every other value names why the client cannot run.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* statusName(DependencyStatus status);

// The client's predefined event and parameter names.
inline constexpr const char* kEventLogin = "login";
inline constexpr const char* kEventPostScore = "post_score";
inline constexpr const char* kEventJoinGroup = "join_group";
inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kParameterScore = "score";
inline constexpr const char* kParameterGroupId = "group_id";
inline constexpr const char* kParameterLevel = "level";
inline constexpr const char* kParameterCharacter = "character";

using ParameterValue = std::variant<double, int32_t, int64_t, std::string>;

struct Parameter {
  std::string name;
  ParameterValue value;
  bool operator==(const Parameter&) const = default;
};
// "0.4000000059604645", "42", "spoon_welders": doubles in their shortest exact form.
std::string formatValue(const ParameterValue& value);

// The client's default application object; holding it keeps the client's app alive.
struct App {
  std::string name;
};

struct Message {
  std::string from;
  std::map<std::string, std::string> data;
};

class Client;
using TokenHandler = std::function<void(Client& sender, const std::string& token)>;
using MessageHandler = std::function<void(Client& sender, const Message& message)>;

// Implementations are safe to call from any thread: the dependency check's continuation runs
// on a worker thread while the game's main loop goes on.
class Client {
 public:
  virtual ~Client() = default;

  // Checks (and where it can, repairs) the system libraries the client needs and returns the
  // outcome. It may take long: the bootstrap calls it from a task, away from the frame.
  virtual DependencyStatus checkAndFixDependencies() = 0;
  virtual std::shared_ptr<App> defaultApp() = 0;
  virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;

  virtual void logEvent(const std::string& name) = 0;
  virtual void logEvent(const std::string& name, const std::string& parameter,
                        ParameterValue value) = 0;
  virtual void logEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;

  // Handlers run on whatever thread the client raises its notifications on. The returned id
  // removes the handler again.
  virtual int subscribeTokenReceived(TokenHandler handler) = 0;
  virtual int subscribeMessageReceived(MessageHandler handler) = 0;
  virtual void unsubscribe(int id) = 0;
};

// The client that the engine's components use unless the scene gives them another one.
std::shared_ptr<Client> defaultClient(Keepsakes& kept);

}  // namespace trigon::messaging
