/*
 * Connects a page's fields to the controls of the debug panel, filing each control under the
 * page's tab. Buttons, inputs and dropdowns end in callbacks that the panel keeps, and those that
 * change a field hold it by reference, so the field must outlive the control.
 */
#include "debug/menu/TesterPage.h"

#include "debug/menu/DebugManager.h"
#include "engine/text/Strings.h"
#include "framework/KEP.h"
#include "framework/util/Util.h"
#include "model/text/TextUtility.h"

namespace fm {

TesterPage::TesterPage(DebugManager& debugManager, std::string tabName)
    : _debugManager(debugManager), tabName_(std::move(tabName)) {}

CommandController& TesterPage::CC() const {
  // The manager's controller must be set before a page is built that reads the player or the world
  // in its constructor.
  return *_debugManager.commandController;
}

std::vector<std::string> TesterPage::BusinessNames() const {
  return Util::ToArray(CWorldData().businessDatas,
                       [](const auto& business) { return TextUtility::BusinessNames(business.get()); });
}

int TesterPage::BusinessIdAt(int index) const {
  const std::shared_ptr<BusinessData> business = Util::SafeGet(CWorldData().businessDatas, index);
  return business ? business->id : -1;
}

void TesterPage::AddButton(const std::string& label, Action action) {
  KEP::Debug()->AddButton(label, std::move(action), tabName_);
}

// Defined here and not in the header, as only the two AddInput overloads below use it. Another
// number type needs its own overload and parser.
template <class Int>
void TesterPage::AddNumber(const std::string& label, Int& field, Unreadable unreadable,
                           std::optional<Int> (*parse)(std::string_view)) {
  const auto show = [&field] { return ToText(field); };
  const auto read = [&field, label, unreadable, parse](const std::string& text) {
    const std::optional<Int> number = parse(text);
    // An unreadable text sets 0 in one mode; in the other it is logged and the field keeps its
    // value. For an int the log speaks of 32 bits.
    if (number || unreadable == Unreadable::Zero) {
      field = number.value_or(0);
    } else {
      KEP::Log(KEPLogType::GameDebug, "{0}: \"{1}\" is no whole number of {2} bits", label, text, sizeof(Int) * 8);
    }
  };
  KEP::Debug()->AddInput(label, show, read, InputType::Number, tabName_);
}

void TesterPage::AddInput(const std::string& label, int& field, Unreadable unreadable) {
  AddNumber(label, field, unreadable, Strings::ParseInt);
}

void TesterPage::AddInput(const std::string& label, std::int64_t& field, Unreadable unreadable) {
  AddNumber(label, field, unreadable, Strings::ParseInt64);
}

DebugDropdown* TesterPage::AddDropdown(const std::string& label, std::vector<std::string> options, int& index) {
  // The chosen position goes straight into the caller's field.
  return AddDropdown(label, std::move(options), [&index](int chosen) { index = chosen; });
}

DebugDropdown* TesterPage::AddDropdown(const std::string& label, std::vector<std::string> options,
                                       std::function<void(int)> choose) {
  return KEP::Debug()->AddDropdown(label, std::move(choose), std::move(options), 0, tabName_);
}

void TesterPage::AddInspector(const std::string& label, std::function<std::string()> getter) {
  KEP::Debug()->AddInspector(label, std::move(getter), tabName_);
}

}  // namespace fm
