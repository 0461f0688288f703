// The developer log's sinks.
#include "platform/log/log.h"

#include <cstdio>
#include <string>

#include "platform/services/mutex.h"

namespace trigon::log {
namespace {
Capture* gCapture = nullptr;
std::function<void(std::string_view)> gFileSink;
bool gVerbose = false;
// Some platform clients report from their own threads (the analytics dependency check).
Mutex gMutex;
}  // namespace

Capture::Capture() {
  std::lock_guard lock(gMutex);
  previous_ = gCapture;
  gCapture = this;
}
Capture::~Capture() {
  std::lock_guard lock(gMutex);
  gCapture = previous_;
}

std::string Capture::text() const {
  std::lock_guard lock(gMutex);
  return text_;
}
int Capture::errorCount() const {
  std::lock_guard lock(gMutex);
  return errors_;
}
bool Capture::contains(std::string_view s) const {
  std::lock_guard lock(gMutex);
  return text_.find(s) != std::string::npos;
}
void Capture::clear() {
  std::lock_guard lock(gMutex);
  text_.clear();
  errors_ = 0;
}

void setFileSink(std::function<void(std::string_view line)> sink) {
  std::lock_guard lock(gMutex);
  gFileSink = std::move(sink);
}

void setVerbose(bool verbose) {
  gVerbose = verbose;
}

void write(Level level, std::string_view message) {
  std::lock_guard lock(gMutex);
  const char* tag = level == Level::Error ? "error: " : "info: ";
  std::string line = "trigon ";
  line.append(tag).append(message).push_back('\n');
  // One write, so lines from several threads never mix; no printf, which the browser build
  // would otherwise carry for this alone.
  if (level == Level::Error || gVerbose) std::fwrite(line.data(), 1, line.size(), stderr);
  if (gFileSink) gFileSink(std::string_view(line).substr(7));
  for (Capture* c = gCapture; c; c = c->previous_) {
    c->text_.append(tag).append(message).push_back('\n');
    if (level == Level::Error) ++c->errors_;
  }
}

void info(std::string_view message) {
  write(Level::Info, message);
}
void error(std::string_view message) {
  write(Level::Error, message);
}

}  // namespace trigon::log
