// SQL run on a database file of any layout, for the tools that build the databases a player may bring.
#pragma once

#include <optional>
#include <string>

namespace fm {

// Makes the file when it is missing. Answers why it failed, when it did.
std::optional<std::string> RunSqlScript(const std::string& file, const std::string& sql);

}  // namespace fm
