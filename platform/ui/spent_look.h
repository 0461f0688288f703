// A button that cannot be pressed for now (the hint once used on a level) looks spent: its
// pictures, icon and texts turn grey and pale, and take their colours back when it can be
// pressed again. A part that must stay readable when spent (a count on a badge) is given its own
// spent colour.
#pragma once
#include <vector>

#include "platform/draw/picture.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"

namespace trigon {

class SpentLook : public ComponentOf<SpentLook> {
 public:
  TRIGON_COMPONENT(SpentLook)

  void update() override {
    const Button* button = object().getComponent<Button>();
    const bool spent = button && !button->interactable;
    if (spent == spent_) return;
    spent_ = spent;
    if (spent) {
      saved_.clear();
      collect(object());
      for (Saved& s : saved_)
        if (Color* c = colourOf(s.component)) *c = spentColour(s);
    } else {
      for (const Saved& s : saved_)
        if (Color* c = colourOf(s.component); c && *c == spentColour(s))
          *c = s.rest;  // unless something changed it meanwhile
      saved_.clear();
    }
  }
  bool spent() const { return spent_; }
  // While spent, `c` shows `colour` instead of its greyed colour.
  void spentAs(const Component& c, Color colour) { own_.push_back({c.serial(), colour}); }

 private:
  struct Saved {
    uint64_t component;  // serial: reads as gone once the component is removed
    Color rest;
  };
  static Color* colourOf(Component* c) {
    if (!c) return nullptr;  // gone meanwhile
    if (auto* p = c->as<Picture>()) return &p->color;
    if (auto* i = c->as<IconView>()) return &i->color;
    if (auto* t = c->as<TextLabel>()) return &t->color;
    return nullptr;
  }
  static Color* colourOf(uint64_t serial) { return colourOf(registry::component(serial)); }
  static Color greyed(Color c) {
    const float grey = 0.30f * c.r + 0.59f * c.g + 0.11f * c.b;
    const float g = 0.35f + grey * 0.35f;
    return {g, g, g, c.a * 0.85f};
  }
  Color spentColour(const Saved& s) const {
    for (const Saved& o : own_)
      if (o.component == s.component) return o.rest;
    return greyed(s.rest);
  }
  void collect(SceneObject& o) {
    for (auto& c : o.components())
      if (Color* colour = colourOf(c.get())) saved_.push_back({c->serial(), *colour});
    for (SceneObject* ch : o.children()) collect(*ch);
  }
  bool spent_ = false;
  std::vector<Saved> saved_;
  std::vector<Saved> own_;  // the parts' own spent colours
};

}  // namespace trigon
