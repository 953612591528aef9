#include "model/text/TranslationData.h"

#include "engine/core/RunLocal.h"

namespace fm {

namespace {

struct CurrentLanguage {
  std::string code = "EN";
};

}  // namespace

TranslationData& TranslationData::X() {
  return RunLocal<TranslationData>();
}

std::string& TranslationData::CURRENT_LANGUAGE() {
  return RunLocal<CurrentLanguage>().code;
}

TranslationData::TranslationData() {
  Json keys = Json::Object();
  for (const std::string_view key : SplitFieldNames(kRecordFields)) keys.Add(std::string(key), std::string(key));
  ReadJsonValue(keys, *this);
  // Language files know this key with its stray "b", so it stays; its default does without.
  IbAPName_CrystalPack_6A_NormalAndAlternate = "IAPName_CrystalPack_6A_NormalAndAlternate";
}

TranslationData::~TranslationData() = default;

}  // namespace fm
