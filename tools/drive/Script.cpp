/*
 * Reads a script line by line, takes each line apart from the left and runs the matching row of a
 * command table on the driver. Match checks the name and the number of words before a handler
 * runs, so handlers take their arguments in order without asking whether they are there. A
 * DriveError from the parsing, the match or the driver ends the script at that line, while other
 * exceptions pass through to the caller.
 */
#include "drive/Script.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "drive/Driver.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

// A century, which keeps the clock among the dates that can be written.
constexpr double kMaxSeconds = 100 * 365.25 * 24 * 3600;
constexpr double kMaxPixels = 1e6;

// A line, taken apart from the left.
class Line {
 public:
  // The line keeps a view of the text, which must therefore outlive it and stay unchanged.
  Line(std::string_view text, std::ostream& output) : rest_(Strings::Trim(text)), output_(output) {}

  // From "drag 5 -3 a b" this takes "drag" and leaves "5 -3 a b". At the end of the line it gives
  // an empty word.
  std::string Word() {
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Strings::Trim(rest_.substr(word.size()));
    return std::string(word);
  }
  // Paths and texts may hold blanks, so they come last.
  std::string Rest() { return std::string(std::exchange(rest_, {})); }

  double Number(double min, double max) {
    const std::string word = Word();
    const std::optional<double> number = Strings::ParseDouble(word);
    if (!number || *number < min || *number > max) {
      throw DriveError(Format("\"{0}\" is not a number from {1} to {2}", word, min, max));
    }
    return *number;
  }

  // A word that does not parse becomes -1 and is refused together with the negative numbers. Zero
  // is accepted.
  int Count() {
    const std::string word = Word();
    const int count = Strings::ParseInt(word).value_or(-1);
    if (count < 0) throw DriveError(Format("\"{0}\" is not a count", word));
    return count;
  }

  // Counts on a copy, so that the arguments are still there for the handler.
  int WordsLeft() const {
    int count = 0;
    for (Line copy = *this; !copy.Word().empty();) ++count;
    return count;
  }

  // Flushed at once, so that a program reading the output has the answer before the next command.
  // It also matters for "kill", where the process may end without writing out what is buffered.
  void Print(std::string_view text) { output_ << text << std::flush; }

 private:
  std::string_view rest_;
  std::ostream& output_;
};

// The usage is printed straight after the name and so begins with a blank. The words counted are
// those after the name, and their number must be exact unless the last argument takes the rest.
struct Command {
  std::string_view name;
  std::string_view usage;
  int minWords;
  // Whether the last argument runs to the end of the line.
  bool takesRest;
  // None for "kill".
  void (*run)(Driver&, Line&);
};

// The numbers are read in statements of their own because the order in which a call's arguments
// are evaluated is not fixed. Rest would swallow them if it ran first.
void Drag(Driver& driver, Line& line) {
  const auto x = static_cast<float>(line.Number(-kMaxPixels, kMaxPixels));
  const auto y = static_cast<float>(line.Number(-kMaxPixels, kMaxPixels));
  driver.Drag({x, y}, line.Rest());
}

void Type(Driver& driver, Line& line) {
  const std::string text = line.Word();
  driver.Type(text, line.Rest());
}

// One word is enough for this command, and the text is then empty.
void Send(Driver& driver, Line& line) {
  const std::string receiver = line.Word();
  driver.Send(receiver, line.Rest());
}

constexpr Command kCommands[] = {
    {"ready", "", 0, false, [](Driver& driver, Line&) { driver.Ready(); }},
    {"wait", " SECONDS", 1, false, [](Driver& driver, Line& line) { driver.Wait(line.Number(0, kMaxSeconds)); }},
    {"tap", " PATH", 1, true, [](Driver& driver, Line& line) { driver.Tap(line.Rest()); }},
    {"drag", " DX DY PATH", 3, true, Drag},
    {"type", " TEXT PATH", 2, true, Type},
    {"text", " PATH", 1, true, [](Driver& driver, Line& line) { line.Print(driver.Text(line.Rest()) + "\n"); }},
    {"shown", " PATH", 1, true,
     [](Driver& driver, Line& line) { line.Print(driver.Shown(line.Rest()) ? "yes\n" : "no\n"); }},
    {"tree", "", 0, false, [](Driver& driver, Line& line) { line.Print(driver.Tree()); }},
    {"shot", " FILE", 1, true, [](Driver& driver, Line& line) { driver.Shot(line.Rest()); }},
    {"pause", "", 0, false, [](Driver& driver, Line&) { driver.Pause(); }},
    {"resume", "", 0, false, [](Driver& driver, Line&) { driver.Resume(); }},
    {"away", " SECONDS", 1, false,
     [](Driver& driver, Line& line) { driver.Away(line.Number(-kMaxSeconds, kMaxSeconds)); }},
    {"send", " RECEIVER TEXT", 1, true, Send},
    {"monkey", " COUNT", 1, false, [](Driver& driver, Line& line) { driver.Monkey(line.Count()); }},
    {"kill", "", 0, false, nullptr},
};

// "wait 5 6" is refused with the usage, as it has two words where exactly one is allowed. "tap a
// b" passes, as its path takes the rest of the line.
const Command& Match(const std::string& name, int words) {
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw DriveError(Format("there is no command \"{0}\"", name));
  if (words < command->minWords || (words > command->minWords && !command->takesRest)) {
    throw DriveError(Format("usage: {0}{1}", name, command->usage));
  }
  return *command;
}

}  // namespace

ScriptEnd RunScript(Driver& driver, std::istream& script, std::ostream& output, std::ostream& errors) {
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    Line line(text, output);
    const std::string name = line.Word();
    // Skipped lines still raise the number, so an error names the line as an editor counts it.
    if (name.empty() || name.starts_with('#')) continue;
    try {
      const Command& command = Match(name, line.WordsLeft());
      if (!command.run) return ScriptEnd::KillRequested;
      command.run(driver, line);
    } catch (const DriveError& error) {
      errors << "line " << number << ": " << error.what() << '\n';
      return ScriptEnd::Failed;
    }
  }
  return ScriptEnd::Finished;
}

}  // namespace fm
