// Keeping a damaged store file beside its original place, under a name no earlier copy has.
#pragma once
#include <optional>
#include <string>

namespace trigon {

// Renames `path` to "<path>.damaged-<UTC time>" (with "-2", "-3", ... when that name is taken)
// and moves its -wal, -shm and -journal side files along under the same new name, so the copy
// still opens with its journal and the next store at `path` cannot pick up a stale one.
// Nothing is deleted or overwritten. Returns the new name, or nothing with `error` set.
std::optional<std::string> moveDamagedFileAside(const std::string& path, std::string* error);

}  // namespace trigon
