/*
 * Fills a list of rows from a fixed set of ranks, made in Init and drawn by RefreshText.
 */
#include "presentation/bonus/LeaderboardPanel.h"

#include "control/commands/CommandAssets.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/bonus/LeaderBoardRow.h"

namespace fm {

using namespace ViewUtility;

void LeaderboardPanel::Init(CommandController& controller) {
  Attach(controller);
  // Must be in falling order and set before RefreshText: a rank is just the place in this list,
  // and nothing sorts it.
  ranks = {{"Marigold Fenwick", 184250}, {"Tobias Thistle", 96410}, {"Wren Okafor", 51875}, {"Juniper Vale", 20340},
           {"Anselm Brook", 8712},       {"Priya Larkspur", 3605},  {"Otto Hazelby", 1290}, {"Mei Sorrel", 468},
           {"Barnaby Reed", 125},        {"Ines Clover", 37},       {"Pip Tansy", 1}};
  RefreshText();
}

void LeaderboardPanel::RefreshText() {
  SetText(*globalLeaderboardText, Texts().GLOBAL_LEADERBOARD);
  Spawner().SpawnLeaderBoardRow(*content, rows, static_cast<int>(ranks.size()));

  const std::vector<std::shared_ptr<BusinessData>>& zones = World().businessDatas;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    LeaderBoardRow& row = *rows[i];
    // Rows are kept between refreshes, so those beyond the ranks are hidden rather than read past
    // the end.
    ActiveState(row, i < ranks.size());
    if (i >= ranks.size()) continue;

    // Stripes the second row, the fourth and so on.
    ActiveState(*row.altBackgroundImage, i % 2 == 1);
    // The park's animals sit for the portraits, the grandest first.
    const int portrait = i < zones.size() ? zones[zones.size() - 1 - i]->id : 0;
    // With 10 zones the first row takes zones[9] and the tenth zones[0]; an eleventh falls back on
    // id 0.
    row.profileImage->SetSprite(CommandAssets::AssetSprite_BusinessIcon(*cc, portrait));
    SetText(*row.rankText, ToText(i + 1));
    SetText(*row.playerNameText, ranks[i].playerName);
    SetText(*row.businessOwnedText, ToText(ranks[i].businessOwned));
  }
}

}  // namespace fm
