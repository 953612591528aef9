/*
 * Converts records and plain values to and from JSON through tables of function pointers, so the
 * same loops serve every record type. A RecordLayout matches names, codecs and field addresses by
 * index, so all three must keep one order. Accepts checks a whole value before Read converts it,
 * and Read itself does not test kinds.
 */
#include "engine/json/Record.h"

#include <algorithm>
#include <limits>

#include "engine/core/Numeric.h"
#include "engine/json/JsonWriter.h"
#include "engine/text/Strings.h"

namespace fm {

// The names are views, so the text behind `list` must outlive them. A record passes a string
// literal, which does.
std::vector<std::string_view> SplitFieldNames(std::string_view list) {
  std::vector<std::string_view> names;
  while (!list.empty()) names.push_back(Strings::TakeName(list, ','));
  return names;
}

namespace detail {
namespace {

// Texts that we wrote have their members in field order, so the field's own position is tried first.
const Json* MemberFor(const Json& object, std::string_view name, std::size_t position) {
  const bool inOrder = position < object.Keys().size() && object.Keys()[position] == name;
  const Json* member = inOrder ? &object.Items()[position] : object.Find(name);
  // A null member is reported like a missing one, so Accepts and Read both skip it.
  return member && !member->IsNull() ? member : nullptr;
}

}  // namespace

RecordLayout::RecordLayout(const char* fieldList, std::initializer_list<const Codec*> fieldCodecs)
    : names(SplitFieldNames(fieldList)), codecs(fieldCodecs) {}

RecordLayout::~RecordLayout() = default;

void RecordLayout::Write(void* const* fields, JsonWriter& out) const {
  out.Open('{');
  for (std::size_t i = 0; i < names.size(); ++i) {
    out.Key(names[i]);
    codecs[i]->write(fields ? fields[i] : nullptr, out);
  }
  out.Close('}');
}

bool RecordLayout::Accepts(const Json& json) const {
  if (!json.IsObject()) return false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Json* member = MemberFor(json, names[i], i);
    if (member && !codecs[i]->accepts(*member)) return false;
  }
  return true;
}

void RecordLayout::Read(void* const* fields, const Json& json) const {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (const Json* member = MemberFor(json, names[i], i)) codecs[i]->read(fields[i], *member);
  }
}

// The element type is erased, so elements are found by byte offset: with a stride of 8, element 2
// starts at byte 16. With a count of 0, `first` is never used and may be null.
void WriteList(const Codec& element, const void* first, std::size_t count, std::size_t stride, JsonWriter& out) {
  out.Open('[');
  for (std::size_t i = 0; i < count; ++i) element.write(static_cast<const char*>(first) + i * stride, out);
  out.Close(']');
}

bool AcceptsList(const Codec& element, const Json& json) {
  // An empty array passes. Unlike a null member, a null element is not skipped: [1, null] does not
  // fit a list of int.
  return json.IsArray() && std::ranges::all_of(json.Items(), element.accepts);
}

std::string WriteText(const Codec& codec, const void* value, JsonStyle style) {
  JsonWriter writer(style);
  codec.write(value, writer);
  return writer.Take();
}

template <class T>
void PlainCodec<T>::Write(const void* value, JsonWriter& out) {
  if (!value) return out.Write(T());
  out.Write(*static_cast<const T*>(value));
}

template <class T>
bool PlainCodec<T>::Accepts(const Json& json) {
  if constexpr (std::is_same_v<T, bool>) return json.IsBool();
  if constexpr (std::is_same_v<T, std::string>) return json.IsText();
  // Json fields take any kind, null included; all number types share one test, so the range is
  // dealt with in Read.
  return std::is_same_v<T, Json> || json.IsNumber();
}

template <class T>
void PlainCodec<T>::Read(void* value, const Json& json) {
  T& field = *static_cast<T*>(value);
  if constexpr (std::is_same_v<T, Json>) {
    field = json;
  } else if constexpr (std::is_same_v<T, std::string>) {
    field = json.AsText();
  } else if constexpr (std::is_same_v<T, bool>) {
    field = json.AsBool();
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    field = json.AsInteger();
  } else if constexpr (std::is_same_v<T, int>) {
    // A double holds every int exactly, so a number beyond the range reaches the cast intact and
    // can saturate there.
    field = SaturatingCast<int>(json.AsDouble());
  } else {
    constexpr double kLargest = std::numeric_limits<T>::max();
    // Clamping comes first because converting a double outside float's range is undefined: 1e300
    // becomes the largest float.
    field = static_cast<T>(std::clamp(json.AsDouble(), -kLargest, kLargest));
  }
}

// The bodies are visible only here, so a field of another arithmetic type, such as unsigned,
// compiles but does not link until it is added.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<std::int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Json>;

}  // namespace detail
}  // namespace fm
