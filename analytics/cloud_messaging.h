// Writes the push-messaging client's registration tokens and received messages to the log.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analytics/messaging_client.h"
#include "platform/facilities/engine_facilities.h"
#include "platform/facilities/uses.h"

namespace trigon {

class CloudMessaging : public ComponentOf<CloudMessaging> {
 public:
  TRIGON_COMPONENT(CloudMessaging)
  using Facilities = Uses<Keepsakes>;

  CloudMessaging() = default;
  CloudMessaging(const CloudMessaging& other) : ComponentOf(other), client(other.client) {}

  // The engine's default client when the scene sets none.
  std::shared_ptr<messaging::Client> client;

  void start() override;
  // A reloaded scene subscribes anew, so the old subscriptions go with their component: one
  // line per notification, however often the scene was loaded.
  void onDestroy() override;

  // Called on the client's thread; they only write to the log.
  static void OnTokenReceived(messaging::Client& sender, const std::string& token);
  static void OnMessageReceived(messaging::Client& sender, const messaging::Message& e);

  // A registration token lets anyone push to this device: the log shows only enough of it to
  // tell two tokens apart ("dGhpcy… (152 characters)").
  static std::string redactToken(const std::string& token);

 private:
  std::vector<int> subscriptions_;
};

}  // namespace trigon
