/*
 * Writes the captions and figures of the statistics tab from the current world. RefreshText does
 * both and calls RefreshTextMoney for the three amounts, which the money listener also calls by
 * itself to keep them current while the tab is on screen.
 */
#include "presentation/bonus/StatisticsPanel.h"

#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/MoneyText.h"

namespace fm {

using namespace ViewUtility;

void StatisticsPanel::Init(CommandController& controller) {
  Attach(controller);
  // Money changes many times a second, and opening the page or the tab refreshes everything anyway.
  cc->OnMoneyChanged.AddListener([this] {
    // ActiveInHierarchy is also false when a parent is hidden, so neither a closed page nor a tab
    // out of sight costs any formatting.
    if (GetNode().ActiveInHierarchy()) RefreshTextMoney();
  });
}

void StatisticsPanel::RefreshTextMoney() {
  const PlayerWorldData& world = World();
  SetText(*availableCashText, OneLineDollars(world.currentMoney));
  SetText(*revenueAfterLastRenovText, OneLineDollars(world.eraMoney));
  SetText(*revenueLifetimeText, OneLineDollars(world.lifetimeWorldMoney));
}

void StatisticsPanel::RefreshText() {
  const TranslationData& texts = Texts();
  SetText(*playerNameText, texts.Window_Summary_PlayerName);
  SetText(*availableCashLabel, texts.Window_Summary_CurrentCash);
  SetText(*revenueAfterLastRenovLabel, texts.Window_Summary_AfterLastRenovEarning);
  SetText(*revenueLifetimeLabel, texts.Window_Summary_LifetimeEarning);
  SetText(*totalPrestigeLabel, texts.Window_Summary_TotalRenovation);
  SetText(*fameGainedLabel, texts.Window_Summary_StarClaimed);
  SetText(*fameSpentLabel, texts.Window_Summary_StarUsed);
  SetText(*badgesCollectedLabel, texts.Window_Summary_TotalBadges);

  const PlayerWorldData& world = World();
  RefreshTextMoney();
  SetText(*totalPrestigeText, ToText(world.totalWorldRebirth));
  SetText(*fameGainedText, CurrencyText(world.CurrentFamePoint()));
  SetText(*fameSpentText, CurrencyText(world.sacrificedWorldFamePoint));
  // Widening the first term makes the addition 64-bit: two counts of 2,000,000,000 give
  // 4,000,000,000, which a 32-bit int cannot hold.
  SetText(*badgesCollectedText, ToText(std::int64_t{world.sumMilestoneReachedLifetime} + world.sumMilestoneReached));
}

}  // namespace fm
