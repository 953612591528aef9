// One tab of the debug menu for one feature of the game. A page's constructor is the list of its controls.
#pragma once

#include <optional>

#include "control/CommandController.h"
#include "debug/kit/KEPDebugPanel.h"

namespace fm {

class DebugManager;

class TesterPage {
 public:
  TesterPage(DebugManager& debugManager, std::string tabName);
  TesterPage(const TesterPage&) = delete;
  TesterPage& operator=(const TesterPage&) = delete;
  virtual ~TesterPage() = default;

 protected:
  // What an input does with a text that is no number of its field's width.
  enum class Unreadable { LogAndKeep, Zero };

  CommandController& CC() const;
  PlayerData& Player() const { return CC().player; }
  PlayerWorldData& CWorldData() const { return CC().World(); }
  std::vector<std::string> BusinessNames() const;
  // The id of the business at that place in the world's list; -1 for none.
  int BusinessIdAt(int index) const;

  void AddButton(const std::string& label, Action action);
  // A button that calls `command(cc, args...)`. Pass std::ref(field) for a value that is read at the click.
  template <class Command, class... Args>
  void AddCommand(const std::string& label, Command command, Args... args) {
    AddButton(label, [=, this] { command(CC(), args...); });
  }
  // The field must live as long as the page.
  void AddInput(const std::string& label, int& field, Unreadable unreadable = Unreadable::LogAndKeep);
  void AddInput(const std::string& label, std::int64_t& field, Unreadable unreadable = Unreadable::LogAndKeep);
  DebugDropdown* AddDropdown(const std::string& label, std::vector<std::string> options, int& index);
  DebugDropdown* AddDropdown(const std::string& label, std::vector<std::string> options,
                             std::function<void(int)> choose);
  void AddInspector(const std::string& label, std::function<std::string()> getter);

 private:
  template <class Int>
  void AddNumber(const std::string& label, Int& field, Unreadable unreadable,
                 std::optional<Int> (*parse)(std::string_view));

  DebugManager& _debugManager;
  std::string tabName_;
};

}  // namespace fm
