// A small map that keeps its entries in the order of insertion. Lookups are linear, and adding or erasing an entry
// invalidates pointers to the others.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fm {

template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  template <class K>
  const Value* Find(const K& key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  template <class K>
  Value* Find(const K& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }
  template <class K>
  bool Contains(const K& key) const {
    return Find(key) != nullptr;
  }

  // A new key goes to the end; a known one keeps its place.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : entries_.emplace_back(key, Value()).second;
  }
  // Leaves a known key's value alone, and answers whether the key was new.
  bool TryAdd(const Key& key, Value value) {
    if (Contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  template <class K>
  bool Erase(const K& key) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

 private:
  std::vector<Entry> entries_;
};

using TextMap = OrderedMap<std::string, std::string>;

}  // namespace fm
