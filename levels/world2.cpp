// The records of world 2: levels 11 to 20.
#include "core/game.h"
#include "levels/layout.h"

namespace levels {

const LevelLayout* world2Record(int n) {
  switch (n) {
    default: return nullptr;  // not built yet
  }
}

}  // namespace levels
