#include "debug/kit/DebugConsole.h"

#include "debug/kit/DebugPanel.h"
#include "debug/kit/RecentLog.h"
#include "engine/resources/Template.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "framework/KEP.h"
#include "framework/assets/PrefabManager.h"

namespace fm {
namespace {

std::string RichText(const RecentLog::Line& line) {
  // A line can quote outside text, which must not be read as a tag.
  const std::string text = Strings::Replace(line.text, "<", "‹");
  if (line.level == LogLevel::Info) return text;
  return Format("<color={0}>{1}</color>", line.level == LogLevel::Warning ? "#ffd166" : "#ff8573", text);
}

}  // namespace

DebugConsole& DebugConsole::Create(std::shared_ptr<RecentLog> log) {
  RegisterComponent<DebugConsole>("DebugConsole");
  const Node& panel = DebugPanel::Instance().rect();
  Node& node = KEP::Prefab()->GetClone("__Debug/Console", panel.Parent(), "Debug Console");
  node.SetSiblingIndex(panel.SiblingIndex());
  DebugConsole& console = *node.GetComponent<DebugConsole>();
  console.log_ = std::move(log);
  return console;
}

void DebugConsole::OnAwake() {
  clearButton->onClick.AddListener([this] {
    log_->Clear();
    text->SetText("");
  });
  closeButton->onClick.AddListener([this] { Show(false); });
}

// Stands still while the reader has scrolled back, and catches up when they return to the end.
void DebugConsole::OnFrame(float /*seconds*/) {
  const bool atEnd = scrollView->Offset() >= scrollView->MaxOffset() - 1;
  if (!atEnd || !log_->TakeChange()) return;
  std::vector<std::string> lines;
  for (const RecentLog::Line& line : log_->Lines()) lines.push_back(RichText(line));
  text->SetText(Strings::Join(lines, "\n"));
  scrollView->ScrollTo(std::numeric_limits<float>::max());
}

}  // namespace fm
