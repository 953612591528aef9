#include "framework/assets/CopyManager.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "engine/resources/Resources.h"
#include "framework/KEP.h"

namespace fm {

namespace {

// Fifty times the table that the game ships.
constexpr std::uint64_t kMaxTableBytes = 1 << 20;

// One in the data folder that cannot be read, a pipe or one far too large among them, is taken for missing.
std::string ReadTable(const std::string& name) {
  const Engine& engine = Engine::Get();
  if (auto text = Files::Read(Format("{0}/{1}.json", engine.Info().dataPath, name), kMaxTableBytes)) return *text;
  const std::shared_ptr<TextAsset> packaged = engine.GetResources().Load<TextAsset>(name);
  return packaged ? packaged->text : "";
}

}  // namespace

void CopyManager::Init() {
  currentLanguage = LangSupport::None;
  ChangeLanguage(LangSupport::ENG);
}

void CopyManager::ChangeLanguage(LangSupport language) {
  if (language == currentLanguage) return;
  currentLanguage = language;
  copyDict.clear();

  const std::string name = "Copy/copy_" + EnumName(language);
  const std::optional<CopyWrapper> table = FromJson<CopyWrapper>(ReadTable(name));
  if (!table) return KEP::Critical("The text table {0} cannot be read", name);
  for (const GameCopy& entry : table->contents) copyDict.TryAdd(entry.id, entry.copy);
}

std::string CopyManager::GetCopy(std::string_view id) const {
  if (id.empty()) return "null";
  const std::string* copy = copyDict.Find(id);
  if (!copy) throw std::out_of_range("there is no text " + std::string(id));
  return *copy;
}

std::string CopyManager::GetCurrentLanguageString() const {
  switch (currentLanguage) {
    case LangSupport::ENG: return "EN";
    case LangSupport::IDN: return "ID";
    default: return "";
  }
}

}  // namespace fm
