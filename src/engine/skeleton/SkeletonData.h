// What all views of one skeleton share: bones, slots, skins and animations. docs/templates.md describes the file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/resources/Sprite.h"

namespace fm {

class Resources;

struct Attachment {
  int slot = 0;
  std::string name;
  SpritePtr sprite;
  // Of the sprite's centre, in the bone's space.
  Transform placement;
  Color color;
};

struct Skin {
  std::string name;
  std::vector<Attachment> attachments;

  const Attachment* Find(int slot, std::string_view attachmentName) const;
};

struct BonePose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

NAMED_ENUM(CurveProperty, X, Y, Rotation, ScaleX, ScaleY, Alpha);

struct SkeletonAnimation {
  struct Curve {
    CurveProperty property = CurveProperty::X;
    // A slot for Alpha, otherwise a bone.
    int target = 0;
    bool linear = false;
    // x is the time and y the value; never empty.
    std::vector<Vec2> keys;

    float ValueAt(float time) const;
  };

  std::string name;
  float duration = 1;
  std::vector<Curve> curves;
};

struct SkeletonData {
  struct Bone {
    std::string name;
    // Always an earlier bone; -1 for none.
    int parent = -1;
    BonePose setup;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    std::string attachment;
  };

  // A mistake in the text is a FatalError that names `file`.
  static std::shared_ptr<SkeletonData> Parse(std::string_view json, const std::string& file, Resources& resources);

  std::shared_ptr<Skin> FindSkin(std::string_view name) const;
  const SkeletonAnimation* FindAnimation(std::string_view name) const;

  std::vector<Bone> bones;
  // Drawn in this order.
  std::vector<Slot> slots;
  // The first fills the slots that another leaves empty. Skins composed at run time are appended.
  std::vector<std::shared_ptr<Skin>> skins;
  std::vector<SkeletonAnimation> animations;
};

}  // namespace fm
