// Lists and sorting for work that is done every frame and so must not allocate.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// A short-lived vector, which takes over the memory of one that has ended. Main thread only.
template <class T>
class Scratch : public std::vector<T> {
 public:
  Scratch() {
    if (spares_.empty()) return;
    this->swap(spares_.back());
    spares_.pop_back();
  }
  Scratch(std::span<const T> items) : Scratch() { this->assign(items.begin(), items.end()); }
  Scratch(std::initializer_list<T> items) : Scratch() { this->assign(items); }
  Scratch(const Scratch& other) : Scratch(std::span<const T>(other)) {}
  Scratch(Scratch&&) noexcept = default;
  Scratch& operator=(Scratch other) noexcept {
    this->swap(other);
    return *this;
  }
  ~Scratch() {
    this->clear();
    if (this->capacity() > 0 && spares_.size() < kMostSpares) spares_.emplace_back().swap(*this);
  }

 private:
  static constexpr size_t kMostSpares = 32;
  static inline std::vector<std::vector<T>> spares_;
};

// Like `std::stable_sort`, without its buffer. For lists that are short or nearly in order.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
  for (auto next = items.begin(); next != items.end(); ++next) {
    std::rotate(std::upper_bound(items.begin(), next, *next, less), next, next + 1);
  }
}

}  // namespace engine
