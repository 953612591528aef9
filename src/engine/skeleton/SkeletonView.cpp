/*
 * Plays animations on a shared skeleton and draws the result. Dress picks the attachments when the
 * skin changes; Draw then has Pose work out the bones from the setup pose and the tracks, and
 * paints the slots in order. Tracks store a start time and no running position, so a figure that
 * was not drawn for a while resumes at the right moment.
 */
#include "engine/skeleton/SkeletonView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/Painter.h"

namespace fm {

// The later initializers read data_ and not `data`, which has been moved from, so data_ must stay
// declared before them.
SkeletonView::SkeletonView(std::shared_ptr<SkeletonData> data)
    : data_(std::move(data)), poses_(data_->bones.size()), boneToNode_(data_->bones.size()) {
  Dress();
}

void SkeletonView::SetSkin(std::shared_ptr<Skin> skin) {
  skin_ = std::move(skin);
  Dress();
}

void SkeletonView::Dress() {
  shown_.assign(data_->slots.size(), {});
  for (int slot = 0; slot < std::ssize(shown_); ++slot) {
    const std::string& name = data_->slots[slot].attachment;
    const Attachment* attachment = skin_ ? skin_->Find(slot, name) : nullptr;
    if (!attachment) attachment = data_->skins.front()->Find(slot, name);
    // A copy, so later changes to a skin show only after Dress runs again. A slot without a match
    // keeps a null sprite and is not drawn.
    if (attachment) shown_[slot] = *attachment;
  }
}

bool SkeletonView::SetAnimation(int track, std::string_view name, bool loop) {
  const SkeletonAnimation* animation = data_->FindAnimation(name);
  if (!animation || track < 0) return false;
  if (track >= std::ssize(tracks_)) tracks_.resize(track + 1);
  tracks_[track] = {animation, Engine::Get().Time(), loop};
  return true;
}

std::string_view SkeletonView::AnimationName(int track) const {
  if (track < 0 || track >= std::ssize(tracks_) || !tracks_[track].animation) return {};
  return tracks_[track].animation->name;
}

void SkeletonView::ClearTrack(int track) {
  if (track >= 0 && track < std::ssize(tracks_)) tracks_[track] = {};
}

void SkeletonView::SetToSetupPose() {
  Dress();
  for (Track& track : tracks_) track.startTime = Engine::Get().Time();
}

void SkeletonView::Pose() {
  std::ranges::transform(data_->bones, poses_.begin(), &SkeletonData::Bone::setup);
  alphas_.assign(shown_.size(), 1);
  for (const Track& track : tracks_) {
    if (!track.animation) continue;
    const double played = Engine::Get().Time() - track.startTime;
    // A loop of 2 seconds played for 5 stands at 1. Without looping, time runs past the end and
    // ValueAt holds the last key.
    const auto time = static_cast<float>(track.loop ? std::fmod(played, track.animation->duration) : played);
    for (const SkeletonAnimation::Curve& curve : track.animation->curves) Apply(curve, curve.ValueAt(time));
  }
  // Parents come before their children in the list, so boneToNode_[parent] is already up to date.
  for (std::size_t i = 0; i < poses_.size(); ++i) {
    const Transform own = Transform::From(poses_[i].position, poses_[i].rotation, poses_[i].scale);
    const int parent = data_->bones[i].parent;
    boneToNode_[i] = parent < 0 ? own : boneToNode_[parent] * own;
  }
}

// Position and rotation are offsets from the setup pose, while scale and alpha replace the value.
// With setup rotation 30, a curve value of 10 gives 40, and a later track's -5 then gives 25, not
// 35.
void SkeletonView::Apply(const SkeletonAnimation::Curve& curve, float value) {
  const int i = curve.target;
  switch (curve.property) {
    case CurveProperty::X: poses_[i].position.x = data_->bones[i].setup.position.x + value; break;
    case CurveProperty::Y: poses_[i].position.y = data_->bones[i].setup.position.y + value; break;
    case CurveProperty::Rotation: poses_[i].rotation = data_->bones[i].setup.rotation + value; break;
    case CurveProperty::ScaleX: poses_[i].scale.x = value; break;
    case CurveProperty::ScaleY: poses_[i].scale.y = value; break;
    case CurveProperty::Alpha: alphas_[i] = value; break;
  }
}

void SkeletonView::Draw(Painter& painter) {
  // No figure reaches further than this from its feet.
  constexpr Rect kReach{{-260, -60}, {260, 420}};
  if (!painter.IsVisible(kReach)) return;
  Pose();
  const float detail = std::abs(GetNode().LocalScale().y);
  for (std::size_t slot = 0; slot < shown_.size(); ++slot) {
    const Attachment& part = shown_[slot];
    if (!part.sprite || alphas_[slot] <= 0) continue;
    const Color color = GetColor() * shade * part.color * kWhite.WithAlpha(alphas_[slot]);
    painter.DrawSprite(*part.sprite, boneToNode_[data_->slots[slot].bone] * part.placement, detail, color);
  }
}

}  // namespace fm
