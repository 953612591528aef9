// A sensible player with one finger, who acts only through the game's commands and watches no adverts.
#pragma once

namespace fm {

class BusinessData;
class CommandController;
class PlayerWorldData;

class SimulatedPlayer {
 public:
  static constexpr float kSecondsPerTurn = 0.5f;

  // With `spendsCrystals`, they go on memento slots and on the largest profit booster.
  SimulatedPlayer(CommandController& cc, bool spendsCrystals);

  // Does at most one thing. `secondsLeft` is how much longer the player will stay.
  void TakeTurn(double secondsLeft);
  // Taps on a zone's buy button so far.
  int Purchases() const { return purchases_; }

 private:
  bool CollectOfflineEarning();
  bool CatchFlyingItem();
  bool SpendCrystals();
  bool CraftMemento();
  bool Renovate(double secondsLeft);
  bool Feed();
  bool Hire();
  bool Boost();
  bool Buy(double secondsLeft);
  BusinessData* BestWithoutCaretaker() const;

  CommandController& cc_;
  PlayerWorldData& world_;
  bool spendsCrystals_;
  bool fedLastTurn_ = false;
  int purchases_ = 0;
};

}  // namespace fm
