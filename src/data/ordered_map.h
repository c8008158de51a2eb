// A map from text keys that iterates in the order of insertion.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// Values keep their address while other entries are added.
template <class T>
class OrderedMap {
 public:
  // The value under `key`, appended empty when there is none.
  T& operator[](std::string_view key) {
    if (T* value = Find(key)) return *value;
    positions_.emplace(key, entries_.size());
    return entries_.emplace_back(key, T()).second;
  }

  const T* Find(std::string_view key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &entries_[found->second].second;
  }
  T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

  void Clear() { *this = {}; }

  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::deque<std::pair<std::string, T>> entries_;
  std::map<std::string, size_t, std::less<>> positions_;
};

}  // namespace game
