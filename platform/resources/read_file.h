// Reads a whole file through C stdio (no streams: the browser build stays free of the stream
// and locale machinery). Nothing when the path is not a plain file or cannot be read; a pipe or
// a device, which might never end, is not read.
#pragma once
#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <string>

namespace trigon {

inline std::optional<std::string> readWholeFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return std::nullopt;
  std::string text;
  char buffer[16384];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return text;
}

}  // namespace trigon
