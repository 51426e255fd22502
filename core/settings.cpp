// The stored progress: key "a", the highest unlocked level.
#include <cmath>

#include "core/game.h"

namespace core {

// Every user of the progress reads the store afresh. A missing value, or one
// that is not a number, reads as 0 (start-up turns that into 1).
int Game::readMaxlevel() {
  auto v = store.get("a");
  if (v && std::holds_alternative<double>(*v)) {
    maxlevel = static_cast<int>(std::lround(std::get<double>(*v)));
  } else {
    maxlevel = 0;
  }
  return maxlevel;
}

void Game::saveMaxlevel(int value) {
  maxlevel = value;
  store.save("a", static_cast<double>(value));
}

}  // namespace core
