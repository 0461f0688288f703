// Reading and writing the file of changes a closing store could not write.
#include "platform/store/unsaved_changes_file.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <system_error>

namespace trigon {
namespace {

using Json = nlohmann::json;

// A run changes a few dozen keys; anything far larger is not a file this store wrote.
constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;
// An id longer than this makes the whole file count as damaged. Ids from newBatchId, four decimal
// numbers joined by dashes, stay well below it.
constexpr size_t kMaxIdBytes = 200;

// Shared by the whole process and atomic, so that two threads asking for an id in the same
// microsecond still get different numbers. It starts again at 0 in each run.
std::atomic<unsigned> gBatchCounter{0};

constexpr ChangeKind kKinds[] = {ChangeKind::Set, ChangeKind::Raise, ChangeKind::Add,
                                 ChangeKind::Spend};

// These names are the file format. kindNamed finds a kind by comparing against them, so both
// directions stay in step, but a new kind must also be put in kKinds or files holding it are read
// back as damaged.
const char* kindName(ChangeKind kind) {
  switch (kind) {
    case ChangeKind::Set:
      return "set";
    case ChangeKind::Raise:
      return "raise";
    case ChangeKind::Add:
      return "add";
    case ChangeKind::Spend:
      return "spend";
  }
  return "set";
}

bool kindNamed(const std::string& name, ChangeKind* kind) {
  for (ChangeKind k : kKinds) {
    if (name == kindName(k)) {
      *kind = k;
      return true;
    }
  }
  return false;
}

// Accepts only whole numbers that fit an int and leaves `*out` alone otherwise. A number written
// as 3.0 is parsed as floating point and refused.
bool intValue(const Json& value, int* out) {
  // Large unsigned values must be caught before the signed read below: 18446744073709551615 read
  // as a signed 64-bit number would become -1 and pass the range check.
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(INT_MAX)) return false;
    *out = static_cast<int>(v);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const auto v = value.get<std::int64_t>();
  if (v < INT_MIN || v > INT_MAX) return false;
  *out = static_cast<int>(v);
  return true;
}

// The result carries no batches, so a file that turns out bad halfway gives up what was already
// read from it: parsing is all or nothing.
UnsavedFile damaged(std::string reason) {
  UnsavedFile file;
  file.state = UnsavedFile::State::Damaged;
  file.reason = std::move(reason);
  return file;
}

}  // namespace

// Only the last extension is replaced, so the file lies beside the store: "dir/prefs.json" gives
// "dir/prefs.unsaved.json".
std::string unsavedChangesPath(const std::string& storePath) {
  return std::filesystem::path(storePath).replace_extension(".unsaved.json").string();
}

// Joins microseconds, process id, counter and a random number, as in "1700000000000000-4242-0-99".
// The counter separates ids within a run; the other parts separate runs.
std::string newBatchId() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::random_device random;
  return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + "-" +
         std::to_string(::getpid()) + "-" + std::to_string(gBatchCounter++) + "-" +
         std::to_string(random());
}

UnsavedFile parseUnsavedChanges(const std::string& text) {
  // With exceptions turned off by the last argument, bad text comes back as a discarded value
  // instead of throwing.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) return damaged("not JSON");
  if (!root.is_object() || !root.contains("unsaved") || !root["unsaved"].is_array())
    return damaged("no \"unsaved\" list");
  UnsavedFile file;
  file.state = UnsavedFile::State::Read;
  file.text = text;
  for (const Json& batch : root["unsaved"]) {
    if (!batch.is_object()) return damaged("a batch is not an object");
    auto id = batch.find("id");
    auto changes = batch.find("changes");
    if (id == batch.end() || !id->is_string() || id->get_ref<const std::string&>().empty() ||
        id->get_ref<const std::string&>().size() > kMaxIdBytes)
      return damaged("a batch has no usable id");
    if (changes == batch.end() || !changes->is_array())
      return damaged("a batch has no list of changes");
    UnsavedBatch read{id->get<std::string>(), {}};
    // Changes with the same group number one after the other were made together; a change
    // without one (as older files hold) stands alone.
    std::optional<std::int64_t> lastGroup;
    for (const Json& change : *changes) {
      if (!change.is_object()) return damaged("a change is not an object");
      auto key = change.find("key");
      auto kind = change.find("kind");
      auto value = change.find("value");
      PreferenceChange c;
      if (key == change.end() || !key->is_string()) return damaged("a change has no key");
      if (kind == change.end() || !kind->is_string() ||
          !kindNamed(kind->get_ref<const std::string&>(), &c.kind))
        return damaged("a change has no kind of set, raise, add or spend");
      if (value == change.end() || !intValue(*value, &c.value))
        return damaged("a change's value is not a 32-bit integer");
      c.key = key->get<std::string>();
      if (auto expected = change.find("expected"); expected != change.end()) {
        int seen = 0;
        if (!intValue(*expected, &seen))
          return damaged("a change's expected value is not a 32-bit integer");
        c.expected = seen;
      }
      if (auto below = change.find("onlyBelow"); below != change.end()) {
        // A condition that is not an object gets end() for both fields and so is refused like one
        // with a missing field. An empty key is refused too, because an empty onlyBelowKey stands
        // for no condition when writing.
        auto belowKey = below->is_object() ? below->find("key") : below->end();
        auto belowValue = below->is_object() ? below->find("value") : below->end();
        if (belowKey == below->end() || !belowKey->is_string() ||
            belowKey->get_ref<const std::string&>().empty() || belowValue == below->end() ||
            !intValue(*belowValue, &c.onlyBelow))
          return damaged("a change's condition is not a key and a 32-bit integer");
        c.onlyBelowKey = belowKey->get<std::string>();
      }
      std::optional<std::int64_t> group;
      if (auto number = change.find("group"); number != change.end()) {
        if (!number->is_number_integer()) return damaged("a change's group is not a number");
        group = number->get<std::int64_t>();
      }
      // Only neighbours are compared: group numbers 0, 0, none, 1, 1 give groups of 2, 1 and 2
      // changes, while 0, 1, 0 gives three groups.
      if (read.groups.empty() || !group || group != lastGroup) read.groups.emplace_back();
      lastGroup = group;
      read.groups.back().push_back(std::move(c));
    }
    file.batches.push_back(std::move(read));
  }
  return file;
}

UnsavedFile readUnsavedChanges(const std::string& path) {
  std::error_code ec;
  // Looks at the path itself without following a link, so a link is refused below rather than its
  // target being read.
  const auto status = std::filesystem::symlink_status(path, ec);
  // A missing file is no failure: it passes on to the exists check, which returns a default
  // UnsavedFile.
  if (ec && ec != std::errc::no_such_file_or_directory) {
    UnsavedFile file;
    file.state = UnsavedFile::State::Unreadable;
    file.reason = ec.message();
    return file;
  }
  if (!std::filesystem::exists(status)) return {};
  // Something else in the way (a folder, a link) is not this store's to move.
  if (!std::filesystem::is_regular_file(status)) {
    UnsavedFile file;
    file.state = UnsavedFile::State::Unreadable;
    file.reason = "it is not a plain file";
    return file;
  }
  // Checked before reading, so an oversized file is never loaded into memory. If the size cannot
  // be had, opening the file decides.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxFileBytes) return damaged("larger than any list of changes");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    UnsavedFile file;
    file.state = UnsavedFile::State::Unreadable;
    file.reason = "cannot open it";
    return file;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    UnsavedFile file;
    file.state = UnsavedFile::State::Unreadable;
    file.reason = "cannot read it";
    return file;
  }
  return parseUnsavedChanges(text);
}

// Writes what parseUnsavedChanges reads, with batches, groups and changes in their given order,
// since the reader rebuilds groups from neighbouring changes.
std::string unsavedChangesText(const std::vector<UnsavedBatch>& batches) {
  Json list = Json::array();
  for (const UnsavedBatch& batch : batches) {
    Json changes = Json::array();
    for (size_t g = 0; g < batch.groups.size(); ++g) {
      for (const PreferenceChange& c : batch.groups[g]) {
        Json change = {{"key", c.key}, {"kind", kindName(c.kind)}, {"value", c.value}};
        // A change alone in its group needs no number, as the reader starts a new group for it
        // anyway. Groups of 2, 1 and 2 changes are written as 0, 0, none, 2, 2 and read back as
        // the same three.
        if (batch.groups[g].size() > 1) change["group"] = g;
        if (c.expected) change["expected"] = *c.expected;
        if (!c.onlyBelowKey.empty())
          change["onlyBelow"] = {{"key", c.onlyBelowKey}, {"value", c.onlyBelow}};
        changes.push_back(std::move(change));
      }
    }
    list.push_back({{"id", batch.id}, {"changes", std::move(changes)}});
  }
  // A key that is not UTF-8 is written with replacement characters rather than not at all.
  return Json{{"unsaved", std::move(list)}}.dump(1, ' ', false, Json::error_handler_t::replace) +
         "\n";
}

}  // namespace trigon
