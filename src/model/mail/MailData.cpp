/*
 * Builds two sample mails, one carrying a reward and the other a link. Fields left out keep the
 * header's initializers, so both start unopened and unclaimed.
 */
#include "model/mail/MailData.h"

namespace fm {

namespace {

constexpr const char* kMakerSite = "https://fallowmere.example/";

}  // namespace

MailData MailData::ShortExample() {
  return {
      .id = 1,
      .title = "You've got crystal",
      .content = "Congratulations",
      .rewardType = MissionReward::MRCrystal,
      .rewardText = "Bla bla",
      .rewardValue = 100,
  };
}

// No rewardType is set, so it stays MRNothing and HasReward is false.
MailData MailData::LongExample() {
  return {
      .id = 2,
      .title = "Important Long Notification",
      .content =
          "Dama in prato viridi quiescit, anates in stagno natant, et vulpes sub quercu vetere dormit. Custodes mane "
          "portas aperiunt atque hospites laeti per semitas ambulant.\n\n"
          "Vespere noctua e silva vocat, lutrae in rivo ludunt, et erinaceus inter folia cenam quaerit. Cras hortus "
          "maior erit, et omnia animalia te exspectabunt.",
      .link = kMakerSite,
  };
}

}  // namespace fm
