#pragma once
// What the engine or a phone SDK stand-in was asked, kept for tests to look at: the most recent
// records only, in the order they came. Once full, each new record pushes out the oldest, so a long
// session (hours of play, the soak's monkey) keeps a few thousand records, not every one since the
// start.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RecentRecords {
 public:
  static constexpr std::size_t kDefaultCapacity = 4096;

  using value_type = T;
  using size_type = std::size_t;
  using iterator = typename std::deque<T>::iterator;
  using const_iterator = typename std::deque<T>::const_iterator;

  RecentRecords() = default;
  explicit RecentRecords(std::size_t capacity) : capacity(std::max<std::size_t>(1, capacity)) {}

  void push_back(T record) {
    if (records.size() == capacity) records.pop_front();
    records.push_back(std::move(record));
  }
  void clear() { records.clear(); }

  std::size_t size() const { return records.size(); }
  bool empty() const { return records.empty(); }
  std::size_t Capacity() const { return capacity; }

  T& operator[](std::size_t i) { return records[i]; }
  const T& operator[](std::size_t i) const { return records[i]; }
  const T& front() const { return records.front(); }
  const T& back() const { return records.back(); }
  iterator begin() { return records.begin(); }
  iterator end() { return records.end(); }
  const_iterator begin() const { return records.begin(); }
  const_iterator end() const { return records.end(); }

  // The same records in the same order.
  friend bool operator==(const RecentRecords& kept, const std::vector<T>& list) {
    return std::equal(kept.begin(), kept.end(), list.begin(), list.end());
  }

 private:
  std::size_t capacity = kDefaultCapacity;
  std::deque<T> records;
};

}  // namespace engine
