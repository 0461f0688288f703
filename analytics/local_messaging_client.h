// The stand-in for the analytics and push-messaging SDK on hosts without one: the check
// reports a fixed status, events go to the developer log, and nothing leaves the machine.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "analytics/messaging_client.h"
#include "platform/services/mutex.h"

namespace trigon::messaging {

class LocalClient final : public Client {
 public:
  enum class Form { NoParameter, OneParameter, List };
  struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
    Form form = Form::NoParameter;
    // Whether collection was switched on when the event was logged.
    bool collectionEnabled = false;
  };

  explicit LocalClient(DependencyStatus status = DependencyStatus::Available) : status_(status) {}

  DependencyStatus checkAndFixDependencies() override;
  std::shared_ptr<App> defaultApp() override;
  void setAnalyticsCollectionEnabled(bool enabled) override;

  void logEvent(const std::string& name) override;
  void logEvent(const std::string& name, const std::string& parameter,
                ParameterValue value) override;
  void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

  int subscribeTokenReceived(TokenHandler handler) override;
  int subscribeMessageReceived(MessageHandler handler) override;
  void unsubscribe(int id) override;

  // What a real client would raise when the service hands out a token or delivers a message.
  void raiseTokenReceived(const std::string& token);
  void raiseMessageReceived(const Message& message);

  std::vector<LoggedEvent> events() const;
  bool collectionEnabled() const;
  int checksStarted() const;

 private:
  void record(LoggedEvent event);

  mutable Mutex mutex_;
  const DependencyStatus status_;
  std::shared_ptr<App> app_;
  bool collection_ = false;
  int checks_ = 0;
  int nextId_ = 1;
  std::vector<LoggedEvent> events_;
  std::vector<std::pair<int, TokenHandler>> tokenHandlers_;
  std::vector<std::pair<int, MessageHandler>> messageHandlers_;
};

}  // namespace trigon::messaging
