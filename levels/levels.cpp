// The thirty level operations. Each applies its own record; a level whose
// record is not built lays nothing out.
#include "levels/layout.h"

namespace levels {

namespace {

void applyIfBuilt(core::Game& g, int n) {
  if (const LevelLayout* L = levelRecord(n)) applyLevelLayout(g, *L);
}

using LoadFn = void (*)(core::Game&);
constexpr LoadFn kLoaders[30] = {
    loadLevel1,  loadLevel2,  loadLevel3,  loadLevel4,  loadLevel5,  loadLevel6,
    loadLevel7,  loadLevel8,  loadLevel9,  loadLevel10, loadLevel11, loadLevel12,
    loadLevel13, loadLevel14, loadLevel15, loadLevel16, loadLevel17, loadLevel18,
    loadLevel19, loadLevel20, loadLevel21, loadLevel22, loadLevel23, loadLevel24,
    loadLevel25, loadLevel26, loadLevel27, loadLevel28, loadLevel29, loadLevel30,
};

}  // namespace

const LevelLayout* levelRecord(int n) {
  if (n >= 1 && n <= 10) return world1Record(n);
  if (n >= 11 && n <= 20) return world2Record(n);
  if (n >= 21 && n <= 30) return world3Record(n);
  return nullptr;
}

// Only whole numbers 1 to 30 select a level.
void loadLevel(core::Game& g, int n) {
  if (n >= 1 && n <= 30) kLoaders[n - 1](g);
}

void loadLevel1(core::Game& g) { applyIfBuilt(g, 1); }
void loadLevel2(core::Game& g) { applyIfBuilt(g, 2); }
void loadLevel3(core::Game& g) { applyIfBuilt(g, 3); }
void loadLevel4(core::Game& g) { applyIfBuilt(g, 4); }
void loadLevel5(core::Game& g) { applyIfBuilt(g, 5); }
void loadLevel6(core::Game& g) { applyIfBuilt(g, 6); }
void loadLevel7(core::Game& g) { applyIfBuilt(g, 7); }
void loadLevel8(core::Game& g) { applyIfBuilt(g, 8); }
void loadLevel9(core::Game& g) { applyIfBuilt(g, 9); }
void loadLevel10(core::Game& g) { applyIfBuilt(g, 10); }
void loadLevel11(core::Game& g) { applyIfBuilt(g, 11); }
void loadLevel12(core::Game& g) { applyIfBuilt(g, 12); }
void loadLevel13(core::Game& g) { applyIfBuilt(g, 13); }
void loadLevel14(core::Game& g) { applyIfBuilt(g, 14); }
void loadLevel15(core::Game& g) { applyIfBuilt(g, 15); }
void loadLevel16(core::Game& g) { applyIfBuilt(g, 16); }
void loadLevel17(core::Game& g) { applyIfBuilt(g, 17); }
void loadLevel18(core::Game& g) { applyIfBuilt(g, 18); }
void loadLevel19(core::Game& g) { applyIfBuilt(g, 19); }
void loadLevel20(core::Game& g) { applyIfBuilt(g, 20); }
void loadLevel21(core::Game& g) { applyIfBuilt(g, 21); }
void loadLevel22(core::Game& g) { applyIfBuilt(g, 22); }
void loadLevel23(core::Game& g) { applyIfBuilt(g, 23); }
void loadLevel24(core::Game& g) { applyIfBuilt(g, 24); }
void loadLevel25(core::Game& g) { applyIfBuilt(g, 25); }
void loadLevel26(core::Game& g) { applyIfBuilt(g, 26); }
void loadLevel27(core::Game& g) { applyIfBuilt(g, 27); }
void loadLevel28(core::Game& g) { applyIfBuilt(g, 28); }
void loadLevel29(core::Game& g) { applyIfBuilt(g, 29); }
void loadLevel30(core::Game& g) { applyIfBuilt(g, 30); }
}  // namespace levels
