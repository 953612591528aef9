/*
 * Builds the node tree the game starts with and hands Main its references and factories.
 * Everything is assigned before Main is woken, because waking boots the game and may use any of
 * it.
 */
#include "app/FirstScene.h"

#include "app/Settings.h"
#include "control/DebugTools.h"
#include "control/Main.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "presentation/RegisterPresenters.h"
#include "presentation/SpawnManager.h"

#if FM_DEBUG
#include "debug/menu/DebugManager.h"
#endif

namespace fm {

// The settings are read only in debug builds, hence the attribute.
Main& CreateFirstScene([[maybe_unused]] const Settings& settings) {
  RegisterPresenters();
  Main& main = Node::Create("Main").AttachComponent<Main>();

  main.mainCanvas = InstantiateTemplate("prefabs/MainCanvas", nullptr);
  main.prefabLocationTransform = main.mainCanvas->Find("Safe Area");
  main.businessLocationTransform = main.mainCanvas->Find("Business List Content");
  main.loaderCanvas = InstantiateTemplate("prefabs/LoaderCanvas", nullptr);
  main.connectCanvas = InstantiateTemplate("prefabs/ConnectCanvas", nullptr);
  main.splashscreenCanvas = InstantiateTemplate("prefabs/SplashScreenCanvas", nullptr);
  main.videoCanvas = InstantiateTemplate("prefabs/VideoCanvas", nullptr);
  main.videoImage = main.videoCanvas->Find("videoImage")->GetComponent<Image>();

  // Main gets screens through this function, and so need not name the presentation class.
  main.createScreen = [](Node& node) -> Screen& { return node.AddComponent<SpawnManager>(); };
#if FM_DEBUG
  // The test settings are extracted now and held by value, so the factory does not depend on the
  // lifetime of `settings`.
  main.createDebugManager = [tests = ServiceTestSettings::FromSettings(settings.json, settings.file)] {
    return std::make_unique<DebugManager>(tests);
  };
#endif
  // Must stay last: a reference assigned after it would come too late for the boot.
  main.OnAwake();
  return main;
}

}  // namespace fm
