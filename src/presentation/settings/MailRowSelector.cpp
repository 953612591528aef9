/*
 * Fills one inbox row from the mail at a given index and sends a click on it to CommandMail with
 * that same index. Label, background and icon follow from the mail's opened and claimed flags.
 */
#include "presentation/settings/MailRowSelector.h"

#include "control/commands/CommandMail.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

namespace {

constexpr int kPreviewLength = 20;

}  // namespace

void MailRowSelector::Show(CommandController& controller, int mailIndex) {
  Attach(controller);
  const MailData& mail = cc->player.mailManager.mails.at(mailIndex);
  OnClick(*openButton, [this, mailIndex] { CommandMail::ClickMailOpen(*cc, mailIndex); });
  SetText(*openButtonText, Texts().OPEN);
  SetText(*mailTitleText, mail.title);
  SetText(*mailContentPreviewText, TextUtility::TripleDots(mail.title, kPreviewLength));

  const bool seen = mail.isOpened || mail.rewardClaimed;
  SetText(*takenLabel, mail.rewardClaimed ? Texts().TAKEN : mail.isOpened ? Texts().READ : "");
  ActiveState(*takenBackground, seen);
  // An unclaimed reward outranks the opened state: a mail that was read but not claimed says READ
  // yet keeps the gift icon.
  mailIcon->SetOverrideSprite(mail.HasUnclaimedReward() ? giftSprite : seen ? openedSprite : nullptr);
  ActiveState(*this, true);
}

}  // namespace fm
