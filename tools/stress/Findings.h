// What a stress run has seen: things counted, figures measured, and faults.
#pragma once

#include <iosfwd>

#include "engine/json/Record.h"

namespace fm {

struct Findings {
  struct Tally {
    std::string name;
    std::int64_t count = 0;
    RECORD_FIELDS(name, count)
  };

  void Count(std::string_view name, std::int64_t times = 1);
  std::int64_t CountOf(std::string_view name) const;
  // A fault that comes again, with other digits or the same, is kept once.
  void Fault(std::string text);
  // `origin` goes in front of the other's figures and faults.
  void Merge(const Findings& other, const std::string& origin);
  void Print(std::ostream& output) const;

  // By name.
  std::vector<Tally> tallies;
  std::vector<std::string> figures;
  std::vector<std::string> faults;
  RECORD_FIELDS(tallies, figures, faults)
};

}  // namespace fm
