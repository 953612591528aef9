/*
 * Shows one mail, its text first and then the buttons that fit its state. Whether the mail has a
 * reward picks the layout, and whether that reward is claimed, or a link is present, picks the
 * buttons. Show can be called again on an open panel to redraw it.
 */
#include "presentation/settings/MailOnePanel.h"

#include "control/commands/CommandMail.h"
#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollView.h"
#include "model/text/CurrencyTuple.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void MailOnePanel::Show(CommandController& controller, int mailIndex) {
  Attach(controller);
  // The index must be that of an existing mail, as at() throws for any other. The click handlers
  // keep the index too, and not the mail.
  const MailData& mail = cc->player.mailManager.mails.at(mailIndex);
  const bool opening = ActiveState(*this, true);
  ShowContent(mail);
  ShowButtons(mail, mailIndex);
  // Only a panel that was closed goes back to the top, so a redraw leaves the reader's place
  // alone.
  if (opening) GetNode().GetComponentInChildren<ScrollView>()->ScrollTo(0);
}

void MailOnePanel::ShowContent(const MailData& mail) {
  const bool reward = mail.HasReward();
  SetText(*mailTitleText, mail.title);
  // A mail with a reward uses the short text, which leaves room for the picture and the amount.
  SetText(reward ? *shortText : *longText, mail.content);
  ActiveState(*longText, !reward);
  ActiveState(*shortText, reward);
  ActiveState(*shortBackground, reward);
  // The reward's picture and texts keep their old content here.
  if (!reward) return;

  const bool money = mail.rewardType == MissionReward::MRGold;
  ToggleSprite(*mailImage, moneySprite, money);
  SetText(*shortUpperText, mail.rewardText);
  SetText(*shortRewardText,
          money ? CurrencyTuple::currency + CurrencyText(mail.rewardValue) : Format("{0} crystals", mail.rewardValue));
}

// Either one button claims or deletes, or Delete stands beside a link or a reward that has been taken.
void MailOnePanel::ShowButtons(const MailData& mail, int mailIndex) {
  const Action claim = [this, mailIndex] { CommandMail::ClickMailClaim(*cc, mailIndex); };
  const Action remove = [this, mailIndex] { CommandMail::ClickMailDelete(*cc, mailIndex); };
  const bool reward = mail.HasReward();
  // An unclaimed reward gives one button, Claim, and a claimed one gives Delete beside Taken.
  // Without a reward, a link gives Delete beside Open, and a plain mail gives Delete alone.
  const bool paired = reward ? mail.rewardClaimed : !mail.link.empty();

  ActiveState(*claimDeleteButton, !paired);
  ToggleSprite(*claimDeleteButton, claimSprite, reward);
  // As a delete button it borrows the pressed look of the real one.
  claimDeleteButton->pressedSprite = reward ? claimPressedSprite : deleteButton->pressedSprite;
  OnClick(*claimDeleteButton, reward ? claim : remove);
  SetText(*claimDeleteButtonText, reward ? Texts().CLAIM : Texts().DELETE);

  ActiveState(*deleteButton, paired);
  OnClick(*deleteButton, remove);
  SetText(*deleteButtonText, Texts().DELETE);

  ActiveState(*claimedLinkButton, paired);
  // For a claimed reward this button is just a label, so it takes no taps; it opens something only
  // for a link.
  SetInteract(*claimedLinkButton, !reward);
  // The link is copied into the handler, which therefore doesn't depend on the mail staying in the
  // list.
  OnClick(*claimedLinkButton, [link = mail.link] { Engine::Get().OpenUrl(link); });
  SetText(*claimedLinkButtonText, reward ? Texts().TAKEN : Texts().OPEN_LINK);
}

}  // namespace fm
