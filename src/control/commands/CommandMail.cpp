/*
 * Hands inbox clicks to the player's mail manager, pays rewards through the controller's money and
 * crystal triggers, and then invokes OnMailChanged. A claim or a take-all that finds nothing to
 * take returns before that.
 */
#include "control/commands/CommandMail.h"

#include <algorithm>

#include "control/CommandController.h"
#include "framework/KEP.h"

namespace fm::CommandMail {

namespace {

bool GoesWithTakeAll(const MailData& mail) {
  return !mail.isOpened && mail.HasUnclaimedReward();
}

// Gold and crystals are the only types paid. For any other type both tests fail and no balance
// changes.
void Pay(CommandController& cc, MissionReward type, double amount, CrystalSource source) {
  if (type == MissionReward::MRGold) cc.TriggerMoneyChanged(amount);
  if (type == MissionReward::MRCrystal) cc.TriggerCrystalChanged(source, amount, true);
}

}  // namespace

void ClickMailOpen(CommandController& cc, int mailIndex) {
  cc.player.mailManager.Open(mailIndex);
  cc.OnMailChanged.Invoke();
}

void ClickMailClaim(CommandController& cc, int mailIndex) {
  const MailData* mail = cc.player.mailManager.Find(mailIndex);
  if (!mail || !mail->HasUnclaimedReward()) return;
  KEP::Trace("MailClaim {0}", mailIndex);
  Pay(cc, mail->rewardType, mail->rewardValue, CrystalSource::InboxClaimItem);
  cc.player.mailManager.Claim(mailIndex);
  cc.OnMailChanged.Invoke();
}

// Shares its test with ClickMailTakeAll, so it is true exactly when that would find a mail to
// take.
bool CanTakeAll(CommandController& cc) {
  return std::ranges::any_of(cc.player.mailManager.mails, GoesWithTakeAll);
}

// Sums by type first, so gold mails of 100 and 50 become one payment of 150. The mails are marked
// claimed, but isOpened is left as it was.
void ClickMailTakeAll(CommandController& cc) {
  OrderedMap<MissionReward, double> sums;
  for (MailData& mail : cc.player.mailManager.mails) {
    if (!GoesWithTakeAll(mail)) continue;
    sums[mail.rewardType] += mail.rewardValue;
    mail.rewardClaimed = true;
  }
  if (sums.empty()) return;

  for (const MissionReward type : {MissionReward::MRGold, MissionReward::MRCrystal}) {
    if (const double* sum = sums.Find(type)) Pay(cc, type, *sum, CrystalSource::InboxClaimAll);
  }
  cc.OnMailChanged.Invoke();
}

void ClickMailDelete(CommandController& cc, int mailIndex) {
  KEP::Trace("MailDelete {0}", mailIndex);
  cc.player.mailManager.Delete(mailIndex);
  cc.OnMailChanged.Invoke();
}

}  // namespace fm::CommandMail
