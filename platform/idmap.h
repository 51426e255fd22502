// A map from object ids to values, for the lookups the scene and the physics
// world make many times a frame. Open addressing with linear probing over a
// table at most half full finds nearly every id at its first probe, where an
// unordered_map pays a division and a pointer chase per lookup. Values live
// in fixed chunks that never move, so a pointer to one stays good until its id
// is erased; an erased value's place is reused, so the pool is as large as the
// most values ever held at once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

template <class T>
class IdMap {
 public:
  using Id = std::uint32_t;  // 0 is never a key

  T* find(Id id) {
    const std::size_t i = slotOf(id);
    return i == kNone ? nullptr : &at(slots_[i].index);
  }
  const T* find(Id id) const { return const_cast<IdMap*>(this)->find(id); }
  bool contains(Id id) const { return slotOf(id) != kNone; }
  std::size_t size() const { return count_; }

  // Adds id (which must not be present) with a default value and returns it.
  T& insert(Id id) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = used_++;
      if ((index >> kChunkBits) >= chunks_.size()) chunks_.push_back(std::make_unique<T[]>(kChunk));
    }
    place(Slot{id, index});
    ++count_;
    return at(index);
  }

  // Removes id; its value is reset at once so that what it holds is freed.
  void erase(Id id) {
    std::size_t i = slotOf(id);
    if (i == kNone) return;
    at(slots_[i].index) = T();
    free_.push_back(slots_[i].index);
    --count_;
    // Backward-shift deletion: pull later members of the probe run into the
    // hole when their home lies at or before it, so that no tombstones build up.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t j = (i + 1) & mask; slots_[j].id != 0; j = (j + 1) & mask) {
      const std::size_t home = homeOf(slots_[j].id);
      const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
      if (stays) continue;
      slots_[i] = slots_[j];
      i = j;
    }
    slots_[i] = Slot{};
  }

  // Calls f(id, value) for every member, in table order.
  template <class F>
  void forEach(F&& f) {
    for (const Slot& s : slots_)
      if (s.id != 0) f(s.id, at(s.index));
  }

 private:
  struct Slot {
    Id id = 0;
    std::uint32_t index = 0;
  };
  static constexpr std::size_t kNone = ~std::size_t(0);
  static constexpr unsigned kChunkBits = 6;
  static constexpr std::uint32_t kChunk = 1u << kChunkBits;

  T& at(std::uint32_t index) const { return chunks_[index >> kChunkBits][index & (kChunk - 1)]; }

  // Fibonacci hashing spreads runs of consecutive ids made at different times
  // over the table instead of letting them pile into one probe run.
  std::size_t homeOf(Id id) const { return std::size_t((id * 2654435769u) >> (32 - bits_)); }

  std::size_t slotOf(Id id) const {
    if (id == 0 || slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = homeOf(id);; i = (i + 1) & mask) {
      if (slots_[i].id == id) return i;
      if (slots_[i].id == 0) return kNone;
    }
  }

  void place(Slot s) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = homeOf(s.id);
    while (slots_[i].id != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    bits_ = old.empty() ? 4 : bits_ + 1;
    slots_.assign(std::size_t(1) << bits_, Slot{});
    for (const Slot& s : old)
      if (s.id != 0) place(s);
  }

  std::vector<Slot> slots_;
  std::vector<std::unique_ptr<T[]>> chunks_;
  std::vector<std::uint32_t> free_;
  std::uint32_t used_ = 0;
  std::size_t count_ = 0;
  unsigned bits_ = 0;
};

}  // namespace plat
