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
//
// The list marks each object it holds with its position and its class, so
// that removing an object needs no search and asking an object's class needs
// no dynamic_cast: both happen many times a frame in a crowded corridor.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

template <class T>
class ObjectList;

// One distinct address per class: the mark of its objects.
template <class U>
inline char class_mark = 0;

// The base of whatever an ObjectList holds: the marks the list keeps in it.
class Listed {
 private:
  template <class T>
  friend class ObjectList;
  template <class U, class T>
  friend bool IsA(const T& object);

  static constexpr size_t kNowhere = static_cast<size_t>(-1);
  size_t list_index_ = kNowhere;
  const char* class_mark_ = nullptr;  // null: added as another class than its own, or never added
};

// Whether `object` is of class U. An object that a list holds answers by its
// mark, which names its own class only: every class of the game derives
// directly from the base, so a test of the class is a test of the exact one.
// Any other object answers through dynamic_cast.
template <class U, class T>
bool IsA(const T& object) {
  if constexpr (std::is_base_of_v<U, T>) {
    return true;
  } else {
    if (object.class_mark_ != nullptr) return object.class_mark_ == &class_mark<U>;
    return dynamic_cast<const U*>(&object) != nullptr;
  }
}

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
    Listed& marks = *raw;
    marks.list_index_ = entries_.size();
    marks.class_mark_ = nullptr;
    if constexpr (std::is_polymorphic_v<U>) {
      if (typeid(*raw) == typeid(U)) marks.class_mark_ = &class_mark<U>;
    } else {
      marks.class_mark_ = &class_mark<U>;
    }
    entries_.push_back(std::move(object));
    ++live_;
    return raw;
  }

  // Unlinks `object`; does nothing when the list does not hold it. The
  // object must not have been freed: its mark tells where it stands.
  void Remove(const T* object) {
    if (object == nullptr) return;
    const size_t index = Index(*object);
    if (index >= entries_.size() || entries_[index].get() != object) return;
    auto& entry = entries_[index];
    Mark(*entry).list_index_ = Listed::kNowhere;
    removed_.push_back(std::move(entry));
    --live_;
  }

  // Empties the list. Running passes stop.
  void Clear() {
    for (auto& entry : entries_) {
      if (!entry) continue;
      Mark(*entry).list_index_ = Listed::kNowhere;
      removed_.push_back(std::move(entry));
    }
    entries_.clear();
    live_ = 0;
    ++generation_;
  }

  size_t Count() const { return live_; }
  // Whether the list holds `object`, by address alone: the object may have
  // been freed since.
  bool Contains(const T* object) const {
    return object && std::any_of(entries_.begin(), entries_.end(),
                                 [object](const auto& entry) { return entry.get() == object; });
  }

  // Stable sort; `goes_after(a, b)` true means b must be placed before a.
  // Call only between passes. The list is mostly in order already (the
  // objects appended since the last sort, or a few that changed their key,
  // are not), so only the part from the first one out of order is sorted and
  // merged back: the same order as sorting the whole.
  template <class Compare>
  void Sort(Compare goes_after) {
    Compact();
    auto before = [&](const auto& a, const auto& b) { return goes_after(*b, *a); };
    const auto tail = std::is_sorted_until(entries_.begin(), entries_.end(), before);
    if (tail == entries_.end()) return;
    std::stable_sort(tail, entries_.end(), before);
    // Entries ahead of every tail entry keep their places.
    const auto first_moved = std::upper_bound(entries_.begin(), tail, *tail, before);
    std::inplace_merge(first_moved, tail, entries_.end(), before);
    Renumber(static_cast<size_t>(first_moved - entries_.begin()));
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
      if (IsA<U>(*object)) fn(static_cast<U&>(*object));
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
    const auto first_hole = std::find(entries_.begin(), entries_.end(), nullptr);
    if (first_hole == entries_.end()) return;
    const size_t from = static_cast<size_t>(first_hole - entries_.begin());
    entries_.erase(std::remove(first_hole, entries_.end(), nullptr), entries_.end());
    Renumber(from);
  }

  void Renumber(size_t from) {
    for (size_t i = from; i < entries_.size(); ++i) Mark(*entries_[i]).list_index_ = i;
  }

  static Listed& Mark(T& object) { return object; }
  static size_t Index(const T& object) { return static_cast<const Listed&>(object).list_index_; }

  std::vector<std::unique_ptr<T>> entries_;
  std::vector<std::unique_ptr<T>> removed_;
  size_t live_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace platform
