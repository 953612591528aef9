// The leaderboard tab. Its entries are made-up samples, and say so on screen: no service is asked.
#pragma once

#include "model/missions/RankData.h"
#include "presentation/Presenter.h"

namespace fm {

class LeaderBoardRow;

class LeaderboardPanel final : public TextPresenter {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;

  Handle<Node> content;
  Handle<Label> globalLeaderboardText;
  // Drawn as unavailable, and bound to nothing.
  Handle<Image> connectImage;
  Handle<Button> connectButton;
  TEMPLATE_FIELDS(content, connectImage, connectButton, globalLeaderboardText)

  std::vector<RankData> ranks;
  std::vector<Handle<LeaderBoardRow>> rows;
};

}  // namespace fm
