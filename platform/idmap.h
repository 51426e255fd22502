// A map from object ids to values, for the lookups the scene and the physics
// world make many times a frame. Open addressing with linear probing over a
// table at most half full finds nearly every id at its first probe, where an
// unordered_map pays a division and a pointer chase per lookup. Values live
// in fixed chunks that never move, so a pointer to one stays good until its id
// is erased, and each slot keeps that pointer beside the id; an erased value's
// place is reused, so the pool is as large as the most values ever held at
// once. An empty table is one empty slot, so a lookup needs no test of its own
// for that.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

template <class T>
class IdMap {
 public:
  using Id = std::uint32_t;  // 0 and ~0 are never keys

  // An empty slot holds no value, so a miss reads as nullptr without a test.
  T* find(Id id) { return slots_[slotOf(id)].value; }
  const T* find(Id id) const { return const_cast<IdMap*>(this)->find(id); }
  bool contains(Id id) const { return find(id) != nullptr; }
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
    T& value = at(index);
    place(Slot{id, index, &value});
    ++count_;
    return value;
  }

  // Removes id; its value is reset at once so that what it holds is freed.
  void erase(Id id) {
    std::size_t i = slotOf(id);
    if (!slots_[i].value) return;
    *slots_[i].value = T();
    free_.push_back(slots_[i].index);
    --count_;
    // Backward-shift deletion: pull later members of the probe run into the
    // hole when their home lies at or before it, so that no tombstones build up.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t j = (i + 1) & mask; slots_[j].id != kEmpty; j = (j + 1) & mask) {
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
      if (s.value) f(s.id, *s.value);
  }

 private:
  static constexpr Id kEmpty = ~Id(0);  // never made: ids count up from 1
  struct Slot {
    Id id = kEmpty;
    std::uint32_t index = 0;  // in the pool
    T* value = nullptr;       // the pool's place at index; nullptr when empty
  };
  static constexpr unsigned kChunkBits = 6;
  static constexpr std::uint32_t kChunk = 1u << kChunkBits;

  T& at(std::uint32_t index) const { return chunks_[index >> kChunkBits][index & (kChunk - 1)]; }

  // Fibonacci hashing spreads runs of consecutive ids made at different times
  // over the table instead of letting them pile into one probe run.
  // (Shifted in 64 bits: the empty table's one slot has bits_ 0.)
  std::size_t homeOf(Id id) const { return std::size_t(std::uint64_t(id * 2654435769u) >> (32 - bits_)); }

  // The id's slot, or the empty slot that ends its probe run.
  std::size_t slotOf(Id id) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = homeOf(id);
    while (slots_[i].id != id && slots_[i].id != kEmpty) i = (i + 1) & mask;
    return i;
  }

  void place(Slot s) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = homeOf(s.id);
    while (slots_[i].id != kEmpty) i = (i + 1) & mask;
    slots_[i] = s;
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    bits_ = bits_ == 0 ? 4 : bits_ + 1;
    slots_.assign(std::size_t(1) << bits_, Slot{});
    for (const Slot& s : old)
      if (s.value) place(s);
  }

  std::vector<Slot> slots_ = std::vector<Slot>(1);
  std::vector<std::unique_ptr<T[]>> chunks_;
  std::vector<std::uint32_t> free_;
  std::uint32_t used_ = 0;
  std::size_t count_ = 0;
  unsigned bits_ = 0;
};

}  // namespace plat
