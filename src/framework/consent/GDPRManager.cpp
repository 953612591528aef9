#include "framework/consent/GDPRManager.h"

#include <utility>

#include "engine/resources/Template.h"
#include "framework/GameEntry.h"
#include "framework/KEP.h"
#include "framework/assets/PrefabManager.h"
#include "framework/consent/GDPRPrefab.h"
#include "framework/save/SaveDataManager.h"

namespace fm {

void GDPRManager::Init(GameEntry& inMain, Node* parentTransform) {
  main = &inMain;
  data = GetData(gdprKey).value_or(GDPRData{.firstTimePlaying = true});

  RegisterComponent<GDPRPrefab>("GDPRPrefab");
  gdprPrefab = KEP::Prefab()->GetClone("__Plugin/GDPR/PanelGDPR", parentTransform).GetComponent<GDPRPrefab>();

  if (data.firstTimePlaying) {
    CheckEUArea();
  } else {
    InitGame();
  }
}

std::optional<GDPRData> GDPRManager::GetData(std::string_view keyword) const {
  return KEP::Save()->GetData<GDPRData>(keyword);
}

void GDPRManager::CheckEUArea() {
  OnCheckGDPRFinished(true, false);
}

void GDPRManager::OnCheckGDPRFinished(bool success, bool result) {
  if (!success) return InitGame();
  data.affectedArea = result;
  CheckGDPRPanel(data.firstTimePlaying && data.affectedArea);
}

void GDPRManager::CheckGDPRPanel(bool shouldShowPanel) {
  if (shouldShowPanel) {
    gdprPrefab->Show(GDPRPopupShowSource::Initialize);
  } else {
    SaveGDPR(data.analyticsEnabled, data.supportEnabled, data.advertisingEnabled, data.facebookEnabled);
  }
}

void GDPRManager::SaveGDPR(bool analytics, bool support, bool advertising, bool facebook) {
  data.firstTimePlaying = false;
  data.analyticsEnabled = analytics;
  data.supportEnabled = support;
  data.advertisingEnabled = advertising;
  data.facebookEnabled = facebook;
  KEP::Save()->SetData(gdprKey, data);

  if (!main->gameReady) InitGame();
}

void GDPRManager::InitGame() {
  // gameReady cannot tell this: it is also false all the while that the game loads.
  if (!std::exchange(gameStarted_, true)) main->Init();
}

}  // namespace fm
