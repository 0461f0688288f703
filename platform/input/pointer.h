// The primary pointer: the left mouse button or the first touch.
// Hosts queue raw events; each frame applies them so that a press and its release never fall
// into the same frame (a quick click still reads as "went down", then "went up").
#pragma once
#include <vector>

#include "platform/math/vec.h"

namespace trigon {

class Pointer {
 public:
  // The id a host gives the mouse (or a pen); every other id is a finger.
  static constexpr int kMouseId = 0;
  // Host side. `id` tells touches apart; a later touch is ignored while the first is down.
  void press(Vec2 px, int id = 0);
  void move(Vec2 px, int id = 0);
  void release(Vec2 px, int id = 0);
  void wheel(float steps, Vec2 px);
  // A touch cancelled by the system counts as a release where it was.
  void cancel(int id = 0);

  // Frame side.
  void beginFrame();
  bool wentDown() const { return wentDown_; }
  bool wentUp() const { return wentUp_; }
  bool held() const { return held_; }
  Vec2 position() const { return position_; }
  // The latest press came from a finger (which hides what it holds), not from the mouse.
  bool touch() const { return touch_; }
  float wheelSteps() const { return wheel_; }
  bool idle() const { return queue_.empty() && !held_; }
  // This frame's press, release and wheel were someone else's (the scene that was replaced).
  void forgetEdges() {
    wentDown_ = wentUp_ = false;
    wheel_ = 0;
  }

 private:
  struct Event {
    enum Kind { Press, Move, Release, Wheel } kind;
    Vec2 px;
    float wheel = 0;
    int id = kMouseId;
  };
  std::vector<Event> queue_;
  bool hostDown_ = false;
  int activeId_ = -1;
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool touch_ = false;
  float wheel_ = 0;
  Vec2 position_{};
};

}  // namespace trigon
