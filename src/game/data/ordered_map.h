// A map that keeps its entries in the order in which they were first added: the save file lists
// map entries in that order. Entries are never removed; references to values stay valid while
// entries are added (a deque holds them).
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <utility>

namespace Morvane {

template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::deque<value_type>::iterator;
    using const_iterator = typename std::deque<value_type>::const_iterator;

    // The value under the key, added with the given initial value when missing.
    V& GetOrAdd(const K& key, const V& initial = V{}) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, initial);
        return entries_[it->second].second;
    }
    V& operator[](const K& key) { return GetOrAdd(key); }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.contains(key); }

    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end()
                                  : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::deque<value_type> entries_;
    std::map<K, std::size_t, std::less<>> index_;  // key -> position in entries_
};

}  // namespace Morvane
