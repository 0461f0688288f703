// The lock of what more than one thread uses. Natively a std::mutex; the browser build runs on
// one thread, and there the lock does nothing (std::mutex would bring its error reporting, and
// printf with it, into the wasm).
#pragma once
#include <mutex>

namespace trigon {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
class Mutex {
 public:
  void lock() {}
  bool try_lock() { return true; }
  void unlock() {}
};
#else
using Mutex = std::mutex;
#endif

}  // namespace trigon
