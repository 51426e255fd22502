// The thirty level operations, each applying its own record.
#include "levels/layout.h"

namespace levels {

namespace {

// Shared body of the numbered loaders: it looks up the record for n and applies it to the world,
// scene and physics passed in. When the lookup gives null, it returns without touching any of the
// three, and the caller gets no signal that nothing was loaded.
void applyRecord(core::World& w, plat::Scene& sc, plat::Physics& ph, int n) {
  // L exists only inside this if, so the record is dereferenced only after the null test.
  if (const LevelLayout* L = levelRecord(n)) applyLevelLayout(w, sc, ph, *L);
}

using LoadFn = void (*)(core::World&, plat::Scene&, plat::Physics&);
// Order matters: slot i must hold the loader of level i + 1, so loadLevel1 sits at index 0 and
// loadLevel30 at index 29. Two swapped names would still compile and load the wrong level. With
// fewer than 30 names the remaining slots would be null pointers, and loadLevel calls its slot
// without a null test.
constexpr LoadFn kLoaders[30] = {
    loadLevel1,  loadLevel2,  loadLevel3,  loadLevel4,  loadLevel5,  loadLevel6,  loadLevel7,  loadLevel8,
    loadLevel9,  loadLevel10, loadLevel11, loadLevel12, loadLevel13, loadLevel14, loadLevel15, loadLevel16,
    loadLevel17, loadLevel18, loadLevel19, loadLevel20, loadLevel21, loadLevel22, loadLevel23, loadLevel24,
    loadLevel25, loadLevel26, loadLevel27, loadLevel28, loadLevel29, loadLevel30,
};

}  // namespace

// Picks the world by range and returns that world's pointer as it is, so a null from there reaches
// the caller too.
const LevelLayout* levelRecord(int n) {
  if (n >= 1 && n <= 10) return world1Record(n);
  // The level number is passed on unchanged, not counted from the start of the world: level 14
  // asks for world2Record(14), not 4.
  if (n >= 11 && n <= 20) return world2Record(n);
  if (n >= 21 && n <= 30) return world3Record(n);
  // Reached for zero, negative numbers and anything above 30.
  return nullptr;
}

// Only whole numbers 1 to 30 select a level.
void loadLevel(core::World& w, plat::Scene& sc, plat::Physics& ph, int n) {
  // The range test must come before the indexing: 0 would read index -1 and 31 would read index
  // 30, both outside the table. Other numbers are ignored silently.
  if (n >= 1 && n <= 30) kLoaders[n - 1](w, sc, ph);
}

// These wrappers share the LoadFn signature so that the table can hold them; the literal alone
// ties each one to its record.
void loadLevel1(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 1); }
void loadLevel2(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 2); }
void loadLevel3(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 3); }
void loadLevel4(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 4); }
void loadLevel5(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 5); }
void loadLevel6(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 6); }
void loadLevel7(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 7); }
void loadLevel8(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 8); }
void loadLevel9(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 9); }
void loadLevel10(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 10); }
void loadLevel11(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 11); }
void loadLevel12(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 12); }
void loadLevel13(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 13); }
void loadLevel14(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 14); }
void loadLevel15(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 15); }
void loadLevel16(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 16); }
void loadLevel17(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 17); }
void loadLevel18(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 18); }
void loadLevel19(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 19); }
void loadLevel20(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 20); }
void loadLevel21(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 21); }
void loadLevel22(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 22); }
void loadLevel23(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 23); }
void loadLevel24(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 24); }
void loadLevel25(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 25); }
void loadLevel26(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 26); }
void loadLevel27(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 27); }
void loadLevel28(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 28); }
void loadLevel29(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 29); }
// A further level needs its own wrapper, a table entry with a larger array size, a wider bound in
// loadLevel and a range in levelRecord. If only the last is forgotten, the level loads nothing and
// reports no error.
void loadLevel30(core::World& w, plat::Scene& sc, plat::Physics& ph) { applyRecord(w, sc, ph, 30); }
}  // namespace levels
