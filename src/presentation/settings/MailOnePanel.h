// One opened mail, laid over the inbox's list: its text, its reward, and what can be done with it.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class MailOnePanel final : public Presenter {
 public:
  void Show(CommandController& controller, int mailIndex);

  Handle<Image> mailImage, shortBackground;
  Handle<Label> mailTitleText, shortText, shortUpperText, shortRewardText, longText;
  Handle<Button> backButton, deleteButton, claimedLinkButton, claimDeleteButton;
  Handle<Label> deleteButtonText, claimedLinkButtonText, claimDeleteButtonText;
  SpritePtr moneySprite, claimSprite, claimPressedSprite;
  TEMPLATE_FIELDS(mailImage, shortBackground, mailTitleText, shortText, shortUpperText, shortRewardText, longText,
                  backButton, deleteButton, claimedLinkButton, claimDeleteButton, deleteButtonText,
                  claimedLinkButtonText, claimDeleteButtonText, moneySprite, claimSprite, claimPressedSprite)

 private:
  void ShowContent(const MailData& mail);
  void ShowButtons(const MailData& mail, int mailIndex);
};

}  // namespace fm
