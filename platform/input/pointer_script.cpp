// Reading and playing back a recorded run of the pointer.
#include "platform/input/pointer_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/math/shortest_number.h"

namespace trigon {
namespace {

bool toNumber(const std::string& s, double& out) {
  return readNumber(s, out);
}

// Recorded times have three decimals: an event belongs to the frame whose time it rounds to.
constexpr double kTimeSlack = 0.001;
constexpr double kRunOn = 1.0;
// No recorded session lasts a day; a later time is a broken line, not a very long replay.
constexpr double kLongestReplay = 24 * 60 * 60;
// A recorded line is some twenty bytes; a refused one is shown this far.
constexpr size_t kLongestLine = 256;
constexpr size_t kShownOfALine = 60;
// The screens the game opens (as --size allows).
constexpr int kSmallestScreen = 16;
constexpr int kLargestScreen = 8192;

// A line as it may be printed: what is not plain printable text is written as \xNN, and a long
// line is cut.
std::string shown(std::string_view line) {
  static const char* const kHex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : line.substr(0, kShownOfALine)) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out.push_back(char(c));
    } else {
      out += "\\x";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xf]);
    }
  }
  if (line.size() > kShownOfALine) out += "...";
  return out;
}

enum class LineRead { Line, End, TooLong, TooMuch };

// One line of at most kLongestLine bytes into `line` (without its end); past that the line is
// refused unread, and past `budget` bytes in all the file is.
LineRead readLine(std::streambuf& in, std::string& line, size_t& budget) {
  line.clear();
  for (;;) {
    const int c = in.sbumpc();
    if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
    if (budget == 0) return LineRead::TooMuch;
    --budget;
    if (c == '\n') return LineRead::Line;
    if (line.size() >= kLongestLine) return LineRead::TooLong;
    line.push_back(char(c));
  }
}

// "# trigon gestures: screen 540x960"; false when it names a screen the game does not open.
bool readScreen(const std::string& line, PointerScript& script) {
  const std::string prefix = "# trigon gestures: screen ";
  if (line.rfind(prefix, 0) != 0) return true;
  long w = 0, h = 0;
  char x = 0;
  std::istringstream in(line.substr(prefix.size()));
  if (!(in >> w >> x >> h) || x != 'x') return true;  // a note of another kind
  if (w < kSmallestScreen || h < kSmallestScreen || w > kLargestScreen || h > kLargestScreen)
    return false;
  script.screenWidth = int(w);
  script.screenHeight = int(h);
  return true;
}

}  // namespace

std::optional<PointerScript> parsePointerScript(std::istream& in, std::string& error,
                                                size_t largestBytes) {
  PointerScript script;
  std::string line;
  int number = 0;
  double last = 0;
  size_t budget = largestBytes;
  auto refuse = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return refuse("nothing to read");
  for (;;) {
    const LineRead read = readLine(*buffer, line, budget);
    if (read == LineRead::End) break;
    ++number;
    if (read == LineRead::TooMuch)
      return refuse("the file goes on past " + std::to_string(largestBytes >> 20) + " MB");
    if (read == LineRead::TooLong)
      return refuse("longer than any recorded line: '" + shown(line) + "'");
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (line[0] == '#') {
      if (!readScreen(line, script))
        return refuse("'" + shown(line) + "' names a screen the game does not open (" +
                      std::to_string(kSmallestScreen) + " to " + std::to_string(kLargestScreen) +
                      " pixels a side)");
      continue;
    }
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;  // other blanks than spaces and tabs (a vertical tab, a form feed)
    double time = 0;
    if (w[0] == "mark") {
      if (w.size() != 3 || !toNumber(w[2], time))
        return refuse("a mark is 'mark NAME SECONDS', not '" + shown(line) + "'");
    } else {
      PointerScript::Event e{};
      if (w[0] == "press")
        e.kind = PointerScript::Event::Kind::Press;
      else if (w[0] == "move")
        e.kind = PointerScript::Event::Kind::Move;
      else if (w[0] == "release")
        e.kind = PointerScript::Event::Kind::Release;
      else
        return refuse("'" + shown(w[0]) + "' is not press, move, release or mark");
      double x = 0, y = 0;
      if (w.size() != 4 || !toNumber(w[1], x) || !toNumber(w[2], y) || !toNumber(w[3], time))
        return refuse("a pointer line is '" + shown(w[0]) + " X Y SECONDS', not '" + shown(line) +
                      "'");
      if (x < 0 || y < 0 || x > 1e6 || y > 1e6)
        return refuse("the position " + shown(w[1]) + " " + shown(w[2]) + " is not on a screen");
      e.px = {float(x), float(y)};
      e.time = time;
      script.events.push_back(e);
    }
    if (time < 0) return refuse("the time " + shown(w.back()) + " is before the start");
    if (time > kLongestReplay) return refuse("the time " + shown(w.back()) + " is more than a day");
    if (time < last) return refuse("the time " + shown(w.back()) + " goes back");
    last = time;
  }
  script.lastTime = last;
  return script;
}

std::optional<PointerScript> readPointerScript(const std::string& path, std::string& error) {
  // Only a plain file: a device, a pipe or a folder would never end or say nothing. What was
  // opened is checked, not what the name showed a moment before, and opening never waits.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (fd >= 0) ::close(fd);
    error = "cannot read " + path + ": not a plain file";
    return std::nullopt;
  }
  // The limit holds for what is read, however the file grows meanwhile.
  std::string text;
  bool readFailed = false;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) readFailed = true;
    if (n <= 0) break;
    text.append(chunk, size_t(n));
    if (text.size() > kLargestScriptBytes) break;
  }
  ::close(fd);
  if (readFailed) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  if (text.size() > kLargestScriptBytes) {
    error = "cannot read " + path + ": larger than " + std::to_string(kLargestScriptBytes >> 20) +
            " MB";
    return std::nullopt;
  }
  std::istringstream in(std::move(text));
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
    // end of the second that a replay runs on past its last line; it need not wake before.
    const double end = state->lastTime + kRunOn;
    if (*next < events.size())
      engine.wakeAt(std::min(events[*next].time, end));
    else if (engine.time() < end)
      engine.wakeAt(end);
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
