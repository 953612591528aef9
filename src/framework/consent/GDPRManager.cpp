#include "framework/consent/GDPRManager.h"

#include <utility>

#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/GameEntry.h"
#include "framework/KEP.h"
#include "framework/assets/PrefabManager.h"
#include "framework/consent/GDPRPrefab.h"
#include "framework/save/SaveDataManager.h"

namespace fm {

namespace {

// Over the loader and the splash screen.
constexpr int kAskingSortingOrder = 102;

}  // namespace

void GDPRManager::Init(GameEntry& inMain, Node* parentTransform) {
  main = &inMain;
  const std::optional<GDPRData> stored = GetData(gdprKey);
  data = stored.value_or(GDPRData{.firstTimePlaying = true});

  RegisterComponent<GDPRPrefab>("GDPRPrefab");
  gdprPrefab = KEP::Prefab()->GetClone("__Plugin/GDPR/PanelGDPR", parentTransform).GetComponent<GDPRPrefab>();

  if (!stored && StoredRecordIsThere()) {
    AskAgain(parentTransform);
  } else if (data.firstTimePlaying) {
    CheckEUArea();
  } else {
    InitGame();
  }
}

// Whether there is a record, readable or not.
bool GDPRManager::StoredRecordIsThere() const {
  const SaveDataManager& store = *KEP::Save();
  return store.HasKey(gdprKey) && store.GetString(gdprKey) != "{}";
}

// A damaged record is no consent. The game waits behind the panel, so nothing that needs consent starts before the
// player has answered. Until the game starts, its loader covers the canvas given, so the panel moves to one of its own.
void GDPRManager::AskAgain(Node* parentTransform) {
  SaveDataManager& store = *KEP::Save();
  store.SetString(kUnreadableKey, store.GetString(gdprKey));
  KEP::Critical("The stored consent cannot be read, and is kept under {0}", kUnreadableKey);

  Canvas& canvas = Canvas::Create("Consent Canvas", kAskingSortingOrder);
  if (const Canvas* given = parentTransform ? parentTransform->GetComponent<Canvas>() : nullptr) {
    canvas.SetReferenceResolution(given->ReferenceResolution());
    canvas.SetMatchWidthOrHeight(given->MatchWidthOrHeight());
  }
  gdprPrefab->GetNode().SetParent(&canvas.GetNode());
  gdprPrefab->Ask(GDPRPopupShowSource::Initialize);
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
