// Clips made from their recipes on first use or ahead of time.
#include "platform/sound/clip_bank.h"

#include "platform/scene/error.h"
#include "platform/sound/wav.h"

namespace trigon::sound {

// Keeps recipes in the order added and runs one only when its clip is first wanted, through find
// and get by name or through prepareNext in turn. The finished clip stays in its entry, so later
// lookups share it and the reference get returns outlives its local pointer. Where a name was
// added twice, lookups reach the earlier entry.
void ClipBank::add(std::string name, Recipe recipe) {
  entries_.push_back({std::move(name), std::move(recipe), nullptr});
}

ClipBank::Entry* ClipBank::entry(std::string_view name) {
  for (Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

std::shared_ptr<const Clip> ClipBank::find(std::string_view name) {
  Entry* e = entry(name);
  if (!e) return nullptr;
  if (!e->clip) {
    // The recipe must not add to this bank: growing entries_ could move the entry that e points
    // at. If it throws, the clip stays unset and the next find runs it again.
    Clip made = e->recipe();
    made.name = e->name;  // a clip is known by the name it was added under
    e->clip = std::make_shared<const Clip>(std::move(made));
  }
  return e->clip;
}

const Clip& ClipBank::get(std::string_view name) {
  const auto clip = find(name);
  if (!clip) throw MissingKeyError("no sound clip named \"" + std::string(name) + "\"");
  return *clip;
}

bool ClipBank::prepareNext() {
  while (prepared_ < entries_.size() && entries_[prepared_].clip) ++prepared_;
  if (prepared_ == entries_.size()) return false;
  find(entries_[prepared_].name);
  ++prepared_;
  return true;
}

bool ClipBank::made(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.clip != nullptr;
  return false;
}

std::vector<std::string> ClipBank::names() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

bool writeClipWav(const Clip& clip, const std::string& path) {
  return !clip.empty() && writeWav(path, renderClip(clip, clip.frames()), 1, kSampleRate);
}

}  // namespace trigon::sound
