// The key-value store that holds all saved state. Changes stay in memory until they are flushed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fm {

class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Stores every change since the last flush durably, all or none. After a failure the changes stay pending.
  virtual bool Flush() = 0;

  // Why the latest flush that failed did, for what the player is told.
  enum class Fault {
    kNone,
    kDiskFull,
    // The disk is read-only, or the folder or the file may not be written.
    kCannotWrite,
    kOther,
  };
  virtual Fault LastFault() const { return Fault::kOther; }

  bool HasKey(std::string_view key) const { return Get(key).has_value(); }
  std::string GetString(std::string_view key) const { return Get(key).value_or(""); }
  // Integers are stored as their digits. A missing key, or one that holds something else, reads as 0.
  int GetInt(std::string_view key) const;
  void SetInt(std::string_view key, int value);
};

}  // namespace fm
