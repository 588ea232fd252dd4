#pragma once

// Brings an ordered map kept from pass to pass up to date with this pass's entries, given in
// ascending key order, in one walk: an entry still present keeps its node (and whatever room
// its value holds), entries no longer given are dropped, and only new keys allocate.
namespace kavo::providers {

template <typename Map>
class SortedMapRefresh {
  public:
    explicit SortedMapRefresh(Map& map) : map_(map), at_(map.begin()) {}
    SortedMapRefresh(const SortedMapRefresh&) = delete;
    SortedMapRefresh& operator=(const SortedMapRefresh&) = delete;

    // The entry for `key`, which follows every key kept before it: entries with keys in
    // between are dropped; a missing entry is made with a default value.
    template <typename Key>
    typename Map::mapped_type& Keep(const Key& key) {
        while (at_ != map_.end() && at_->first < key) at_ = map_.erase(at_);
        if (at_ == map_.end() || key < at_->first)
            at_ = map_.emplace_hint(at_, key, typename Map::mapped_type{});
        return (at_++)->second;
    }

    // Drops the entries after the last one kept; called once all of the pass's keys are in.
    void Finish() { at_ = map_.erase(at_, map_.end()); }

  private:
    Map& map_;
    typename Map::iterator at_;
};

}  // namespace kavo::providers
