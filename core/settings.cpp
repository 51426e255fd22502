// The stored progress: key "a", the highest unlocked level.
#include <cmath>

#include "core/game.h"

namespace core {

// Every user of the progress reads the store afresh. A missing value, one
// that is not a number, or one below 1 reads as 0 (start-up turns that into
// 1); a fraction reads as the whole number below it, and anything above 31
// (every level unlocked) as 31. The comparisons come before the conversion,
// so no stored number can overflow the int.
int Game::readMaxlevel() {
  constexpr double kAllUnlocked = 31;
  auto v = store.get("a");
  const double* d = v ? std::get_if<double>(&*v) : nullptr;
  if (!d || !(*d >= 1)) {  // NaN fails every comparison
    maxlevel = 0;
  } else if (*d >= kAllUnlocked) {
    maxlevel = static_cast<int>(kAllUnlocked);
  } else {
    maxlevel = static_cast<int>(std::floor(*d));
  }
  return maxlevel;
}

void Game::saveMaxlevel(int value) {
  maxlevel = value;
  store.save("a", static_cast<double>(value));
}

}  // namespace core
