// Replacing a file so that readers and crashes see either the old content or the new, never a mix.
#pragma once
#include <string>
#include <string_view>

namespace trigon {

// Writes `content` to a temporary file beside `path`, flushes it to the disk and renames it over
// `path`; missing parent folders are created. On failure the old file is untouched, no temporary
// file is left behind, and `error` (when given) says what went wrong.
bool writeFileAtomically(const std::string& path, std::string_view content, std::string* error);

// Flushes the folder that holds `path`: a rename in it reaches the disk and a power cut cannot
// undo it.
void syncFolderOf(const std::string& path);

}  // namespace trigon
