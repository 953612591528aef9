/*
 * Reads a skeleton's JSON into bones, slots, skins and animations that views share. The text first
 * becomes plain rows whose links are names; the reader then turns those names into list indices,
 * which is why bones come before slots, and slots before skins and animations. Broken links or
 * malformed keys throw, so Parse returns only a completely read skeleton. The lookups and the
 * curve evaluation at the end serve playback.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"

namespace fm {
namespace {

struct BoneRow {
  std::string name, parent;
  float x = 0, y = 0, rotation = 0;
  RECORD_FIELDS(name, parent, x, y, rotation)
};

struct SlotRow {
  std::string name, bone, attachment;
  RECORD_FIELDS(name, bone, attachment)
};

struct AttachmentRow {
  std::string slot, name, sprite, color;
  float x = 0, y = 0, rotation = 0, scale = 1;
  RECORD_FIELDS(slot, name, sprite, color, x, y, rotation, scale)
};

struct SkinRow {
  std::string name;
  std::vector<AttachmentRow> attachments;
  RECORD_FIELDS(name, attachments)
};

struct CurveRow {
  std::string bone, slot, property;
  bool linear = false;
  std::vector<float> keys;
  RECORD_FIELDS(bone, slot, property, linear, keys)
};

struct AnimationRow {
  std::string name;
  float duration = 1;
  std::vector<CurveRow> curves;
  RECORD_FIELDS(name, duration, curves)
};

struct SkeletonFile {
  std::vector<BoneRow> bones;
  std::vector<SlotRow> slots;
  std::vector<SkinRow> skins;
  std::vector<AnimationRow> animations;
  RECORD_FIELDS(bones, slots, skins, animations)
};

class SkeletonReader {
 public:
  SkeletonReader(const std::string& file, Resources& resources, SkeletonData& data)
      : file_(file), resources_(resources), data_(data) {}

  void Read(std::string_view json) {
    const std::optional<SkeletonFile> rows = FromJson<SkeletonFile>(json);
    // The first skin is the fallback that SkeletonView reads without checking, so there must be
    // one.
    if (!rows || rows->skins.empty()) Fail("not a skeleton");
    for (const BoneRow& row : rows->bones) {
      // Searches only the bones added so far, so a parent has to be listed before its children.
      // SkeletonView::Pose relies on that order.
      const int parent = row.parent.empty() ? -1 : IndexOf(data_.bones, row.parent);
      data_.bones.push_back({row.name, parent, {{row.x, row.y}, row.rotation}});
    }
    for (const SlotRow& row : rows->slots) {
      data_.slots.push_back({row.name, IndexOf(data_.bones, row.bone), row.attachment});
    }
    for (const SkinRow& row : rows->skins) {
      Skin& skin = *data_.skins.emplace_back(std::make_shared<Skin>(Skin{row.name}));
      for (const AttachmentRow& attachment : row.attachments) skin.attachments.push_back(ToAttachment(attachment));
    }
    for (const AnimationRow& row : rows->animations) {
      // A looping track takes the remainder by this duration, which has no value for 0.
      if (row.duration <= 0) Fail(row.name + " has no duration");
      data_.animations.push_back({row.name, row.duration});
      for (const CurveRow& curve : row.curves) data_.animations.back().curves.push_back(ToCurve(curve));
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const { throw FatalError(file_ + ": " + message); }

  template <class Named>
  int IndexOf(const std::vector<Named>& list, const std::string& name) const {
    // With duplicate names the first one is found.
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) Fail("no bone or slot named " + name);
    return static_cast<int>(found - list.begin());
  }

  Attachment ToAttachment(const AttachmentRow& row) const {
    SpritePtr sprite = resources_.Load<Sprite>(row.sprite);
    // A missing picture is only logged: the attachment stays with a null sprite, which drawing
    // skips. An unknown slot, by contrast, stops the load.
    if (!sprite) WriteLog(LogLevel::Error, file_ + ": no picture at " + row.sprite);
    return {IndexOf(data_.slots, row.slot), row.name, std::move(sprite),
            Transform::From({row.x, row.y}, row.rotation, {row.scale, row.scale}),
            Color::Parse(row.color).value_or(kWhite)};
  }

  SkeletonAnimation::Curve ToCurve(const CurveRow& row) const {
    const std::optional<CurveProperty> property = EnumFromName<CurveProperty>(row.property, true);
    if (!property) Fail("no property named " + row.property);
    // The list is flat, time then value: 0, 5, 0.5, 10 becomes the keys (0, 5) and (0.5, 10).
    // ValueAt needs at least one key.
    if (row.keys.empty() || row.keys.size() % 2 != 0) Fail("keys come in pairs");
    const int target =
        property == CurveProperty::Alpha ? IndexOf(data_.slots, row.slot) : IndexOf(data_.bones, row.bone);
    SkeletonAnimation::Curve curve{*property, target, row.linear};
    for (std::size_t i = 0; i < row.keys.size(); i += 2) curve.keys.push_back({row.keys[i], row.keys[i + 1]});
    return curve;
  }

  const std::string& file_;
  Resources& resources_;
  SkeletonData& data_;
};

}  // namespace

const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
  const auto found = std::ranges::find_if(attachments, [&](const Attachment& attachment) {
    return attachment.slot == slot && attachment.name == attachmentName;
  });
  return found == attachments.end() ? nullptr : &*found;
}

// Holds the first value before the first key and the last value after the last. Between keys (0,
// 10) and (2, 20), time 0.5 gives t = 0.25: 12.5 when linear, otherwise 11.5625, as the smooth
// curve slows down near both keys. Keys are expected in order of time.
float SkeletonAnimation::Curve::ValueAt(float time) const {
  const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
  if (next == keys.begin()) return keys.front().y;
  if (next == keys.end()) return keys.back().y;
  const Vec2 previous = *(next - 1);
  // `next` is later than `time` and `previous` is not, so the divisor is above zero even where two
  // keys share a time.
  const float t = (time - previous.x) / (next->x - previous.x);
  return Lerp(previous.y, next->y, linear ? t : t * t * (3 - 2 * t));
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, const std::string& file,
                                                  Resources& resources) {
  auto data = std::make_shared<SkeletonData>();
  SkeletonReader(file, resources, *data).Read(json);
  return data;
}

std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view name) const {
  const auto found = std::ranges::find(skins, name, &Skin::name);
  return found == skins.end() ? nullptr : *found;
}

// The pointer leads into the vector, and tracks keep it, so animations must not be added or
// removed while a view plays one.
const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
  return found == animations.end() ? nullptr : &*found;
}

}  // namespace fm
