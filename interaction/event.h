// An event: parameterless callbacks raised synchronously in subscription order. Subscribers
// leave when they are destroyed, so the list never holds a dead one.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace trigon {

class Event {
 public:
  void subscribe(uint64_t key, std::function<void()> callback) {
    subscribers_.push_back({key, std::move(callback)});
  }
  void unsubscribe(uint64_t key) {
    std::erase_if(subscribers_, [key](const Entry& e) { return e.key == key; });
  }
  bool empty() const { return subscribers_.empty(); }
  int count() const { return int(subscribers_.size()); }
  // Callbacks that leave or join during the raise take effect for the next raise.
  void raise() {
    auto current = subscribers_;
    for (auto& e : current) e.callback();
  }

 private:
  struct Entry {
    uint64_t key;
    std::function<void()> callback;
  };
  std::vector<Entry> subscribers_;
};

}  // namespace trigon
