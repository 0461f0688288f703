// A bank of named clips made from recipes when first asked for, or ahead of time one by one,
// so that nothing is synthesized before it is needed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/clip.h"

namespace trigon::sound {

// Main thread only: what a bank hands out is finished and may go to the audio thread.
class ClipBank {
 public:
  using Recipe = std::function<Clip()>;

  void add(std::string name, Recipe recipe);
  // Made now if it was not made yet; empty when there is no clip of that name.
  std::shared_ptr<const Clip> find(std::string_view name);
  // Throws MissingKeyError when there is no clip of that name.
  const Clip& get(std::string_view name);
  // Makes the first clip (in the order added) not made yet. False when every clip is made.
  bool prepareNext();
  bool made(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    std::string name;
    Recipe recipe;
    std::shared_ptr<const Clip> clip;
  };
  Entry* entry(std::string_view name);
  std::vector<Entry> entries_;
  std::size_t prepared_ = 0;  // entries before this one are made
};

// One clip of a bank, made when first played.
class ClipSlot {
 public:
  ClipSlot() = default;
  ClipSlot(std::shared_ptr<ClipBank> bank, std::string name)
      : bank_(std::move(bank)), name_(std::move(name)) {}
  std::shared_ptr<const Clip> get() const { return bank_ ? bank_->find(name_) : nullptr; }
  explicit operator bool() const { return bank_ != nullptr; }
  const std::string& name() const { return name_; }

 private:
  std::shared_ptr<ClipBank> bank_;
  std::string name_;
};

// Writes one pass of the clip (before its playback volume) as a mono 16-bit WAV file. False
// when the clip is empty or the file cannot be written.
bool writeClipWav(const Clip& clip, const std::string& path);

}  // namespace trigon::sound
