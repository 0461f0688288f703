// Sharing the level in play as a link with its level code; a link of a shipped level is titled
// by its number.
#include "game/game_manager.h"
#include "game/level_codes.h"
#include "interaction/deferred_actions.h"
#include "level/levels_generator.h"
#include "level/solution_generator.h"
#include "platform/draw/picture.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace trigon {

// Gives the page address with the code after "#", the bare code when there is no address, or an
// empty string when no code can be made.
std::string GameManager::shareLink() const {
  std::string why;
  // A level outside the numbered list carries its own layout and record; otherwise both are looked
  // up by currentlevel.
  const ExtraLevel* extra = extraLevel();
  const std::optional<std::string> code =
      extra ? codeOfLevel(extra->layout, extra->record, &why)
            : codeOfLevel(levelGen->layoutOf(currentlevel), solution->recordOf(currentlevel), &why);
  if (!code) {
    log::error("the level in play cannot be shared: " + why);
    return {};
  }
  const std::string& page = use<DeviceLinks>().pageAddress();
  return page.empty() ? *code : page + "#" + *code;
}

void GameManager::ShareLevel() {
  const std::string link = shareLink();
  if (link.empty()) return;
  const std::string title = "Trigon - " + levelText->text;
  const ShareResult r = use<DeviceLinks>().shareLink(title, link);
  if (r == ShareResult::Sheet) return;  // the system's sheet says what happens
  const std::string note =
      r == ShareResult::Copied ? "Link copied" : "Sharing is not possible here";
  // Numbers this note so that an older timer cannot hide a newer one. With notes at 0 s and 1.5 s,
  // the first timer finds 2 instead of 1 at 2 s and leaves the text up until 3.5 s.
  const int shown = ++shareNotes_;
  for (Ref<TextLabel>& n : ShareNotes)
    if (TextLabel* label = n.get()) {
      label->text = note;
      label->object().setActive(true);
    }
  Utils::Invoke(2.0f, [self = Ref<GameManager>(this), shown] {
    if (!self || self->shareNotes_ != shown) return;
    for (Ref<TextLabel>& n : self->ShareNotes)
      if (TextLabel* label = n.get()) label->object().setActive(false);
  });
}

}  // namespace trigon
