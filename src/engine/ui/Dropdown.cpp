/*
 * Keeps texts and a chosen index, and builds the open list anew at each click. The index stays
 * within the options, or at 0 when there are none, so ShowValue can use it unchecked. A picked
 * item closes the list and then goes through SetValue.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace fm {

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  ShowValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  ShowValue();
}

void Dropdown::SetValue(int value) {
  // With no options the upper bound is -1, so the max must come last to give 0.
  value = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  onValueChanged.Invoke(value);
}

void Dropdown::ShowValue() {
  if (label) label->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::OpenList() {
  Canvas* canvas = GetNode().GetComponentInParents<Canvas>();
  if (!canvas || options_.empty()) return;

  // The list lies over the whole canvas, out of reach of any clipping, and a tap beside it closes it.
  const Handle<Node> cover = InstantiateTemplate("ui/DropdownList", &canvas->GetNode());
  const auto close = [cover] {
    cover->SetActive(false);
    cover->Destroy();
  };
  cover->GetComponent<Button>()->onClick.AddListener(close);

  ScrollView& list = *cover->GetComponentInChildren<ScrollView>();
  for (int i = 0; i < std::ssize(options_); ++i) {
    Node& item = InstantiateTemplate("ui/DropdownItem", &list.Content());
    item.GetComponentInChildren<Label>()->SetText(options_[i]);
    item.Find("checkmark")->SetActive(i == value_);
    // The list hangs under the canvas, not under this node, so the handle is tested in case the
    // dropdown is gone by then.
    item.GetComponent<Button>()->onClick.AddListener([self = Handle(this), close, i] {
      close();
      if (self) self->SetValue(i);
    });
  }
  // Relies on item i being child i of the content.
  list.ScrollIntoView(list.Content().Child(value_));
}

}  // namespace fm
