// The board breaking like glass: the pane cracks from an impact point into shards that fly
// apart, spin, fall and fade, with a flash and glitter at the impact, about a second.
#pragma once
#include <vector>

#include "audio/visual_effects/timed_effect.h"
#include "platform/scene/ref.h"

namespace trigon {

class GlassbreakEffect : public ComponentOf<GlassbreakEffect, TimedEffect> {
 public:
  TRIGON_COMPONENT(GlassbreakEffect)
  GlassbreakEffect();

  // The pane that breaks: the board's area in world units.
  Vec2 boardCenter{0.0f, 1.75f};
  Vec2 boardSize{5.4f, 3.5f};
  float gravity = 13.0f;  // world units / s²
  // When set, the shown world pictures under these objects (the board and its placed tiles)
  // are what breaks, each cell into a few shards of its own colour; otherwise a glass pane
  // over the board's area. Their places are read when the effect starts, so it can start in
  // the frame that removes them.
  std::vector<ObjectRef> breakObjects;

  size_t shardCount() const { return shards_.size(); }

  void draw(DrawContext& ctx) override;

 protected:
  void restart(fx::EffectRandom& random) override;

 private:
  struct Shard {
    std::vector<Vec2> outline;  // around its own centre
    Vec2 centre;
    Vec2 velocity;
    float spin;     // degrees per second
    float release;  // the crack reaches the shard this many seconds after the impact
    Color fill, edge;
  };
  struct Glint {
    Vec2 from, velocity;
    float size, spin, life;
    Color color;
  };
  void breakPane(fx::EffectRandom& random);
  // False when there was nothing shown to break.
  bool breakPictures(fx::EffectRandom& random);
  void addShard(std::vector<Vec2> outline, Color fill, Color edge, fx::EffectRandom& random);

  Vec2 impact_{};
  std::vector<Shard> shards_;
  std::vector<Glint> glints_;
};

}  // namespace trigon
