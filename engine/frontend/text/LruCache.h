#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace eng::text {

/// Map bounded by the summed cost of its entries; inserting past the bound drops the least
/// recently found or inserted entries first. An entry costing more than the bound is not kept.
template <typename Key, typename Value, typename Hash = std::hash<Key>, typename Equal = std::equal_to<Key>>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

  /// The value for key, marked as most recently used; nullptr when absent. The pointer is
  /// valid until the next Insert.
  /// With a transparent Hash and Equal, `key` may be any type they compare with Key
  /// (a view of it), so that a look-up copies nothing.
  template <typename K>
  const Value* Find(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) {
      return nullptr;
    }
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  /// Adds or replaces key, then evicts down to the capacity.
  void Insert(Key key, Value value, std::size_t cost) {
    if (auto it = index_.find(key); it != index_.end()) {
      used_ -= it->second->cost;
      order_.erase(it->second);
      index_.erase(it);
    }
    if (cost > capacity_) {
      return;
    }
    order_.push_front(Entry{key, std::move(value), cost});
    index_.emplace(std::move(key), order_.begin());
    used_ += cost;
    while (used_ > capacity_) {
      const Entry& last = order_.back();
      used_ -= last.cost;
      index_.erase(last.key);
      order_.pop_back();
    }
  }

  std::size_t Size() const { return order_.size(); }
  std::size_t Used() const { return used_; }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t cost;
  };
  std::size_t capacity_;
  std::size_t used_ = 0;
  std::list<Entry> order_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash, Equal> index_;
};

}  // namespace eng::text
