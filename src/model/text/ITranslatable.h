// What shows texts, and so has to hear of a change of language.
#pragma once

namespace fm {

class ITranslatable {
 public:
  // Rewrites the labels from TranslationData::X().
  virtual void RefreshText() = 0;

 protected:
  ~ITranslatable() = default;
};

}  // namespace fm
