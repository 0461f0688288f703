// The screen switcher: menu, stage (level select) and game screen, shown and hidden; the
// menu's sound button and the pulse of the start control.
#pragma once
#include "platform/scene/component.h"

namespace trigon {

class UIManager : public ComponentOf<UIManager> {
 public:
  TRIGON_COMPONENT(UIManager)

  ObjectRef MenuBackground;
  ObjectRef GameBackground;
  ObjectRef Menu;
  ObjectRef Stage;
  ObjectRef Game;
  ObjectRef Startbutton;
  ObjectRef SoundBtn;
  // The menu's way straight back into play: shown once any level is completed.
  ObjectRef ContinueButton;

  void awake() override { GotoMenu(); }
  void start() override;

  void GotoMenu();
  void PlayGame();
  void SelectLevel(int t);
  void SelectLevel(SceneObject& t);
  void SoundToogle();
  void SetSoundVisual(int On);
  void PlayClick();
  // Opens the highest open level on the game screen (the level after the highest completed,
  // or the last level once all are done). Does nothing before any level is completed.
  void Continue();
  // The level Continue opens, or 0 while no level is completed.
  int ContinueLevel() const;
};

// Keeps the first object that carries it alive across scene loads; a later one removes only
// itself.
class DontDestroy : public ComponentOf<DontDestroy> {
 public:
  TRIGON_COMPONENT(DontDestroy)
  static inline Ref<DontDestroy> Instance;
  void awake() override;
};

// The boot scene's hand-over: loads the main scene 0.5 s after the boot scene starts.
class LoadScene : public ComponentOf<LoadScene> {
 public:
  TRIGON_COMPONENT(LoadScene)
  float delay = 0.5f;
  int mainScene = 1;
  void start() override;
  void Load();
};

}  // namespace trigon
