/*
 * Reads the reward texts of an inbox message into amounts of three kinds, and sums gifts with
 * saturating additions, so that large totals stay within int.
 */
#include "services/net/InboxItem.h"

#include "engine/core/Numeric.h"
#include "engine/text/Dates.h"
#include "engine/text/Strings.h"

namespace fm {

void InboxGift::ParseData(int amount, std::string_view type) {
  int* field = type == "GEM" ? &gem : type == "MONEY" ? &money : type == "TIMEWARP" ? &timewarp : nullptr;
  if (!field) return;
  *field = amount;
  hasGift = true;
}

void InboxGift::AddGiftFrom(const InboxGift& gift) {
  gem = SaturatingAdd(gem, gift.gem);
  money = SaturatingAdd(money, gift.money);
  timewarp = SaturatingAdd(timewarp, gift.timewarp);
}

void InboxItem::ParseGift(std::string_view reward) {
  if (reward.empty()) return;
  // The gift exists from the first reward text that is not empty, readable or not. `hasGift` is
  // therefore what tells whether an amount was really read.
  if (!gift) gift.emplace();
  const std::vector<std::string> parts = Strings::Split(reward, ',');
  if (parts.size() < 2) return;
  if (const std::optional<int> amount = Strings::ParseInt(parts[0])) gift->ParseData(*amount, parts[1]);
}

std::optional<std::int64_t> InboxItem::ValidFrom() const {
  return Dates::ParseSortable(valid_from);
}

std::optional<std::int64_t> InboxItem::ValidTo() const {
  return Dates::ParseSortable(valid_to);
}

}  // namespace fm
