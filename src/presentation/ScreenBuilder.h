// Makes every presenter, one step after another, behind the loader. A step that needs a template waits for it, which
// spreads the work over frames and keeps the loader moving.
#pragma once

#include "engine/resources/Template.h"

namespace fm {

class CommandController;
class LoaderCanvas;
class SpawnManager;

class ScreenBuilder final : public Component {
 public:
  explicit ScreenBuilder(SpawnManager& screen);

  // `callback` is the last step.
  void Build(Action callback);

 private:
  // When a step moves the loader's hint and percentage on.
  enum class Announce { AtStart, WhenLoaded, Never };
  using Effect = std::function<void(const std::string& name, const TemplatePtr& prefab)>;

  struct Step {
    std::string name;
    // Empty for a step without a template.
    std::string prefab;
    Effect effect;
    Announce announce = Announce::AtStart;
  };

  std::vector<Step> FirstSteps();
  std::vector<Step> SpecialCaretakerSteps() const;
  std::vector<Step> LaterSteps(Action callback);

  void enqueue_action(std::vector<Step> steps);
  void RunStep();
  void FinishStep(const TemplatePtr& prefab);
  void dequeue_action();
  void setLoadingText(const std::string& name) const;

  template <class T>
  Effect Shown(Handle<T>& field) const;
  template <class T>
  Effect Hidden(Handle<T>& field) const;
  template <class T>
  Effect AsPage(Handle<T>& field, bool shown = false) const;
  static Effect Keep(TemplatePtr& kept);
  Effect Padding(bool top) const;

  void AddBusinessRows(const std::string& nameFormat);
  void AddShopItems(const std::string& nameFormat);
  void AddShopCaretaker(int index, const std::string& name);
  void AddLanguages(const std::string& nameFormat);
  void AssignPages() const;
  void ForgetTemplates();

  SpawnManager& screen_;
  CommandController& cc_;
  Handle<LoaderCanvas> loader_;
  std::vector<Step> loadActions;
  // The running step, and so the number of those finished.
  std::size_t start = 0;
  std::vector<std::string> loadingLabels;
  TemplatePtr businessRow_;
  TemplatePtr shopItem_;
  TemplatePtr languageWidget_;
};

}  // namespace fm
