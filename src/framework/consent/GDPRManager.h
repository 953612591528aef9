// The consent gate in the middle of the boot: it keeps the player's consent, and is what starts the game.
#pragma once

#include "framework/Singleton.h"
#include "framework/consent/GDPRData.h"

namespace fm {

class GameEntry;
class GDPRPrefab;

class GDPRManager final : public PersistentSingletonBehaviour<GDPRManager> {
 public:
  static constexpr const char* kTypeName = "KEPFramework.GDPRManager";
  static constexpr const char* gdprKey = "GDPRKey";
  // Where a stored consent that cannot be read is kept.
  static constexpr const char* kUnreadableKey = "GDPRKey.unreadable";

  void Init(GameEntry& inMain, Node* parentTransform);
  std::optional<GDPRData> GetData(std::string_view keyword) const;

  // The backend is not asked: the answer is always that the area is not affected.
  void CheckEUArea();
  void OnCheckGDPRFinished(bool success, bool result);
  void CheckGDPRPanel(bool shouldShowPanel);
  // Also lets the game through the gate, unless it is through already.
  void SaveGDPR(bool analytics, bool support, bool advertising, bool facebook);
  // Only the first call counts.
  void InitGame();

  GDPRData data;
  Handle<GDPRPrefab> gdprPrefab;

 private:
  bool StoredRecordIsThere() const;
  void AskAgain(Node* parentTransform);

  GameEntry* main = nullptr;
  bool gameStarted_ = false;
};

}  // namespace fm
