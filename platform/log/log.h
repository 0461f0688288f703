// The developer log: information and error lines, to stderr, a file, and test captures.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace trigon::log {

enum class Level { Info, Error };

void info(std::string_view message);
void error(std::string_view message);
void write(Level level, std::string_view message);

// Also hands every line ("info: ..." or "error: ...", with its newline) to `sink`, the data
// folder's log file; an empty sink stops it.
void setFileSink(std::function<void(std::string_view line)> sink);
// Lines at Info level go to stderr only when verbose (errors always do).
void setVerbose(bool verbose);

// A capture receives every line while it lives (tests read errors through it).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  // Each takes the log's lock: a client's thread may write a line at any moment.
  std::string text() const;
  int errorCount() const;
  bool contains(std::string_view s) const;
  void clear();

 private:
  friend void write(Level, std::string_view);
  std::string text_;
  int errors_ = 0;
  Capture* previous_;
};

}  // namespace trigon::log
