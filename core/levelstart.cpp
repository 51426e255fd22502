// The level start, run at the first start of a level and after every death.
#include "core/game.h"
#include "levels/layout.h"

namespace core {

void Game::levelLoad1function() {
  musictrack = 0;
  moveEverythingUpDown1 = 0;
  physics.pause();
  for (Enemy& e : enemies) e.shoots = 0;
  for (Fireball& f : fireballs) scene.setX(f.sprite, -3000);
  energyBar.on = 1;
  enemy1animator = 0;

  levels::loadLevel(*this, scene, physics, currentlevel);

  scene.toFront(energyBar.sprite);
  energyBar.health = 15;
  energyBar.timer = 50;
  scene.setFill(energyBar.sprite, "images/energybar15.png");

  // Meat keeps the sensor outline of the first start of the run.
  plat::BodyDef meat;
  meat.type = plat::BodyDef::Static;
  meat.friction = 0;
  meat.sensor = true;
  for (ObjId it : items) {
    if (!physics.hasBody(it)) physics.addBody(it, meat);
  }

  scene.setDefaultWrap(plat::Wrap::ClampToEdge, plat::Wrap::ClampToEdge);
  scene.setFill(pauseButton, "images/pause1button.png");
}

}  // namespace core
