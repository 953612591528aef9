/*
 * Prices time away by scaling an earning rate with a configured constant and the offline buff,
 * then multiplying by the time and a bonus. It also keeps the last result as text and logs it.
 */
#include "model/business/OfflineEarning.h"

#include "framework/KEP.h"
#include "model/config/WorldConfig.h"
#include "model/text/CurrencyTuple.h"
#include "model/util/EconomyMath.h"
#include "model/util/TimeUtility.h"

namespace fm {

double OfflineEarning::MoneyProduced_ByTotalEarningByOfflineTime(double totalEarning, std::int64_t offlineTime,
                                                                 double bonusMultiplier) {
  const double perSecond =
      wc_->extraConfig.constFactorOfflineEarningAndFlyingItem * totalEarning * offlineEarningEffectBuffCache;
  // With a constant of 0.5, earnings of 100, a buff of 2, 60 seconds and no bonus, the result is
  // 60 * 100 = 6000.
  const double money = MaxOf(1, bonusMultiplier) * (static_cast<double>(offlineTime) * perSecond);

  const std::string shown = CurrencyText(money);
  // Overwritten by each calculation, so it shows the latest one only.
  debugText = Format("{0}\n$ {1}", TimeUtility::CurrentTime(), shown);
  LogRefStacktrace("MoneyProduced_ByTotalEarningByOfflineTime", Format("MoneyProduced: {0}", shown));
  return money;
}

// Shows the inputs without the bonus multiplier.
std::string OfflineEarning::PrintStatus(double totalEarning, std::int64_t offlineTime) const {
  return Format("Const Factor: {0}\nEffect Buff: {1}\nTotal Earning (/sec): ${2}\nOffline Time: {3}",
                wc_->extraConfig.constFactorOfflineEarningAndFlyingItem, offlineEarningEffectBuffCache,
                CurrencyText(totalEarning), CurrencyText(static_cast<double>(offlineTime)));
}

void OfflineEarning::LogRefStacktrace(std::string_view fun, std::string_view msg) {
  KEP::RefStacktrace(TABLE_NAME, fun, msg);
}

void OfflineEarning::LogRefCritical(std::string_view fun, std::string_view msg) {
  KEP::RefCritical(TABLE_NAME, fun, msg);
}

}  // namespace fm
