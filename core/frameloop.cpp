// The per-frame handler: the screen states, the playing frame with its fall,
// death and restart, the stage-complete and rebinding countdowns, and music.
#include <vector>

#include "core/game.h"

namespace core {

namespace {

// Columns of the screen table: what each state's block does to an object.
enum Column { colTitle, colWorld, colLevel, colStage, colPaused };

}  // namespace

// Shows and hides the objects of one screen. 'S' shown, 'H' hidden, '-'
// unchanged, 'K' shown only in key control mode. Buttons that the screen
// functions destroyed are skipped (the scene ignores gone handles).
static void applyScreenTable(Game& g, int column) {
  struct Row {
    std::vector<ObjId> objects;
    const char* cols;  // title, world, level select, stage complete, paused
  };
  std::vector<ObjId> levels(g.levelButtons.begin(), g.levelButtons.end());
  std::vector<ObjId> worlds(g.worldButtons.begin(), g.worldButtons.end());
  const Row rows[] = {
      {{g.menuBackground}, "SS---"},
      {{g.titleImage}, "SHHSH"},
      {{g.playButton, g.moregamesButton}, "SHH--"},
      {worlds, "HSH--"},
      {{g.backButton}, "HSS--"},
      {{g.worldTitle}, "HHS--"},
      {levels, "HHS--"},
      {{g.energyBar.sprite}, "HHHH-"},
      {{g.pauseButton}, "HHHH-"},
      {{g.leftButton, g.rightButton, g.jumpButton, g.attackButton}, "HHH--"},
      {{g.resumeButton, g.menuButton}, "HHH-S"},
      {{g.controlButton}, "HHH-S"},
      {{g.keysButton}, "HHH-K"},
      {{g.key1Screen}, "HHHHS"},
  };
  for (const Row& r : rows) {
    const char c = r.cols[column];
    if (c == '-') continue;
    const bool visible = c == 'S' || (c == 'K' && g.controlmode == 1);
    for (ObjId id : r.objects) g.scene.setVisible(id, visible);
  }
}

static bool isRebinding(int state) { return state >= stateBindLeft && state <= stateBindAttack; }

void Game::gameLoop() {
  // The steps test the state one after another, not as one chain, on
  // purpose: a step that changes it hands over to the later steps in the
  // same frame (the end of the stage-complete screen lays out the level
  // select at once; the end of the rebinding countdown leaves the paused
  // screen as it is).

  // 1. Advert requests.
  loadads();

  // 2. Dim overlay.
  if (gamestate != statePaused && !isRebinding(gamestate)) hide(key1Screen);

  // 3. Rebinding countdown.
  if (isRebinding(gamestate)) {
    drawBindingLinesDuringRebind();
    for (ObjId b : {menuButton, resumeButton, controlButton, keysButton}) hide(b);
    keysettimer -= 1;
    const double t = keysettimer / 30.0;
    const int digit = t > 5 ? 5 : t > 4 ? 4 : t > 3 ? 3 : t > 2 ? 2 : t > 1 ? 1 : 0;
    drawCountdown(digit);
    if (keysettimer < 0) {
      keysettimer = -10;
      gamestate = statePaused;
      scene.remove(keyText);
      scene.remove(keyText2);
    }
  }

  // 4. Banner rule.
  bannerRule();

  // 5. Stage complete.
  if (gamestate == stateStageComplete) {
    applyScreenTable(*this, colStage);
    scene.toFront(titleImage);
    scene.setFill(titleImage, "images/stagecomplete1.png");
    show(titleImage);
    if (scene.x(titleImage) > 240) scene.translate(titleImage, -12, 0);
    hide(energyBar.sprite);
    stagecompletetimer -= 1;
    hide(pauseButton);
    adloadedshown = 0;
    loadads();
    if (stagecompletetimer < 0) {
      stageCompleteAdvert();
      addLevelScreen();
      gamestate = currentlevel < 11 ? stateLevelSelect1 : currentlevel < 21 ? stateLevelSelect2 : stateLevelSelect3;
    }
  }

  // 6. Level select.
  if (gamestate == stateLevelSelect1 || gamestate == stateLevelSelect2 || gamestate == stateLevelSelect3) {
    applyScreenTable(*this, colLevel);
    for (ObjId b : levelButtons) scene.toFront(b);
    scene.toFront(backButton);
    scene.toFront(worldTitle);
    if (levelbuttonsset == 0) {
      readMaxlevel();
      const int base = gamestate == stateLevelSelect1 ? 0 : gamestate == stateLevelSelect2 ? 10 : 20;
      for (int k = 1; k <= 10; ++k) {
        scene.setFill(levelButtons[k - 1], maxlevel < base + k ? std::string("images/levellockbutton.png")
                                                               : "images/level" + std::to_string(k) + "button.png");
      }
      levelbuttonsset = 1;
    }
  }

  // 7. World select.
  if (gamestate == stateWorldSelect) {
    levelbuttonsset = 0;
    applyScreenTable(*this, colWorld);
    for (ObjId b : worldButtons) scene.toFront(b);
    scene.toFront(backButton);
    for (ObjId b : background) scene.setFill(b, "images/mountains1.png");
  }

  // 8. Title.
  if (gamestate == stateTitle) {
    applyScreenTable(*this, colTitle);
    scene.toFront(titleImage);
    scene.toFront(playButton);
    scene.toFront(moregamesButton);
    if (scene.x(titleImage) > 240) scene.translate(titleImage, -6, 0);
    for (ObjId b : background) scene.setFill(b, "images/mountains1.png");
  }

  // 9. Playing.
  if (gamestate == statePlaying) {
    if (levelloaded == 0) {
      levelLoad1function();
      scene.setRotation(player1.sprite, 0);
      musicon = 0;
      show(pauseButton);
    }
    if (musicon == 0 && player1.health > 0 && scene.y(player1.sprite) < 500 && levelloaded == 1) {
      if (musictrack >= 1 && musictrack <= 7) {
        musicHandle[musictrack] = audio.loadMusic(kMusicFiles[musictrack]);
        musicHandleChannel[musictrack] = audio.playMusic(musicHandle[musictrack], -1);
      }
      musicon = 1;
    }
    if (levelloaded == 1 && player1.health > 0) {
      movePlayer1();
      checkPlatforms();
      checkWater();
      checkBackground();
      checkWeapons();
      checkEnemys();
      updateEnemyshoot1s();
      updateEnergybar();
      updateExplode1s();
      checkEndoflevel1();
    }
    // Fall: out of the screen, or, where the world follows him down, out of
    // the level below its lowest block.
    const double y = scene.y(player1.sprite);
    if (y > 500 || (moveEverythingUpDown1 == 1 && y > fallLine)) {
      if (player1.health > 0) {
        play(playerdieSound);
        player1.health = -10;
        deathAdvert();
      }
      stopmusics();
      physics.pause();
      scene.translate(player1.sprite, 0, 5);
      if (scene.y(player1.sprite) > 1000) levelloaded = 0;
    }
    // Death.
    if (player1.health < 1) {
      physics.pause();
      scene.translate(player1.sprite, 0, 5);
      scene.setRotation(player1.sprite, -80);
      scene.setFill(player1.sprite, "images/manD1.png");
      if (player1.health > -10) {
        play(playerdieSound);
        player1.health = -10;
        deathAdvert();
      }
      stopmusics();
    }
  }

  // 10. Paused.
  if (gamestate == statePaused) {
    applyScreenTable(*this, colPaused);
    if (controlmode == 1 && keysettimer == -10) drawBindingLines();
    stopmusics();
  }
}

void Game::stopmusics() {
  if (musicon != 1) return;
  if (musictrack >= 1 && musictrack <= 7) {
    audio.stopChannel(musicHandleChannel[musictrack]);
    audio.releaseMusic(musicHandle[musictrack]);
    musicHandle[musictrack] = -1;
    musicHandleChannel[musictrack] = -1;
  }
  musicon = 0;
}

}  // namespace core
