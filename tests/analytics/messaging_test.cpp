// The analytics client's start-up after its dependency check, and the push-message log lines.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "analytics/analytics_bootstrap.h"
#include "analytics/cloud_messaging.h"
#include "analytics/local_messaging_client.h"
#include "tests/support/engine_fixture.h"

namespace trigon {
namespace {

using messaging::DependencyStatus;
using messaging::LocalClient;
using messaging::Parameter;
using Form = LocalClient::Form;

// A client whose dependency check answers only when the test opens the gate, and which notes
// the thread that logs events.
class GatedClient final : public messaging::Client {
 public:
  // Blocks the calling thread until the test sets the gate's value. A promise gives out its future
  // only once, so each GatedClient serves a single check.
  DependencyStatus checkAndFixDependencies() override { return gate.get_future().get(); }
  std::shared_ptr<messaging::App> defaultApp() override { return inner.defaultApp(); }
  void setAnalyticsCollectionEnabled(bool on) override { inner.setAnalyticsCollectionEnabled(on); }
  // Only this overload notes the thread. The login event, first of the samples, comes through it,
  // and the test reads the id after waitForCheck has returned.
  void logEvent(const std::string& name) override {
    loggingThread = std::this_thread::get_id();
    inner.logEvent(name);
  }
  void logEvent(const std::string& n, const std::string& p, messaging::ParameterValue v) override {
    inner.logEvent(n, p, std::move(v));
  }
  void logEvent(const std::string& n, const std::vector<Parameter>& ps) override {
    inner.logEvent(n, ps);
  }
  int subscribeTokenReceived(messaging::TokenHandler h) override {
    return inner.subscribeTokenReceived(std::move(h));
  }
  int subscribeMessageReceived(messaging::MessageHandler h) override {
    return inner.subscribeMessageReceived(std::move(h));
  }
  void unsubscribe(int id) override { inner.unsubscribe(id); }

  // Set by the test to let the dependency check answer.
  std::promise<DependencyStatus> gate;
  // Does the real recording; the tests look here for events and the collection switch.
  LocalClient inner;
  std::thread::id loggingThread;
};

class Bootstrap : public testing::EngineFixture {
 protected:
  // Puts the client in place while the scene is being built, so the component already has it when
  // the first frame runs. The reference returned belongs to the loaded scene and must not be used
  // after another load.
  AnalyticsBootstrap& startWith(std::shared_ptr<messaging::Client> client) {
    AnalyticsBootstrap* made = nullptr;
    load([&](Scene& s) {
      made = &s.create("AnalyticsStart").addComponent<AnalyticsBootstrap>();
      made->client = std::move(client);
    });
    frames(1);
    return *made;
  }
};

// The check is handled on another thread, so waitForCheck has to return before the events are
// read.
TEST_F(Bootstrap, AvailableClientSwitchesCollectionOnThenLogsTheFiveSampleEventsInOrder) {
  auto client = std::make_shared<LocalClient>(DependencyStatus::Available);
  AnalyticsBootstrap& bootstrap = startWith(client);
  bootstrap.waitForCheck();

  const std::vector<Parameter> none;
  struct Expected {
    std::string name;
    std::vector<Parameter> parameters;
    // Tells which logEvent overload was called, which name and parameters alone would not show for
    // a single parameter.
    Form form;
  };
  // The long decimals are the floats 0.4f and 3.14f widened to double. The comparison is exact, so
  // a client given the double 0.4 would not match.
  const Expected expected[] = {
      {messaging::kEventLogin, none, Form::NoParameter},
      {"progress", {{"percent", 0.4000000059604645}}, Form::OneParameter},
      {messaging::kEventPostScore, {{messaging::kParameterScore, int32_t{42}}}, Form::OneParameter},
      {messaging::kEventJoinGroup,
       {{messaging::kParameterGroupId, std::string("spoon_welders")}},
       Form::OneParameter},
      {messaging::kEventLevelUp,
       {{messaging::kParameterLevel, int64_t{5}},
        {messaging::kParameterCharacter, std::string("mrspoon")},
        {"hit_accuracy", 3.140000104904175}},
       Form::List},
  };
  const auto events = client->events();
  // Has to stop the test on a mismatch, since the loop indexes `expected` by the number of events
  // recorded.
  ASSERT_EQ(events.size(), std::size(expected));
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].name, expected[i].name) << "event " << i + 1;
    EXPECT_EQ(events[i].parameters, expected[i].parameters) << "event " << i + 1;
    EXPECT_EQ(events[i].form, expected[i].form) << "event " << i + 1;
    // The flag was stored with each event, so this proves that collection was on before the first
    // one and not merely by the end.
    EXPECT_TRUE(events[i].collectionEnabled) << "event " << i + 1;
  }
  EXPECT_EQ(bootstrap.app, client->defaultApp());
  EXPECT_EQ(client->checksStarted(), 1);
  EXPECT_TRUE(logged.contains("progress percent=0.4000000059604645"));
  EXPECT_TRUE(logged.contains("hit_accuracy=3.140000104904175"));

  // More frames must not send the samples again.
  frames(10);
  EXPECT_EQ(client->events().size(), std::size(expected));
}

TEST_F(Bootstrap, UnavailableClientWritesOneErrorWithTheStatusAndNothingElse) {
  for (DependencyStatus status :
       {DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableUpdateRequired}) {
    // Both statuses share one log, so it is emptied to let errorCount speak for the current pass
    // alone.
    logged.clear();
    auto client = std::make_shared<LocalClient>(status);
    AnalyticsBootstrap& bootstrap = startWith(client);
    bootstrap.waitForCheck();

    EXPECT_EQ(logged.errorCount(), 1);
    EXPECT_TRUE(logged.contains(messaging::statusName(status))) << logged.text();
    EXPECT_TRUE(client->events().empty());
    EXPECT_FALSE(client->collectionEnabled());
    // The app is not handed over when the check fails.
    EXPECT_EQ(bootstrap.app, nullptr);
  }
}

// The gate opens only after the 30 frames, so a main thread that waited for the check would hang
// here instead of reaching the expectations.
TEST_F(Bootstrap, TheGameRunsOnWhileTheCheckIsPendingAndTheResultIsHandledOffTheMainThread) {
  auto client = std::make_shared<GatedClient>();
  AnalyticsBootstrap& bootstrap = startWith(client);
  frames(30);
  EXPECT_TRUE(client->inner.events().empty());
  EXPECT_FALSE(client->inner.collectionEnabled());

  client->gate.set_value(DependencyStatus::Available);
  bootstrap.waitForCheck();
  EXPECT_EQ(client->inner.events().size(), 5u);
  // The dependency result was handled on a thread other than the one running the frames.
  EXPECT_NE(client->loggingThread, std::this_thread::get_id());
}

class PushMessages : public testing::EngineFixture {
 protected:
  // `client` is a member with an initialiser, so it exists before SetUp runs and the scene's
  // component can share it. The frame lets the component start before a test raises anything.
  void SetUp() override {
    load(
        [this](Scene& s) { s.create("Messaging").addComponent<CloudMessaging>().client = client; });
    frames(1);
  }
  // Counts places where the text occurs, moving on one character after each hit. That equals the
  // number of lines as long as the text stands once in a line.
  int linesWith(const std::string& text) const {
    int n = 0;
    for (size_t at = logged.text().find(text); at != std::string::npos;
         at = logged.text().find(text, at + 1))
      ++n;
    return n;
  }
  std::shared_ptr<LocalClient> client = std::make_shared<LocalClient>();
};

// Both tokens are 152 characters long: `second` is a 12-character prefix and 140 letters. The log
// may show the first six characters and the length.
TEST_F(PushMessages, EachTokenRefreshWritesANewLineWithoutTheTokenInTheClear) {
  const std::string first(152, 'a');
  const std::string second = "tokenSecond:" + std::string(140, 'b');
  client->raiseTokenReceived(first);
  // Clients raise notifications on their own threads.
  std::thread([&] { client->raiseTokenReceived(second); }).join();

  EXPECT_EQ(linesWith("Received Registration Token: "), 2);
  EXPECT_TRUE(logged.contains("Received Registration Token: aaaaaa\u2026 (152 characters)"));
  EXPECT_TRUE(logged.contains("Received Registration Token: tokenS\u2026 (152 characters)"));
  EXPECT_FALSE(logged.contains(first));
  // Looks for 20 characters rather than the whole token, so a log line that merely showed a longer
  // piece would fail too.
  EXPECT_FALSE(logged.contains(second.substr(0, 20)));
}

TEST_F(PushMessages, AReceivedMessageLogsItsSender) {
  client->raiseMessageReceived({"1234567890", {{"body", "hello"}}});
  // The newline in the text pins the sender to the end of the line, so the message body cannot
  // follow it there.
  EXPECT_EQ(linesWith("Received a new message from: 1234567890\n"), 1);
}

// The client outlives the scene it was given to. If the old component stayed subscribed after the
// reload, the message would be written twice.
TEST_F(PushMessages, AReloadedSceneStillWritesOneLinePerNotification) {
  engine.loadSceneNow(1);
  frames(1);
  client->raiseMessageReceived({"sender-a", {}});
  EXPECT_EQ(linesWith("Received a new message from: sender-a"), 1);
}

// The part shown is a quarter of the length, rounded down, and at most six characters: 3 gives 0,
// 12 gives 3, and 30 would give 7 but is held to 6.
TEST(RegistrationToken, ShortTokensShowAtMostAQuarterOfThemselves) {
  struct Case {
    std::string token;
    std::string shown;
  };
  for (const Case& c : {Case{"", "\u2026 (0 characters)"}, Case{"abc", "\u2026 (3 characters)"},
                        Case{"abcdefghijkl", "abc\u2026 (12 characters)"},
                        Case{std::string(30, 'z'), "zzzzzz\u2026 (30 characters)"}}) {
    EXPECT_EQ(CloudMessaging::redactToken(c.token), c.shown);
  }
}

// Asking again with the same engine's keepsakes must return the same client, while an engine
// living beside it gets its own.
TEST(DefaultClient, BelongsToItsEngine) {
  Engine a{Services{}};
  Engine b{Services{}};
  const auto first = messaging::defaultClient(a.keepsakes());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(messaging::defaultClient(a.keepsakes()), first)
      << "one engine's components share its client";
  EXPECT_NE(messaging::defaultClient(b.keepsakes()), first) << "two engines share one client";
}

}  // namespace
}  // namespace trigon
