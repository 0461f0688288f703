// The developer log's sinks.
#include "platform/log/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace trigon::log {
namespace {
Capture* gCapture = nullptr;
std::ofstream gFile;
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
  if (gFile.is_open()) gFile.close();
  if (!path.empty()) gFile.open(path, std::ios::app);
}

void setVerbose(bool verbose) {
  gVerbose = verbose;
}

void write(Level level, std::string_view message) {
  std::lock_guard lock(gMutex);
  const char* tag = level == Level::Error ? "error: " : "info: ";
  if (level == Level::Error || gVerbose) std::cerr << "trigon " << tag << message << '\n';
  if (gFile.is_open()) gFile << tag << message << '\n' << std::flush;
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
