// The game in a web page: the browser host, the game's scenes and the test probe. A level code
// after "#" in the page's address opens that level on the game screen; a damaged one opens the
// menu as usual, with one logged error.
#include <string>

#include "app/page_probe.h"
#include "game/level_codes.h"
#include "platform/hosts/browser/browser_host.h"
#include "platform/log/log.h"
#include "scenes/game_setup.h"

int main() {
  using namespace trigon;
  BrowserHost& host = BrowserHost::open();
  GameSetup setup;
  if (const std::string fragment = host.addressFragment(); !fragment.empty()) {
    std::string why;
    setup.openLevel = levelFromCode(fragment, &why);
    if (!setup.openLevel) {
      log::error("the page's link opens no level, so the menu shows: " + why);
      setup.damagedLink = true;
    }
  }
  setupPlayedGame(host.engine(), setup);
  startGame(host.engine(), setup);
  host.setProbe([&host](std::string_view query) { return probeGame(host.engine(), query); });
  host.run();
  return 0;
}
