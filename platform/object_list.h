// The list that owns every live game object.
//
// Passes over the list tolerate changes made during them: an entry removed
// before the pass reaches it is skipped, an entry appended during the pass is
// visited in it, and when the list is emptied during a pass that pass (and
// every other pass running) visits nothing more, not even the entries
// appended after the emptying.
//
// Removing only unlinks: the object is kept alive until ReleaseRemoved(),
// which the owner calls at a point where no object operation is running, so
// an object that removes itself (or is removed) can finish what it is doing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

template <class T>
class ObjectList {
 public:
  ObjectList() = default;
  ObjectList(const ObjectList&) = delete;
  ObjectList& operator=(const ObjectList&) = delete;

  // Appends `object` at the end and returns it; the list owns it from now on.
  template <class U>
  U* Add(std::unique_ptr<U> object) {
    U* raw = object.get();
    entries_.push_back(std::move(object));
    ++live_;
    return raw;
  }

  // Unlinks the first entry that is `object`; does nothing when there is none.
  void Remove(const T* object) {
    if (object == nullptr) return;
    for (auto& entry : entries_) {
      if (entry.get() == object) {
        removed_.push_back(std::move(entry));
        --live_;
        return;
      }
    }
  }

  // Empties the list. Running passes stop.
  void Clear() {
    for (auto& entry : entries_) {
      if (entry) removed_.push_back(std::move(entry));
    }
    entries_.clear();
    live_ = 0;
    ++generation_;
  }

  size_t Count() const { return live_; }
  bool Contains(const T* object) const {
    return object && std::any_of(entries_.begin(), entries_.end(),
                                 [object](const auto& entry) { return entry.get() == object; });
  }

  // Stable sort; `goes_after(a, b)` true means b must be placed before a.
  // Call only between passes.
  template <class Compare>
  void Sort(Compare goes_after) {
    Compact();
    std::stable_sort(entries_.begin(), entries_.end(), [&](const auto& a, const auto& b) {
      return goes_after(*b, *a);
    });
  }

  // Frees the objects removed so far. Call only where no object operation runs.
  void ReleaseRemoved() { removed_.clear(); }
  size_t RemovedCount() const { return removed_.size(); }

  class Sentinel {};
  class Iterator {
   public:
    Iterator(ObjectList* list, size_t index) : list_(list), index_(index), generation_(list->generation_) {
      SkipRemoved();
    }
    T* operator*() const { return list_->entries_[index_].get(); }
    Iterator& operator++() {
      ++index_;
      SkipRemoved();
      return *this;
    }
    bool operator!=(Sentinel) const { return !AtEnd(); }
    bool operator==(Sentinel) const { return AtEnd(); }

   private:
    bool AtEnd() const { return generation_ != list_->generation_ || index_ >= list_->entries_.size(); }
    void SkipRemoved() {
      while (!AtEnd() && !list_->entries_[index_]) ++index_;
    }
    ObjectList* list_;
    size_t index_;
    uint64_t generation_;
  };

  // A pass in list order under the rules above.
  Iterator begin() { return Iterator(this, 0); }
  Sentinel end() { return {}; }

  // Calls fn(U&) for every live object of class U, as a pass.
  template <class U, class Fn>
  void ForEachOf(Fn fn) {
    for (T* object : *this) {
      if (U* match = dynamic_cast<U*>(object)) fn(*match);
    }
  }

  template <class U>
  size_t CountOf() {
    size_t n = 0;
    ForEachOf<U>([&](U&) { ++n; });
    return n;
  }

 private:
  // Drops the holes that removals left; never during a pass, since passes
  // walk by position.
  void Compact() {
    entries_.erase(std::remove(entries_.begin(), entries_.end(), nullptr), entries_.end());
  }

  std::vector<std::unique_ptr<T>> entries_;
  std::vector<std::unique_ptr<T>> removed_;
  size_t live_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace platform
