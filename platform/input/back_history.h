// Keeps a browser's history in step with the game's screens: one entry per step of Back
// between the menu and the screen on show, so that the browser's Back is the game's own and
// leaves the page only from the menu.
#pragma once

namespace trigon {

class BackHistory {
 public:
  // What the page does next: push entries of depths pushFrom … pushTo, move through its
  // history by `go` entries, or ask the game for one screen back.
  struct Step {
    int pushFrom = 0;
    int pushTo = -1;
    int go = 0;
    bool back = false;
  };

  // `entryDepth`: the depth recorded on the entry the page opened on (0 on a fresh visit; a
  // reload keeps the entries it was on).
  explicit BackHistory(int entryDepth = 0) : entry_(entryDepth) {}

  // After a frame: the game's screen lies `depth` steps of Back from the menu.
  Step follow(int depth) {
    Step s;
    if (moving_) return s;  // the entries are still on their way there
    if (depth > entry_) {
      s.pushFrom = entry_ + 1;
      s.pushTo = depth;
      entry_ = depth;
    } else if (depth < entry_) {
      // The game went back by itself (home, a level's end): the surplus entries are left.
      moving_ = true;
      s.go = depth - entry_;
    }
    return s;
  }

  // The page arrived at an entry of depth `entryDepth` while the game stands at `depth`.
  Step arrived(int entryDepth, int depth) {
    entry_ = entryDepth;
    if (moving_) {
      moving_ = false;
      return follow(depth);
    }
    if (entryDepth < depth) {
      Step s;
      s.back = true;  // the player's Back; the next frame's follow settles the entries
      return s;
    }
    return follow(depth);  // Forward into a screen the game has left: back to where it is
  }

  int entryDepth() const { return entry_; }

 private:
  int entry_ = 0;
  bool moving_ = false;
};

}  // namespace trigon
