// Runs the whole game headless from its boot scene and drives its screens as a player does:
// taps where a control is drawn, waits for screens, follows scene reloads.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "game/game_manager.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/log/log.h"
#include "platform/sound/recording_sink.h"
#include "platform/store/preference_store.h"
#include "scenes/game_setup.h"

namespace trigon::testing {

class ScreenFixture : public ::testing::Test {
 protected:
  explicit ScreenFixture(HeadlessConfig config = {}) : host(config) {}

  // Registers the game and loads the boot scene (or what `setup` opens); runs its first frame.
  void launch(const GameSetup& setup = {}) {
    setupGame(engine(), setup);
    startGame(engine(), setup);
    host.frames(1);
  }
  // Launches and waits past the splash until the menu is on screen.
  void launchToMenu() {
    launch();
    ASSERT_TRUE(runUntil([&] { return shown("Menu"); }, 2)) << "the menu never came";
    host.frames(2);
  }

  Engine& engine() { return host.engine(); }
  PreferenceStore& prefs() { return host.prefs(); }
  GameManager& gm() { return *GameManager::Instance; }

  // The object at a path of names from a root ("Canvas/Game/HomeButton"), or none.
  SceneObject* at(std::string_view path) {
    std::stringstream parts{std::string(path)};
    std::string name;
    SceneObject* o = nullptr;
    while (std::getline(parts, name, '/')) {
      SceneObject* next = nullptr;
      const auto& candidates = o ? o->children() : engine().scene().roots();
      for (SceneObject* c : candidates)
        if (c->name() == name && !c->destroying()) next = c;
      if (!next) return nullptr;
      o = next;
    }
    return o;
  }
  SceneObject& get(std::string_view path) {
    SceneObject* o = at(path);
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    return *o;
  }
  bool shown(std::string_view name) {
    SceneObject* o = engine().scene().find(name);
    return o && o->shown();
  }

  // Taps a UI control where the player sees it, and lets a requested scene load happen.
  void tap(std::string_view path) {
    host.tap(engine().camera().canvasToScreen(get(path).position().xy()));
    host.frames(2);
  }
  void tapCanvas(Vec2 canvas) {
    host.tap(engine().camera().canvasToScreen(canvas));
    host.frames(2);
  }

  bool runUntil(const std::function<bool()>& condition, double seconds) {
    return host.runUntil(condition, seconds);
  }

  // Effect-output starts of a clip since the sink was made.
  int effectsStarted(std::string_view clip = {}) {
    int n = 0;
    for (const auto& e : host.audio().events())
      if (e.output == sound::Output::Effect && e.start && (clip.empty() || e.clip == clip)) ++n;
    return n;
  }
  int musicStarted() {
    int n = 0;
    for (const auto& e : host.audio().events())
      if (e.output == sound::Output::Music && e.start) ++n;
    return n;
  }

  log::Capture logged;
  HeadlessHost host;
};

}  // namespace trigon::testing
