// Reading and playing back a recorded run of the pointer.
#include "platform/input/pointer_script.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include <sys/stat.h>

#include "platform/engine/engine.h"
#include "platform/math/shortest_number.h"

namespace trigon {
namespace {

bool toNumber(const std::string& s, double& out) {
  return readNumber(s, out);
}

// "# trigon gestures: screen 540x960"
void readScreen(const std::string& line, PointerScript& script) {
  const std::string prefix = "# trigon gestures: screen ";
  if (line.rfind(prefix, 0) != 0) return;
  int w = 0, h = 0;
  char x = 0;
  std::istringstream in(line.substr(prefix.size()));
  if (in >> w >> x >> h && x == 'x' && w > 0 && h > 0) {
    script.screenWidth = w;
    script.screenHeight = h;
  }
}

// Recorded times have three decimals: an event belongs to the frame whose time it rounds to.
constexpr double kTimeSlack = 0.001;
constexpr double kRunOn = 1.0;
// No recorded session lasts a day; a later time is a broken line, not a very long replay.
constexpr double kLongestReplay = 24 * 60 * 60;
// The gestures of all 100 levels take well under a megabyte.
constexpr off_t kLargestFile = 64u << 20;

}  // namespace

std::optional<PointerScript> parsePointerScript(std::istream& in, std::string& error) {
  PointerScript script;
  std::string line;
  int number = 0;
  double last = 0;
  auto refuse = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (line[0] == '#') {
      readScreen(line, script);
      continue;
    }
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;  // other blanks than spaces and tabs (a vertical tab, a form feed)
    double time = 0;
    if (w[0] == "mark") {
      if (w.size() != 3 || !toNumber(w[2], time))
        return refuse("a mark is 'mark NAME SECONDS', not '" + line + "'");
    } else {
      PointerScript::Event e{};
      if (w[0] == "press")
        e.kind = PointerScript::Event::Kind::Press;
      else if (w[0] == "move")
        e.kind = PointerScript::Event::Kind::Move;
      else if (w[0] == "release")
        e.kind = PointerScript::Event::Kind::Release;
      else
        return refuse("'" + w[0] + "' is not press, move, release or mark");
      double x = 0, y = 0;
      if (w.size() != 4 || !toNumber(w[1], x) || !toNumber(w[2], y) || !toNumber(w[3], time))
        return refuse("a pointer line is '" + w[0] + " X Y SECONDS', not '" + line + "'");
      if (x < 0 || y < 0 || x > 1e6 || y > 1e6)
        return refuse("the position " + w[1] + " " + w[2] + " is not on a screen");
      e.px = {float(x), float(y)};
      e.time = time;
      script.events.push_back(e);
    }
    if (time < 0) return refuse("the time " + w.back() + " is before the start");
    if (time > kLongestReplay) return refuse("the time " + w.back() + " is more than a day");
    if (time < last) return refuse("the time " + w.back() + " goes back");
    last = time;
  }
  script.lastTime = last;
  return script;
}

std::optional<PointerScript> readPointerScript(const std::string& path, std::string& error) {
  // Only a plain file of a sane size: a device, a pipe or a folder would never end or say nothing.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "cannot read " + path + ": not a plain file";
    return std::nullopt;
  }
  if (info.st_size > kLargestFile) {
    error = "cannot read " + path + ": larger than 64 MB";
    return std::nullopt;
  }
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  auto script = parsePointerScript(in, error);
  if (!script) error = path + ": " + error;
  return script;
}

void playPointerScript(Engine& engine, PointerScript script) {
  auto state = std::make_shared<PointerScript>(std::move(script));
  auto next = std::make_shared<size_t>(0);
  engine.addInputSystem([&engine, state, next] {
    const auto& events = state->events;
    // A host that sleeps while nothing moves must still wake for the next event, and for the
    // end of the second that a replay runs on past its last line.
    if (engine.time() < state->lastTime + kRunOn) engine.requestFrame();
    if (*next >= events.size()) return;
    // The game frames itself to the screen's shape: a point made on a screen of another size
    // but the same shape (another density) is carried over in proportion. A replay is meant
    // for the screen its header names; on another shape it lands where that proportion says.
    const Camera& camera = engine.camera();
    Vec2 scale{1, 1};
    if (state->screenWidth > 0 && state->screenHeight > 0)
      scale = {float(camera.screenWidth()) / float(state->screenWidth),
               float(camera.screenHeight()) / float(state->screenHeight)};
    Pointer& pointer = engine.pointer();
    // Made after the frame that ended at its time, an event takes effect in the next one.
    for (; *next < events.size() && events[*next].time <= engine.time() + kTimeSlack; ++*next) {
      const PointerScript::Event& e = events[*next];
      const Vec2 px{e.px.x * scale.x, e.px.y * scale.y};
      switch (e.kind) {
        case PointerScript::Event::Kind::Press:
          pointer.press(px);
          break;
        case PointerScript::Event::Kind::Move:
          pointer.move(px);
          break;
        case PointerScript::Event::Kind::Release:
          pointer.release(px);
          break;
      }
    }
  });
}

}  // namespace trigon
