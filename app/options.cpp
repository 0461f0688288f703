// Command-line parsing with clear messages for unknown options and bad values.
#include "app/options.h"

#include <charconv>

#include "platform/services/calendar_date.h"

namespace trigon::app {
namespace {

// Turns the argument list into options or a single error message, in two stages. The loop in
// parseOptions reads from left to right, each branch storing its option and stepping past the
// values it takes. Checks on combinations wait until the loop is done, so they hold in whatever
// order the options were given. The first problem found ends the parse, and number text goes
// through toInt, which accepts it only as a whole.
bool toInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  // from_chars takes a minus sign but no plus sign or leading space, and reports empty text and
  // overflow as errors. For "12x" it stores 12 in out and stops at the x, so it is the comparison
  // with end that makes the result false.
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

std::string usage() {
  return "usage: trigon [options]\n"
         "\n"
         "  --headless              run without a window or audio device (tests, scripts)\n"
         "  --frames N              stop after N frames (headless default: 120)\n"
         "  --level N               open straight into level N on the game screen\n"
         "  --screenshot FILE       write the last frame as a PNG picture\n"
         "  --size WxH              screen size in pixels (headless 1080x1920, window 540x960)\n"
         "  --data-dir DIR          where preferences, the log and authoring outputs live\n"
         "                          (default $XDG_DATA_HOME/trigon or ~/.local/share/trigon)\n"
         "  --resources DIR         read DIR/Levels.json and DIR/SolutionData.json instead of\n"
         "                          the built-in levels\n"
         "  --autoplay A-B          play levels A to B through the pointer as a player would;\n"
         "                          with --passes N, N times, the scenes loaded afresh between\n"
         "                          passes and each pass's resident memory printed;\n"
         "                          exit status 0 only when all passed; without A-B (with\n"
         "                          --daily or --open) it plays that one level\n"
         "  --daily [YYYY-MM-DD]    open the daily puzzle of that date (default: today)\n"
         "  --open CODE             open the level of a level code on the game screen\n"
         "  --level-code N          print the code of level N of the tables in use; with\n"
         "                          --daily [DATE] and no N, that of the daily puzzle\n"
         "  --route roundtrip       headless: menu, stage, level 1 played to the end, next level,\n"
         "                          home, stage (level 2 now open), through the pointer\n"
         "  --gestures FILE         with --autoplay or --route: write every pointer event made,\n"
         "                          one a line: press|move|release X Y GAME-SECONDS (whole\n"
         "                          screen pixels), and mark lines for the screens reached\n"
         "  --replay FILE           play back the pointer events of FILE (as --gestures writes\n"
         "                          them) from the screen the other options open, then run\n"
         "                          on to --frames or a second past its last line; a bad\n"
         "                          line is refused with its number (exit status 2)\n"
         "  --author                the authoring scene (debug stepping, solution recorder);\n"
         "                          with --level N it opens on level N\n"
         "  --hint-template DIR NAME COUNT\n"
         "                          write the hint template DIR/NAME.json for COUNT levels\n"
         "  --audio-out FILE        headless: write the sound that was played as a WAV file\n"
         "  --sound NAME            headless: play one clip (music, click, scrub, fireworks,\n"
         "                          blockPlace, blockWrong, blockexplode, electric, Glassbreak)\n"
         "                          and stop when it ends; with --audio-out it is saved\n"
         "  --test-scene            a small drawing check scene instead of the game\n"
         "  --verbose               information lines of the developer log on stderr too\n"
         "  --help                  show this text\n";
}

// A failed parse carries no options, which is what main tests for. When an option with a value is
// repeated, the later value replaces the earlier one.
ParseResult parseOptions(const std::vector<std::string>& args) {
  Options o;
  auto fail = [](std::string msg) { return ParseResult{std::nullopt, std::move(msg)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    // This stays bound to the option's own name while value() moves i on, so messages built
    // afterwards still name the option.
    const std::string& a = args[i];
    // Steps i onto the next argument, or returns null at the end of the list without moving. The
    // text is not looked at, so "--screenshot --verbose" takes "--verbose" as the file name.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) return nullptr;
      return &args[++i];
    };
    // Returns the error text, empty on success. The number is stored before it is compared with
    // min, so a caller must give up on an error, as the branches below do.
    auto intValue = [&](int& out, int min) -> std::string {
      const std::string* v = value();
      if (!v) return a + " needs a number";
      if (!toInt(*v, out) || out < min)
        return a + ": '" + *v + "' is not a whole number of at least " + std::to_string(min);
      return "";
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--test-scene") {
      o.drawingTest = true;
    } else if (a == "--author") {
      o.author = true;
    } else if (a == "--passes") {
      if (auto e = intValue(o.passes, 1); !e.empty()) return fail(e);
    } else if (a == "--frames") {
      if (auto e = intValue(o.frames, 1); !e.empty()) return fail(e);
    } else if (a == "--level") {
      if (auto e = intValue(o.level, 1); !e.empty()) return fail(e);
    } else if (a == "--screenshot" || a == "--data-dir" || a == "--resources" ||
               a == "--audio-out" || a == "--sound" || a == "--gestures" || a == "--replay") {
      const std::string* v = value();
      if (!v || v->empty()) return fail(a + " needs a path");
      if (a == "--screenshot") o.screenshot = *v;
      if (a == "--data-dir") o.dataDir = *v;
      if (a == "--resources") o.resourcesDir = *v;
      if (a == "--audio-out") o.audioOut = *v;
      if (a == "--sound") o.sound = *v;
      if (a == "--gestures") o.gesturesFile = *v;
      if (a == "--replay") o.replayFile = *v;
    } else if (a == "--size") {
      const std::string* v = value();
      auto x = v ? v->find('x') : std::string::npos;
      // "1080x1920" has its x at 4, which gives 1080 and 1920. A missing value or a missing x must
      // be caught before substr runs, so those tests come first. Both sides must lie within 16 to
      // 8192.
      if (!v || x == std::string::npos || !toInt(v->substr(0, x), o.width) ||
          !toInt(v->substr(x + 1), o.height) || o.width < 16 || o.height < 16 || o.width > 8192 ||
          o.height > 8192)
        return fail("--size needs WIDTHxHEIGHT in pixels, for example 1080x1920");
    } else if (a == "--autoplay" && (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)) {
      // This bare form has to be tested before the --autoplay branch further down, which would
      // take the next option as its range. The next argument is only looked at, so the loop still
      // reads it as an option of its own.
      o.autoplayOne = true;
    } else if (a == "--open") {
      const std::string* v = value();
      if (!v || v->empty()) return fail("--open needs a level code");
      o.openCode = *v;
    } else if (a == "--level-code") {
      o.printCode = true;
      // The number may be left out: a following "--daily" is not consumed here, and the check
      // after the loop decides whether the pair makes sense.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
        if (auto e = intValue(o.codeLevel, 1); !e.empty()) return fail(e);
    } else if (a == "--daily") {
      o.daily = true;
      // A single dash is enough to mean that no date follows, so "--daily -h" still shows the
      // help.
      if (i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0) {
        o.dailyDate = args[++i];
        // Checked here so that gameSetupFor and printLevelCode, which parse the same text again,
        // find a real day in it.
        if (!CalendarDate::parse(o.dailyDate))
          return fail("--daily: '" + o.dailyDate + "' is not a day written YYYY-MM-DD");
      }
    } else if (a == "--autoplay") {
      const std::string* v = value();
      auto dash = v ? v->find('-') : std::string::npos;
      // The split is at the first dash: "1-100" gives 1 and 100, while "-5" leaves an empty first
      // part, which toInt refuses. A single level is written with equal ends, as in "7-7".
      if (!v || dash == std::string::npos || !toInt(v->substr(0, dash), o.autoplayFirst) ||
          !toInt(v->substr(dash + 1), o.autoplayLast) || o.autoplayFirst < 1 ||
          o.autoplayLast < o.autoplayFirst)
        return fail("--autoplay needs a range of levels A-B with 1 <= A <= B, for example 1-100");
    } else if (a == "--route") {
      const std::string* v = value();
      if (!v || *v != "roundtrip") return fail("--route: the only route is 'roundtrip'");
      o.route = *v;
      o.headless = true;  // the route is scripted: there is no one at a window to walk it
    } else if (a == "--hint-template") {
      // The last of the three values sits at i + 3, so this one test covers the three steps of i
      // below.
      if (i + 3 >= args.size()) return fail("--hint-template needs DIR NAME COUNT");
      o.hintTemplate = true;
      o.hintDir = args[++i];
      o.hintName = args[++i];
      if (!toInt(args[++i], o.hintCount))
        return fail("--hint-template: '" + args[i] + "' is not a whole number");
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  // An accepted range starts at 1 or more, so 0 here means that no range was given.
  if (o.passes > 1 && o.autoplayFirst == 0)
    return fail("--passes repeats the range of --autoplay A-B");
  if (!o.gesturesFile.empty() && o.autoplayFirst == 0 && !o.autoplayOne && o.route.empty())
    return fail("--gestures records the pointer of --autoplay or --route");
  const bool opensOne = o.daily || !o.openCode.empty();
  if (o.autoplayOne && !opensOne)
    return fail("--autoplay needs a range of levels A-B, or --daily or --open to play that level");
  if (o.daily && !o.openCode.empty()) return fail("--daily and --open each open a level: give one");
  // The check above has ruled out both being given, so the message can name the one that was.
  if (opensOne && (o.level > 0 || o.autoplayFirst > 0 || o.author || !o.route.empty()))
    return fail(std::string(o.daily ? "--daily" : "--open") +
                " opens one level: give it without --level, --author, --route or a range");
  // Exactly one source must be named. "--level-code 5" compares true with false and passes; a
  // number together with --daily gives true on both sides, and neither gives false on both, so
  // equality refuses those two cases.
  if (o.printCode && ((o.codeLevel > 0) == o.daily || !o.openCode.empty()))
    return fail("--level-code needs a level number N, or --daily [DATE] and no number");
  if (!o.route.empty() && o.autoplayFirst > 0)
    return fail("--route and --autoplay are two different runs: give one of them");
  if (!o.replayFile.empty() && (o.autoplayFirst > 0 || !o.route.empty()))
    return fail("--replay plays a recorded run: it does not go with --autoplay or --route");
  return {o, ""};
}

}  // namespace trigon::app
