// The game in a web page: the browser host, the game's scenes and the test probe.
#include "app/page_probe.h"
#include "platform/hosts/browser/browser_host.h"
#include "scenes/game_setup.h"

int main() {
  using namespace trigon;
  BrowserHost& host = BrowserHost::open();
  const GameSetup setup;
  setupGame(host.engine(), setup);
  startGame(host.engine(), setup);
  host.setProbe([&host](std::string_view query) { return probeGame(host.engine(), query); });
  host.run();
  return 0;
}
