// The eighteen tester pages. Making one adds its tab, so the order here is the order of the menu.
#pragma once

#include <memory>

#include "debug/menu/TesterPage.h"

namespace fm {

using TesterPages = std::vector<std::unique_ptr<TesterPage>>;

// Money, businesses, caretakers, missions, fame and boosters.
void AddParkPages(DebugManager& manager, TesterPages& pages);
// What comes on a timer, for an advert, or as an offer.
void AddBonusPages(DebugManager& manager, TesterPages& pages);
// Settings, the tutorial and stored data.
void AddStatePages(DebugManager& manager, TesterPages& pages);

template <class... Pages>
void AddPages(DebugManager& manager, TesterPages& pages) {
  (pages.push_back(std::make_unique<Pages>(manager)), ...);
}

// Has no controls of its own: the advert tests are among the manager's actions.
class VideoAdsDebug {
 public:
  explicit VideoAdsDebug(DebugManager& manager) : DM(manager) {}

  DebugManager& DM;
};

}  // namespace fm
