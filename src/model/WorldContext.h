// What the model asks of the running game. CommandController implements it.
#pragma once

namespace fm {

class PackageData;
class PlayerData;

class WorldContext {
 public:
  virtual ~WorldContext() = default;

  virtual PlayerData& Player() = 0;

  // The price on the business's buy button, under the selected buy multiplier.
  virtual double BuyBusinessPriceById(int businessId) = 0;

  // A milestone group moved between two indexes of its list; -1 is none reached, and group 0 is all businesses.
  virtual void EnqueueMilestoneNotice(int businessId, int previous, int reached) = 0;

  // The congratulation on reaching every milestone, which offers a hard reset. It exists once the screen is built.
  virtual bool HasHardResetOffer() = 0;
  virtual void ShowHardResetOffer() = 0;

  virtual void ShowOfferingPopup(const PackageData& package) = 0;
  virtual int PlayTimeTotalInSeconds() = 0;
};

}  // namespace fm
