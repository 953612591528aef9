// The log on screen, for a device that has no terminal.
#pragma once

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/BaseUI.h"

namespace fm {

class RecentLog;

class DebugConsole final : public BaseUI {
 public:
  // A hidden one on the debug canvas, behind the panel.
  static DebugConsole& Create(std::shared_ptr<RecentLog> log);

  bool IsShown() const { return GetNode().ActiveSelf(); }

  void OnAwake() override;
  void OnFrame(float seconds) override;

  Handle<ScrollView> scrollView;
  Handle<Label> text;
  Handle<Button> clearButton;
  Handle<Button> closeButton;
  TEMPLATE_FIELDS(scrollView, text, clearButton, closeButton)

 private:
  std::shared_ptr<RecentLog> log_;
};

}  // namespace fm
