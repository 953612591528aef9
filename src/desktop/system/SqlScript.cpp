/*
 * Runs the script on a connection of its own, and answers with SQLite's message on failure.
 */
#include "desktop/system/SqlScript.h"

#include <sqlite3.h>

#include "desktop/Owned.h"

namespace fm {

std::optional<std::string> RunSqlScript(const std::string& file, const std::string& sql) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(file.c_str(), &connection);
  // A failed open may still give a connection, which holds the message and must be closed.
  const Owned<sqlite3, sqlite3_close> owner(connection);
  if (opened == SQLITE_OK && sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
    return std::nullopt;
  }
  return connection ? sqlite3_errmsg(connection) : "no memory";
}

}  // namespace fm
