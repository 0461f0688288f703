// Push-messaging subscriptions and their log lines.
#include "analytics/cloud_messaging.h"

#include <algorithm>

#include "platform/log/log.h"

namespace trigon {

void CloudMessaging::start() {
  if (!client) client = messaging::defaultClient(use<Keepsakes>());
  subscriptions_.push_back(client->subscribeTokenReceived(&CloudMessaging::OnTokenReceived));
  subscriptions_.push_back(client->subscribeMessageReceived(&CloudMessaging::OnMessageReceived));
}

void CloudMessaging::onDestroy() {
  if (client)
    for (int id : subscriptions_) client->unsubscribe(id);
  subscriptions_.clear();
}

void CloudMessaging::OnTokenReceived(messaging::Client&, const std::string& token) {
  log::info("Received Registration Token: " + redactToken(token));
}

void CloudMessaging::OnMessageReceived(messaging::Client&, const messaging::Message& e) {
  log::info("Received a new message from: " + e.from);
}

std::string CloudMessaging::redactToken(const std::string& token) {
  // Short tokens show a quarter at most, so that the shown part never gives most of one away.
  const size_t shown = std::min<size_t>(6, token.size() / 4);
  return token.substr(0, shown) + "\u2026 (" + std::to_string(token.size()) + " characters)";
}

}  // namespace trigon
