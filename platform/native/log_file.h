// The developer log's file in the data folder: opened only when it is a plain file, never
// waiting on it, kept under a size limit by rotation, and said once when it cannot be written.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace trigon {

class LogFile {
 public:
  // A log that reaches the limit is renamed to "<path>.1" (replacing the one before) and a new
  // one is started: at most twice the limit is ever kept.
  static constexpr std::int64_t kDefaultLimit = 512 * 1024;
  using Complaint = std::function<void(const std::string&)>;

  // `complain` hears, once, why the file cannot be written (by default a line on stderr); from
  // then on lines go nowhere but the log's other sinks.
  LogFile(std::string path, std::int64_t limit = kDefaultLimit, Complaint complain = {});
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Appends one whole line (with its newline).
  void append(std::string_view line);
  bool writable() const { return fd_ >= 0; }

 private:
  bool open();
  void refuse(const std::string& why);
  void rotate();

  std::string path_;
  std::int64_t limit_;
  Complaint complain_;
  int fd_ = -1;
  std::int64_t size_ = 0;
  bool refused_ = false;
};

}  // namespace trigon
