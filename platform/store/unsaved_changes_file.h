// The changes a closing store could not write, kept in a small file beside it until it can.
#pragma once
#include <string>
#include <vector>

#include "platform/store/preference_change.h"

namespace trigon {

// The changes of one run that closed without saving them, in the groups they were made in (each
// group is written as one batch). `id` names the whole so a store that has written it once
// recognises it again and never applies an add twice.
struct UnsavedBatch {
  std::string id;
  std::vector<PreferenceBatch> groups;
};

// "<folder>/preferences.sqlite3" keeps its changes in "<folder>/preferences.unsaved.json".
std::string unsavedChangesPath(const std::string& storePath);

// A new id, different in every process and every call.
std::string newBatchId();

struct UnsavedFile {
  enum class State { Absent, Read, Damaged, Unreadable };
  State state = State::Absent;
  std::vector<UnsavedBatch> batches;
  std::string text;    // the bytes read, to tell whether the file changed since
  std::string reason;  // why it is damaged or cannot be read
};

UnsavedFile parseUnsavedChanges(const std::string& text);
UnsavedFile readUnsavedChanges(const std::string& path);
std::string unsavedChangesText(const std::vector<UnsavedBatch>& batches);

}  // namespace trigon
