// One animated figure, standing on its node's pivot. It is posed only when it is drawn, so hidden figures are free.
#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Graphic.h"

namespace fm {

class SkeletonView final : public Graphic {
 public:
  explicit SkeletonView(std::shared_ptr<SkeletonData> data);

  SkeletonData& Data() const { return *data_; }

  // None until one is set.
  const std::shared_ptr<Skin>& GetSkin() const { return skin_; }
  void SetSkin(std::shared_ptr<Skin> skin);

  // Starts an animation from its beginning. Later tracks go over earlier ones. False for an unknown name.
  bool SetAnimation(int track, std::string_view name, bool loop);
  // Empty when the track plays nothing.
  std::string_view AnimationName(int track) const;
  // A cleared track leaves what it moved in the setup pose.
  void ClearTrack(int track);
  void ClearTracks() { tracks_.clear(); }
  // Looks the slots' attachments up again, and winds every track back to its start.
  void SetToSetupPose();

  void Draw(Painter& painter) override;

 private:
  struct Track {
    const SkeletonAnimation* animation = nullptr;
    double startTime = 0;
    bool loop = false;
  };

  void Dress();
  void Pose();
  void Apply(const SkeletonAnimation::Curve& curve, float value);

  std::shared_ptr<SkeletonData> data_;
  std::shared_ptr<Skin> skin_;
  std::vector<Track> tracks_;
  // By slot.
  std::vector<Attachment> shown_;
  std::vector<float> alphas_;
  // By bone.
  std::vector<BonePose> poses_;
  std::vector<Transform> boneToNode_;
};

}  // namespace fm
