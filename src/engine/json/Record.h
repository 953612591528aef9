// Records: plain classes that are written as JSON objects. A record lists its stored fields once, after declaring them:
//
//   struct AudioSetting {
//     bool BGMEnabled = true;
//     bool SFXEnabled = true;
//     RECORD_FIELDS(BGMEnabled, SFXEnabled)
//   };
//
// - Members are written in the listed order under the fields' names, less a trailing underscore.
// - A field is a bool, int, int64_t, float, double, string, enum (written as its number), record, Json, or a vector,
//   optional, shared_ptr or unique_ptr of one of those. An absent record is written with all its fields zero, and so
//   comes back present.
// - Reading overwrites in place, list elements included, so what is not stored keeps its value. A member that is
//   missing or null leaves its field alone, an unknown one is ignored, and a number too large for its field saturates.
// - A list takes the stored length. An element type without a default constructor cannot be made, so such a list
//   never grows by reading.
// - A value of the wrong kind anywhere fails the whole read, before anything has been changed.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/json/Json.h"

#define RECORD_FIELDS(...)                                   \
  static constexpr const char* kRecordFields = #__VA_ARGS__; \
  auto RecordFields() {                                      \
    return ::fm::detail::FieldsOf(__VA_ARGS__);              \
  }

namespace fm {

class JsonWriter;

template <class T>
concept Record = requires {
  T::kRecordFields;
};

// Splits the text of a macro's argument list into names, dropping trailing underscores.
std::vector<std::string_view> SplitFieldNames(std::string_view list);

namespace detail {

// How one C++ type meets JSON. `write` is given null for the type's zero value.
struct Codec {
  void (*write)(const void* value, JsonWriter& out);
  bool (*accepts)(const Json& json);
  void (*read)(void* value, const Json& json);
};

template <class... T>
struct Fields {
  std::array<void*, sizeof...(T)> addresses;
};

template <class... T>
Fields<T...> FieldsOf(T&... fields) {
  return {{&fields...}};
}

struct RecordLayout {
  std::vector<std::string_view> names;
  std::vector<const Codec*> codecs;

  RecordLayout(const char* fieldList, std::initializer_list<const Codec*> fieldCodecs);
  ~RecordLayout();
  void Write(void* const* fields, JsonWriter& out) const;
  bool Accepts(const Json& json) const;
  void Read(void* const* fields, const Json& json) const;
};

void WriteList(const Codec& element, const void* first, std::size_t count, std::size_t stride, JsonWriter& out);
bool AcceptsList(const Codec& element, const Json& json);
std::string WriteText(const Codec& codec, const void* value, JsonStyle style);

template <class T>
struct CodecOf;

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>;

// Record.cpp holds its bodies for each plain type.
template <class T>
struct PlainCodec {
  static void Write(const void* value, JsonWriter& out);
  static bool Accepts(const Json& json);
  static void Read(void* value, const Json& json);
};

template <Plain T>
struct CodecOf<T> : PlainCodec<T> {};

template <class T>
inline constexpr Codec kCodec{&CodecOf<T>::Write, &CodecOf<T>::Accepts, &CodecOf<T>::Read};

template <class T>
requires std::is_enum_v<T>
struct CodecOf<T> {
  static void Write(const void* value, JsonWriter& out) {
    const int number = value ? static_cast<int>(*static_cast<const T*>(value)) : 0;
    CodecOf<int>::Write(&number, out);
  }
  static bool Accepts(const Json& json) { return json.IsNumber(); }
  static void Read(void* value, const Json& json) {
    int number = 0;
    CodecOf<int>::Read(&number, json);
    *static_cast<T*>(value) = static_cast<T>(number);
  }
};

template <Record T>
struct CodecOf<T> {
  template <class... F>
  static RecordLayout MakeLayout(const Fields<F...>*) {
    return RecordLayout(T::kRecordFields, {&kCodec<F>...});
  }
  static const RecordLayout& Layout() {
    static const RecordLayout layout = MakeLayout(static_cast<decltype(std::declval<T&>().RecordFields())*>(nullptr));
    return layout;
  }
  static void Write(const void* value, JsonWriter& out) {
    if (!value) return Layout().Write(nullptr, out);
    Layout().Write(static_cast<T*>(const_cast<void*>(value))->RecordFields().addresses.data(), out);
  }
  static bool Accepts(const Json& json) { return Layout().Accepts(json); }
  static void Read(void* value, const Json& json) {
    Layout().Read(static_cast<T*>(value)->RecordFields().addresses.data(), json);
  }
};

template <class Holder, class T>
struct OptionalCodec {
  static void Write(const void* value, JsonWriter& out) {
    const auto* holder = static_cast<const Holder*>(value);
    CodecOf<T>::Write(holder && *holder ? &**holder : nullptr, out);
  }
  static bool Accepts(const Json& json) { return CodecOf<T>::Accepts(json); }
  static void Read(void* value, const Json& json) {
    Holder& holder = *static_cast<Holder*>(value);
    if constexpr (std::is_default_constructible_v<T>) {
      if constexpr (std::is_same_v<Holder, std::optional<T>>) {
        if (!holder) holder.emplace();
      } else {
        if (!holder) holder = std::make_unique<T>();
      }
    }
    if (holder) CodecOf<T>::Read(&*holder, json);
  }
};

template <class T>
struct CodecOf<std::optional<T>> : OptionalCodec<std::optional<T>, T> {};
template <class T>
struct CodecOf<std::shared_ptr<T>> : OptionalCodec<std::shared_ptr<T>, T> {};
template <class T>
struct CodecOf<std::unique_ptr<T>> : OptionalCodec<std::unique_ptr<T>, T> {};

template <class T>
inline constexpr bool kCanMake = std::is_default_constructible_v<T>;
template <class T>
inline constexpr bool kCanMake<std::shared_ptr<T>> = kCanMake<T>;
template <class T>
inline constexpr bool kCanMake<std::unique_ptr<T>> = kCanMake<T>;

template <class T>
struct CodecOf<std::vector<T>> {
  static void Write(const void* value, JsonWriter& out) {
    const auto* list = static_cast<const std::vector<T>*>(value);
    WriteList(kCodec<T>, list ? list->data() : nullptr, list ? list->size() : 0, sizeof(T), out);
  }
  static bool Accepts(const Json& json) { return AcceptsList(kCodec<T>, json); }
  static void Read(void* value, const Json& json) {
    auto& list = *static_cast<std::vector<T>*>(value);
    const std::vector<Json>& items = json.Items();
    while (list.size() > items.size()) list.pop_back();
    if constexpr (kCanMake<T>) list.resize(items.size());
    for (std::size_t i = 0; i < list.size(); ++i) CodecOf<T>::Read(&list[i], items[i]);
  }
};

}  // namespace detail

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
  return detail::WriteText(detail::kCodec<T>, &value, style);
}

// Calls `visit` with each of the record's own stored fields that is a Field.
template <class Field, Record T, class Visitor>
void ForEachField(T& record, Visitor visit) {
  [&]<class... F>(const detail::Fields<F...>& fields) {
    constexpr std::array<bool, sizeof...(F)> wanted{std::is_same_v<F, Field>...};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      if (wanted[i]) visit(*static_cast<Field*>(fields.addresses[i]));
    }
  }(record.RecordFields());
}

// Whether reading the JSON into a T would succeed.
template <class T>
bool JsonFits(const Json& json) {
  return detail::CodecOf<T>::Accepts(json);
}

// Overwrites `value` in place; false, and no change, when the JSON does not fit it.
template <class T>
bool ReadJsonValue(const Json& json, T& value) {
  if (!detail::CodecOf<T>::Accepts(json)) return false;
  detail::CodecOf<T>::Read(&value, json);
  return true;
}

template <class T>
bool ReadJson(std::string_view text, T& value) {
  const std::optional<Json> json = Json::Parse(text);
  return json && ReadJsonValue(*json, value);
}

// A new T, with its own defaults for the members that the text leaves out.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  std::optional<T> value(std::in_place);
  if (!ReadJson(text, *value)) value.reset();
  return value;
}

}  // namespace fm
