// The pictures of the game's things. Each answers none when there is no such picture.
#pragma once

#include "engine/resources/Sprite.h"
#include "model/Enums.h"

namespace fm {

class BoosterItemConfig;
class CommandController;
class FameItemData;

namespace CommandAssets {

// The two caretaker prizes have no icon.
SpritePtr AssetSprite_ClawMachineReward(CommandController& cc, ClawMachineRewardType typ, bool isIcon);
SpritePtr AssetSprite_Booster(CommandController& cc, const BoosterItemConfig& item);
// 0 stands for all businesses.
SpritePtr AssetSprite_BusinessIcon(CommandController& cc, int busId);
SpritePtr AssetSprite_Emoji(CommandController& cc, int emojiId);
SpritePtr AssetSprite_Tutorial(CommandController& cc, int tutorId);
SpritePtr AssetSprite_CaretakerBuffIcon(CommandController& cc, BuffType bufftype);
SpritePtr AssetSprite_Memento(CommandController& cc, const FameItemData& memento);
SpritePtr AssetSprite_Tree(CommandController& cc);

}  // namespace CommandAssets

}  // namespace fm
