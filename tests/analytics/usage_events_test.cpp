// Usage events: the first play once per installation, the play time every minute, hint use.
#include <gtest/gtest.h>

#include <ctime>

#include "analytics/analytics_manager.h"
#include "analytics/attribution_client.h"
#include "platform/native/culture_clock.h"
#include "tests/support/engine_fixture.h"

namespace trigon {
namespace {

// Checks the usage events by running the logger in a scene and reading back what its client
// recorded. The fixture puts client and logger on one object, links them and replaces the clocks,
// so dates and durations come out the same on every run. Tests then advance frames or seconds,
// call the logger's static methods and compare whole events, keys and values included. Play time
// is sent without being asked for, so tests of other events filter it out or look only past a mark
// in the list.
std::chrono::system_clock::time_point june15At1405() {
  std::tm parts{};
  parts.tm_year = 2023 - 1900;
  parts.tm_mon = 5;
  parts.tm_mday = 15;
  parts.tm_hour = 14;
  parts.tm_min = 5;
  parts.tm_sec = 9;
  // timegm reads the parts as UTC, the zone given to the culture clock; a local-time conversion
  // would shift the expected 14:05 with the machine's zone.
  return std::chrono::system_clock::from_time_t(timegm(&parts));
}

// A German-set device whose app was started 12.7 s before the scene's first frame.
class UsageEvents : public testing::EngineFixture {
 protected:
  // The fraction matters: 12.7 s must be sent as "12", where rounding would give "13".
  static constexpr double kLaunchedBefore = 12.7;

  void SetUp() override {
    engine.setRealtimeClock([this] { return kLaunchedBefore + engine.time(); });
    load([this](Scene& s) {
      SceneObject& o = s.create("Analytics");
      client = &o.addComponent<AttributionClient>();
      AnalyticsManager& m = o.addComponent<AnalyticsManager>();
      m.AttributionClient = *client;
      engine.services().culture = &culture;
      engine.services().wallClock = [] { return june15At1405(); };
    });
  }

  std::vector<AttributionEvent> eventsNamed(const std::string& name) const {
    std::vector<AttributionEvent> found;
    for (const AttributionEvent& e : client->events())
      if (e.name == name) found.push_back(e);
    return found;
  }
  std::vector<AttributionEvent> eventsOtherThanPlayTime() const {
    std::vector<AttributionEvent> found;
    for (const AttributionEvent& e : client->events())
      if (e.name != "UsageDuration") found.push_back(e);
    return found;
  }

  culture::CultureClock culture{"de_DE", [] { return june15At1405(); }, "UTC"};
  Ref<AttributionClient> client;
};

TEST_F(UsageEvents, FirstPlayIsReportedOncePerInstallation) {
  frames(1);
  ASSERT_EQ(prefs.getInt("LogInstall"), 0);
  AnalyticsManager::InstallLog();
  AnalyticsManager::InstallLog();

  // One event although InstallLog ran twice, with the day first and the 9 seconds padded to 09.
  const std::vector<AttributionEvent> expected = {
      {"First_time_Gameplay", {{"Date:", "15.06.2023 14:05:09"}}}};
  EXPECT_EQ(eventsOtherThanPlayTime(), expected);
  EXPECT_EQ(prefs.getInt("LogInstall"), 1);
}

TEST_F(UsageEvents, AnInstallationThatAlreadyReportedSendsNothingAfterARestart) {
  prefs.setInt("LogInstall", 1);
  frames(1);
  AnalyticsManager::InstallLog();
  EXPECT_TRUE(eventsOtherThanPlayTime().empty());
}

TEST_F(UsageEvents, PlayTimeIsSentAtStartThenEveryMinuteUnderTheStartTimeKey) {
  frames(1);
  EXPECT_EQ(AnalyticsManager::Instance->StartTime, "14:05");
  // 185 s covers the sends at 60, 120 and 180 s; with the 12.7 s lead they fall at 72.7, 132.7 and
  // 192.7, cut to whole seconds.
  step(3 * 60 + 5);

  const std::vector<AttributionEvent> expected = {
      {"UsageDuration", {{"14:05", "12"}}},
      {"UsageDuration", {{"14:05", "72"}}},
      {"UsageDuration", {{"14:05", "132"}}},
      {"UsageDuration", {{"14:05", "192"}}},
  };
  EXPECT_EQ(eventsNamed("UsageDuration"), expected);
}

TEST_F(UsageEvents, PlayTimeStopsWithTheLoggersObject) {
  frames(1);
  step(61);
  ASSERT_EQ(eventsNamed("UsageDuration").size(), 2u);
  AnalyticsManager::Instance->object().setActive(false);
  // Long enough for two more sends if the timer were still running.
  step(125);
  EXPECT_EQ(eventsNamed("UsageDuration").size(), 2u);
}

TEST_F(UsageEvents, HintUseIsReportedOnlyForLevelsCompletedWithAHint) {
  frames(1);
  struct Case {
    int level;
    bool usedHint;
    std::vector<AttributionEvent> expected;
  };
  const Case cases[] = {
      {7, true, {{"HintUsage_OnLevel_7", {{"Level_7", "True"}}}}},
      {7, false, {}},
      {112, true, {{"HintUsage_OnLevel_112", {{"Level_112", "True"}}}}},
  };
  for (const Case& c : cases) {
    // The first frame has already sent a play time, so only events past this mark belong to the
    // case.
    const size_t before = client->events().size();
    AnalyticsManager::LogHintUsage(c.level, c.usedHint);
    const std::vector<AttributionEvent> sent(client->events().begin() + long(before),
                                             client->events().end());
    EXPECT_EQ(sent, c.expected) << "level " << c.level << " hint " << c.usedHint;
  }
}

TEST_F(UsageEvents, WithoutAClientTheCallFailsAtTheEngineBoundaryAndTheGameGoesOn) {
  // Cleared before the first frame, so the play time sent at the start is what meets the empty
  // reference; the next send is a minute off, hence a single error.
  AnalyticsManager::Instance->AttributionClient.reset();
  frames(2);
  EXPECT_EQ(logged.errorCount(), 1);
  EXPECT_TRUE(logged.contains("Analytics"));
}

}  // namespace
}  // namespace trigon
