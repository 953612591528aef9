// A JSON value. Objects keep their members in order; doubles and 64-bit integers come back exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fm {

enum class JsonStyle { Compact, Indented };

class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

  Json() = default;
  Json(bool value) : kind_(Kind::Bool), integer_(value) {}
  Json(int value) : kind_(Kind::Integer), integer_(value) {}
  Json(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
  Json(double value) : kind_(Kind::Real), real_(value) {}
  Json(const char* value) : Json(std::string(value)) {}
  Json(std::string value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array();
  static Json Object();

  // None when the text is not JSON, holds a NUL byte anywhere, or nests absurdly deep. NaN reads as 0, and a number
  // beyond a double's range, Infinity included, as the largest double.
  //
  // A tree of records' rows costs some fifteen times its text, and one dense with small values fifty times and more, so
  // a text from outside is read within what it may cost: none, too, when the tree would hold more than `maxTreeBytes`.
  static std::optional<Json> Parse(std::string_view text, std::size_t maxTreeBytes = SIZE_MAX);

  // Always gives a text that Parse accepts: numbers are made finite and broken UTF-8 is replaced.
  std::string ToText(JsonStyle style = JsonStyle::Compact) const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // A value of another kind reads as false, 0 or the empty text.
  bool AsBool() const { return IsBool() && integer_ != 0; }
  std::int64_t AsInteger() const;
  double AsDouble() const;
  const std::string& AsText() const { return text_; }

  // An array's elements, or an object's values in the order of Keys.
  const std::vector<Json>& Items() const { return items_; }
  std::vector<Json>& Items() { return items_; }
  const std::vector<std::string>& Keys() const { return keys_; }

  const Json* Find(std::string_view key) const;
  // A null value when there is no such member.
  const Json& operator[](std::string_view key) const;

  void Push(Json element);
  void Set(std::string_view key, Json value);
  // Like Set, for a key that is known to be new.
  void Add(std::string key, Json value);
  void Erase(std::string_view key);

 private:
  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<Json> items_;
};

}  // namespace fm
