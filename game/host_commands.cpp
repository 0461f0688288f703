// Host commands reach the screen switcher and the game controller of the scene in play.
#include "game/host_commands.h"

#include "game/game_manager.h"
#include "game/ui_manager.h"

namespace trigon {

void HostCommands::awake() {
  use<HostControls>().setCommandHandler([](HostCommand c) {
    GameManager* gm = GameManager::Instance.get();
    UIManager* ui = gm ? gm->manager.get() : nullptr;
    if (!ui) return;
    switch (c) {
      case HostCommand::Back:
        ui->Back();
        break;
      case HostCommand::Undo:
        if (ui->Game->shown()) gm->Undo();
        break;
    }
  });
}

void HostCommands::update() {
  GameManager* gm = GameManager::Instance.get();
  if (UIManager* ui = gm ? gm->manager.get() : nullptr)
    use<HostControls>().setBackDepth(ui->BackSteps());
}

void HostCommands::onDestroy() {
  // The next scene's commands go to its own screens; until then there is nobody to ask.
  use<HostControls>().setCommandHandler({});
}

}  // namespace trigon
