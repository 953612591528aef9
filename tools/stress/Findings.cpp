/*
 * Gathers what a run reports and folds the results of several runs into one. Tallies are kept
 * sorted by name and add up, while figures and faults stay separate lines marked with their
 * origin.
 */
#include "stress/Findings.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace fm {
namespace {

std::string WithoutDigits(std::string text) {
  std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
  return text;
}

}  // namespace

// A count of 0 still enters the name, so it is printed with a 0. Inserting at the place found
// keeps the order that the search relies on.
void Findings::Count(std::string_view name, std::int64_t times) {
  auto tally = std::ranges::lower_bound(tallies, name, {}, &Tally::name);
  if (tally == tallies.end() || tally->name != name) tally = tallies.insert(tally, {std::string(name)});
  tally->count += times;
}

std::int64_t Findings::CountOf(std::string_view name) const {
  const auto tally = std::ranges::find(tallies, name, &Tally::name);
  return tally == tallies.end() ? 0 : tally->count;
}

// "level 7 was saved" and "level 12 was saved" are the same fault here, and the first wording
// stays.
void Findings::Fault(std::string text) {
  if (std::ranges::count(faults, WithoutDigits(text), WithoutDigits) == 0) faults.push_back(std::move(text));
}

void Findings::Merge(const Findings& other, const std::string& origin) {
  for (const Tally& tally : other.tallies) Count(tally.name, tally.count);
  for (const std::string& figure : other.figures) figures.push_back(origin + ": " + figure);
  // Goes round Fault, which would ignore the digits in the origin and drop "case 4: it hung" after
  // "case 3: it hung".
  for (const std::string& fault : other.faults) faults.push_back(origin + ": " + fault);
}

void Findings::Print(std::ostream& output) const {
  for (const std::string& figure : figures) output << figure << '\n';
  for (const Tally& tally : tallies) output << std::setw(8) << tally.count << "  " << tally.name << '\n';
  output << std::setw(8) << faults.size() << "  faults\n";
}

}  // namespace fm
