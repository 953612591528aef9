// How often the player did this or that in one world. They are stored with the world and reported to analytics; no
// rule of the game reads them.
#pragma once

#include <vector>

#include "model/Enums.h"

namespace fm {

// The single counters are public, start at zero and are not touched by the methods here, so the
// code that sees an event has to raise the matching one itself. Events that concern a particular
// booster go through the Track methods instead, which keep one list per kind of event.
struct WorldUsageCounters {
  // Like the four methods below, this only picks the list. The shared helper drops a type outside
  // the enum's range, so a list stays empty until its first valid event.
  void TrackBoosterTapped(BoosterType type) { TrackingBoosterInc(trackingBoosterCountTapped, type); }
  void TrackBoosterPopup(BoosterType type) { TrackingBoosterInc(trackingBoosterCountPopup, type); }
  void TrackBoosterYes(BoosterType type) { TrackingBoosterInc(trackingBoosterCountYes, type); }
  void TrackBoosterCancel(BoosterType type) { TrackingBoosterInc(trackingBoosterCountCancel, type); }
  void TrackBoosterCollect(BoosterType type) { TrackingBoosterInc(trackingBoosterCountCollect, type); }
  // The list grows to one entry per booster type on first use.
  static void TrackingBoosterInc(std::vector<int>& counts, BoosterType type);
  // Reads without growing the list: an index past its end, as in a list that is still empty, gives
  // 0.
  static int TrackingBoosterGet(const std::vector<int>& counts, BoosterType type);

  int specialCaretakerCount = 0;
  int frenzyModeCount = 0;
  int flyingItemGetCount = 0;
  int flyingItemCatchCount = 0;

  // The claw machine.
  int craneToyButton = 0;
  int craneToyPopUp = 0;
  int craneToyVideoButtonTap = 0;
  int craneToyVideoWatch = 0;
  int craneToyGachaButton = 0;
  int craneToyRewardPopUp = 0;
  int craneToyCollectReward = 0;
  int craneToyExit = 0;

  int frenzyButton = 0;
  int frenzyPopUp = 0;
  int frenzyVideoButtonTap = 0;
  int frenzyVideoWatch = 0;
  int frenzyExit = 0;
  int frenzyExtendVideoPopUp = 0;
  int frenzyExtendVideoButtonTap = 0;
  int frenzyExtendVideoWatch = 0;
  int frenzyExtendExit = 0;

  int flyingItemVideoGet = 0;
  int flyingItemVideoTap = 0;
  int flyingItemVideoNotAvailablePopUp = 0;
  int flyingItemVideoNotAvailableCollect = 0;
  int flyingItemVideoAvailablePopUp = 0;
  int flyingItemVideoAvailableTapWatchVideoButton = 0;
  int flyingItemVideoAvailableWatch = 0;
  int flyingItemVideoAvailableCollectNoVideo = 0;
  int flyingItemCrystalGet = 0;
  int flyingItemCrystalTap = 0;
  int flyingItemCrystalPopUp = 0;
  int flyingItemCrystalTapCrystalButton = 0;
  int flyingItemCrystalCollectNoCrystal = 0;

  int boosterIconTap = 0;
  int boosterPagePopUp = 0;
  int boosterExit = 0;
  int openStoreFromHudCrystal = 0;

  // The offer of a hard reset.
  int milestoneCompletePopUp = 0;
  int milestoneCompleteHardResetTap = 0;
  int milestoneCompleteExit = 0;

  int caretakerPageTapped = 0;
  int caretakerPageUnassignedTabTapped = 0;
  int caretakerPageSpecialTabTapped = 0;

  // The renovation page.
  int renewVoskButtonTapped = 0;
  int drawMementoPageTabTapped = 0;
  int renewVoskPageTabTapped = 0;

  // Plain totals, not split by BoosterType, unlike the lists below.
  int multiplierFromBoosterCount = 0;
  int multiplierFromClawCount = 0;
  int earningSpeedFromBoosterCount = 0;
  int earningSpeedFromClawCount = 0;
  int timeWarpFromBoosterCount = 0;
  int completeSuggestedMilestoneCount = 0;

  // By BoosterType.
  std::vector<int> trackingBoosterCountTapped;
  // The position in each list is the enum's number, so renumbering BoosterType would attach counts
  // already held to other boosters.
  std::vector<int> trackingBoosterCountPopup;
  std::vector<int> trackingBoosterCountYes;
  std::vector<int> trackingBoosterCountCancel;
  std::vector<int> trackingBoosterCountCollect;

  // One counter per page, independent of the per-type lists above.
  int boosterTimeWarpPageCount = 0;
  int boosterCareTakerPageCount = 0;
  int boosterMultipliersPageCount = 0;
  int boosterMiscPageCount = 0;

  // The advert multiplier.
  int jukeboxIconCount = 0;
  int jukeboxPageCount = 0;
  int jukeboxVideoTapCount = 0;
  int jukeboxVideoWatchCount = 0;
  int jukeboxExtendVideoTapCount = 0;
  int jukeboxExtendVideoWatchCount = 0;
};

}  // namespace fm
