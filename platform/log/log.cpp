// The developer log's sinks.
#include "platform/log/log.h"

#include <cstdio>
#include <mutex>

namespace trigon::log {
namespace {
Capture* gCapture = nullptr;
// C stdio rather than streams: the browser build stays free of the stream and locale machinery.
std::FILE* gFile = nullptr;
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

void setFile(const std::string& path) {
  std::lock_guard lock(gMutex);
  if (gFile) std::fclose(gFile);
  gFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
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
  if (gFile) {
    std::fprintf(gFile, "%s%.*s\n", tag, length, message.data());
    std::fflush(gFile);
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
