// The developer log's sinks.
#include "platform/log/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace trigon::log {
namespace {
Capture* gCapture = nullptr;
std::function<void(std::string_view)> gFileSink;
bool gVerbose = false;
// Some platform clients report from their own threads (the analytics dependency check).
std::mutex gMutex;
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
  const int length = int(message.size());
  if (level == Level::Error || gVerbose)
    std::fprintf(stderr, "trigon %s%.*s\n", tag, length, message.data());
  if (gFileSink) {
    std::string line;
    line.reserve(message.size() + 8);
    line.append(tag).append(message).push_back('\n');
    gFileSink(line);
  }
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
