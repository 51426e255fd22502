// The records of world 3: levels 21 to 30.
#include "core/game.h"
#include "levels/layout.h"

namespace levels {

const LevelLayout* world3Record(int n) {
  switch (n) {
    default: return nullptr;  // not built yet
  }
}

}  // namespace levels
