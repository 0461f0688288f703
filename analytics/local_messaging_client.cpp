// The local messaging client: a fixed dependency status, events into the developer log.
#include "analytics/local_messaging_client.h"

#include "platform/log/log.h"

namespace trigon::messaging {

namespace {

// Joins the parameters in the order given, so a login event reads "analytics event: login" and a
// progress event "analytics event: progress percent=0.4000000059604645".
std::string describe(const std::string& name, const std::vector<Parameter>& parameters) {
  std::string line = "analytics event: " + name;
  for (const Parameter& p : parameters) line += " " + p.name + "=" + formatValue(p.value);
  return line;
}

}  // namespace

DependencyStatus LocalClient::checkAndFixDependencies() {
  // Nothing to repair here: the answer is ready at once.
  std::lock_guard lock(mutex_);
  ++checks_;
  return status_;
}

std::shared_ptr<App> LocalClient::defaultApp() {
  std::lock_guard lock(mutex_);
  // Made on the first call and shared afterwards; the lock keeps two threads from each making one.
  if (!app_) app_ = std::make_shared<App>(App{"[DEFAULT]"});
  return app_;
}

void LocalClient::setAnalyticsCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  collection_ = enabled;
  log::info(enabled ? "analytics: collection on" : "analytics: collection off");
}

void LocalClient::logEvent(const std::string& name) {
  // The form records which overload was called, so an empty list can still be told from a call
  // without parameters.
  record({name, {}, Form::NoParameter});
}

void LocalClient::logEvent(const std::string& name, const std::string& parameter,
                           ParameterValue value) {
  record({name, {{parameter, std::move(value)}}, Form::OneParameter});
}

void LocalClient::logEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  record({name, parameters, Form::List});
}

// Events logged while collection is off are still kept and written to the log; they only carry the
// flag as it stood under this lock.
void LocalClient::record(LoggedEvent event) {
  std::lock_guard lock(mutex_);
  event.collectionEnabled = collection_;
  // The text must be built before the move below, which empties the event.
  log::info(describe(event.name, event.parameters));
  events_.push_back(std::move(event));
}

int LocalClient::subscribeTokenReceived(TokenHandler handler) {
  std::lock_guard lock(mutex_);
  // Both handler lists draw on one counter: a token handler given 1 and a message handler given 2
  // can never be confused by unsubscribe.
  tokenHandlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

int LocalClient::subscribeMessageReceived(MessageHandler handler) {
  std::lock_guard lock(mutex_);
  messageHandlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

// An unknown id removes nothing. A raise that has already copied its list may still call the
// handler after this returns.
void LocalClient::unsubscribe(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(tokenHandlers_, [id](const auto& h) { return h.first == id; });
  std::erase_if(messageHandlers_, [id](const auto& h) { return h.first == id; });
}

// Handlers are called outside the lock, from a copy, so that one may subscribe or log freely.
void LocalClient::raiseTokenReceived(const std::string& token) {
  std::vector<std::pair<int, TokenHandler>> handlers;
  {
    std::lock_guard lock(mutex_);
    handlers = tokenHandlers_;
  }
  for (auto& [id, handler] : handlers) handler(*this, token);
}

void LocalClient::raiseMessageReceived(const Message& message) {
  std::vector<std::pair<int, MessageHandler>> handlers;
  {
    std::lock_guard lock(mutex_);
    handlers = messageHandlers_;
  }
  for (auto& [id, handler] : handlers) handler(*this, message);
}

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<LocalClient::LoggedEvent> LocalClient::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

bool LocalClient::collectionEnabled() const {
  std::lock_guard lock(mutex_);
  return collection_;
}

int LocalClient::checksStarted() const {
  std::lock_guard lock(mutex_);
  return checks_;
}

}  // namespace trigon::messaging
