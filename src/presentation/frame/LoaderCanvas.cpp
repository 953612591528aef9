#include "presentation/frame/LoaderCanvas.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"

namespace fm {

void LoaderCanvas::OnAwake() {
  versionLabel->SetText(Engine::Get().Info().version);
}

}  // namespace fm
