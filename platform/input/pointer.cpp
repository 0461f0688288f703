// Pointer event queue and per-frame state.
#include "platform/input/pointer.h"

namespace trigon {

// Host calls append events to queue_, and beginFrame moves a leading run of them into the state
// that the frame getters read. hostDown_ and activeId_ follow the host at once, so they can run
// ahead of held_ while events wait. Nothing here locks, so host calls and beginFrame must not
// overlap across threads.
void Pointer::press(Vec2 px, int id) {
  if (hostDown_) return;  // a second finger while the first is down
  hostDown_ = true;
  activeId_ = id;
  queue_.push_back({Event::Press, px, 0, id});
}

void Pointer::move(Vec2 px, int id) {
  if (hostDown_ && id != activeId_) return;
  queue_.push_back({Event::Move, px});
}

void Pointer::release(Vec2 px, int id) {
  if (!hostDown_ || id != activeId_) return;
  hostDown_ = false;
  activeId_ = -1;
  queue_.push_back({Event::Release, px});
}

void Pointer::cancel(int id) {
  if (!hostDown_ || id != activeId_) return;
  // The newest queued point is where the pointer will end up; position_ lags behind it until the
  // queue drains.
  Vec2 last = queue_.empty() ? position_ : queue_.back().px;
  release(last, id);
}

void Pointer::wheel(float steps, Vec2 px) {
  queue_.push_back({Event::Wheel, px, steps});
}

void Pointer::beginFrame() {
  wentDown_ = wentUp_ = false;
  wheel_ = 0;
  size_t used = 0;
  for (; used < queue_.size(); ++used) {
    const Event& e = queue_[used];
    if (e.kind == Event::Press || e.kind == Event::Release) {
      // One transition per frame; what follows it waits for the next frame.
      if (wentDown_ || wentUp_) break;
      position_ = e.px;
      if (e.kind == Event::Press) {
        wentDown_ = true;
        held_ = true;
        touch_ = e.id != kMouseId;
      } else {
        wentUp_ = true;
        held_ = false;
      }
    } else if (e.kind == Event::Move) {
      // Waiting keeps this move from shifting the edge's point: Press (5,5), Move (9,9) reads 5,5
      // now and 9,9 next frame.
      if (wentDown_ || wentUp_) break;
      position_ = e.px;
    } else {
      wheel_ += e.wheel;
      position_ = e.px;
    }
  }
  queue_.erase(queue_.begin(), queue_.begin() + long(used));
}

}  // namespace trigon
