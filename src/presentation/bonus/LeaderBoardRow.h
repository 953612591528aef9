// One row of the leaderboard tab, which fills it.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class LeaderBoardRow final : public Component {
 public:
  Handle<Image> altBackgroundImage, profileImage;
  Handle<Label> rankText, playerNameText, businessOwnedText;
  TEMPLATE_FIELDS(altBackgroundImage, profileImage, rankText, playerNameText, businessOwnedText)
};

}  // namespace fm
