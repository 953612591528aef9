// A stand-in for the advert service that never has an advert, which leaves every reward to the built-in video.
#pragma once

#include "services/ads/AdService.h"

namespace fm {

class NoAdverts final : public AdService {
 public:
  void SetListener(Listener listener) override { listener_ = std::move(listener); }
  void SetConsent(bool) override {}
  void Start(const std::string&, const std::vector<TextMap>&) override {}
  void LoadPlugins(AdsType, const std::string&) override {}
  void CreateBanner(const std::string& unitId, BannerPosition) override { Request(AdsType::Banner, unitId); }
  void SetBannerVisible(const std::string&, bool) override {}
  void Request(AdsType type, const std::string& unitId) override;
  void Show(AdsType type, const std::string& unitId) override;

 private:
  void Fail(AdsType type, AdEventKind kind, const std::string& unitId);

  Listener listener_;
};

}  // namespace fm
