// The state of a game as one JSON object, under the game's own names: what
// the headless runner prints and what tests read.
#include <type_traits>
#include <unordered_map>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/game.h"

namespace core {

using nlohmann::json;

namespace {

// An id without an object yields only "exists": false, so a reader must test that key before it
// asks for a position or an image.
json objectJson(const Game& g, ObjId id) {
  const plat::Scene& sc = g.scene;
  json o;
  o["exists"] = sc.exists(id);
  if (!sc.exists(id)) return o;
  o["x"] = sc.x(id);
  o["y"] = sc.y(id);
  o["width"] = sc.width(id);
  o["height"] = sc.height(id);
  o["rotation"] = sc.rotation(id);
  o["alpha"] = sc.alpha(id);
  o["visible"] = sc.visible(id);
  o["image"] = sc.image(id);
  o["xScale"] = sc.xScale(id);
  o["yScale"] = sc.yScale(id);
  o["fillScaleX"] = sc.fillScaleX(id);
  o["fillScaleY"] = sc.fillScaleY(id);
  const bool body = g.physics.hasBody(id);
  o["hasBody"] = body;
  // Velocity is written only for an object with a body; for the others vx and vy are absent, not
  // zero.
  if (body) {
    auto [vx, vy] = g.physics.velocity(id);
    o["vx"] = vx;
    o["vy"] = vy;
  }
  return o;
}

// A field's value. Record fields (fractional) print every number with a
// fraction, as they always have, whether the game keeps it as an int or a
// double, so that the dump of a run stays the same text; module state prints
// ints as ints.
template <class R>
json fieldJson(const R& r, const Field<R>& f, bool fractional) {
  // The table entry holds one of several pointer-to-member types; the visitor is compiled once for
  // each, and r.*m reads the field with its own type.
  return std::visit(
      [&](auto m) -> json {
        using V = std::remove_cvref_t<decltype(r.*m)>;
        // Decided at compile time, so only int fields are converted: an int 3 in a record prints
        // as 3.0, in the module state as 3.
        if constexpr (std::is_same_v<V, int>) {
          if (fractional) return double(r.*m);
        }
        return r.*m;
      },
      f.member);
}

// N is deduced from the table, so a new row there appears in the dump with no change here. Keys
// are assigned, not appended: a field named like a key already in o, such as "x", would replace
// it.
template <class R, size_t N>
void putFields(json& o, const R& r, const Field<R> (&fields)[N], bool fractional = true) {
  for (const Field<R>& f : fields) o[f.name] = fieldJson(r, f, fractional);
}

}  // namespace

// Builds the whole object without changing the game. The sections for sprites, pools and texts
// also record a name for each id they write; the draw order near the end looks ids up there, so it
// has to come after all of them.
json Game::dump() const {
  json d;
  putFields(d, *this, kGameFields, false);
  d["sidemargin"] = sidemargin();
  for (int t = 1; t <= 7; ++t) {  // null while the track has no loaded stream
    const std::string n = "musicHandle" + std::to_string(t);
    // A negative number means none and becomes null; 0 is printed as a real handle.
    d[n] = musicHandle[t] < 0 ? json(nullptr) : json(musicHandle[t]);
    d[n + "Channel"] = musicHandleChannel[t] < 0 ? json(nullptr) : json(musicHandleChannel[t]);
  }

  std::unordered_map<ObjId, std::string> names;
  // This reference stays good while more keys are added to d, because the library's default object
  // is a std::map, whose elements do not move.
  json& objs = d["objects"];
  // Returns the stored entry itself, so that putFields can add the record's own fields beside the
  // sprite's.
  auto single = [&](const std::string& name, ObjId id) -> json& {
    names[id] = name;
    objs[name] = objectJson(*this, id);
    return objs[name];
  };
  for (int i = 0; i < 3; ++i) single("background" + std::to_string(i + 1), background[i]);
  single("cave1", cave1);
  putFields(single("player1", player1.sprite), player1, kPlayerFields);
  putFields(single("energyBar", energyBar.sprite), energyBar, kEnergyBarFields);
  const std::pair<const char*, ObjId> singles[] = {
      {"key1Screen", key1Screen},           {"menuBackground", menuBackground}, {"rightButton", rightButton},
      {"leftButton", leftButton},           {"jumpButton", jumpButton},         {"attackButton", attackButton},
      {"pauseButton", pauseButton},         {"resumeButton", resumeButton},     {"controlButton", controlButton},
      {"keysButton", keysButton},           {"menuButton", menuButton},         {"playButton", playButton},
      {"moregamesButton", moregamesButton}, {"world1Button", worldButtons[0]},  {"world2Button", worldButtons[1]},
      {"world3Button", worldButtons[2]},    {"backButton", backButton},         {"worldTitle", worldTitle},
      {"titleImage", titleImage},
  };
  for (const auto& [name, id] : singles) single(name, id);
  // Names count from 1 and the array from 0: levelButtons[0] is written as "level1Button".
  for (int k = 0; k < 10; ++k) single("level" + std::to_string(k + 1) + "Button", levelButtons[k]);

  // Members are bare sprites, or records with their sprite and field table.
  auto pool = [&](const std::string& name, ObjId group, const auto& members, const auto&... fields) {
    names[group] = name;
    json arr = json::array();
    for (size_t i = 0; i < members.size(); ++i) {
      ObjId id;
      // The test must be constexpr: a bare id has no .sprite, so the other branch would not
      // compile for such a pool.
      if constexpr (sizeof...(fields) == 0) {
        id = members[i];
      } else {
        id = members[i].sprite;
      }
      // The first member gets index 1 in its name, as in "enemy1s[1]", though it is element 0 of
      // the JSON array.
      names[id] = name + "[" + std::to_string(i + 1) + "]";
      json o = objectJson(*this, id);
      (putFields(o, members[i], fields), ...);
      arr.push_back(std::move(o));
    }
    // Pools become arrays at the top level of the dump, beside "objects" and not inside it.
    d[name] = std::move(arr);
  };
  pool("groundtop1s", groundtop1s, groundtop);
  pool("platform1s", platform1s, platforms, kPlatformFields);
  pool("item1s", item1s, items);
  pool("enemy1s", enemy1s, enemies, kEnemyFields);
  pool("enemyshoot1s", enemyshoot1s, fireballs, kFireballFields);
  pool("weapon1s", weapon1s, hammers, kHammerFields);
  pool("explode1s", explode1s, splashes, kSplashFields);
  {
    // Ground and water are fixed rows of bare sprites; their names in the draw order carry no
    // brackets, as in "ground1".
    json arr = json::array();
    for (int k = 0; k < kGround; ++k) {
      names[ground[k]] = "ground" + std::to_string(k + 1);
      arr.push_back(objectJson(*this, ground[k]));
    }
    d["ground"] = std::move(arr);
    json w = json::array();
    for (int k = 0; k < kWater; ++k) {
      names[water[k]] = "water" + std::to_string(k + 1);
      w.push_back(objectJson(*this, water[k]));
    }
    d["water"] = std::move(w);
  }

  json texts = json::array();
  auto text = [&](const std::string& name, ObjId id) {
    // A text that does not exist is left out altogether, unlike a sprite, so the array may be
    // shorter than the calls below suggest. Readers should find a text by its name, not its
    // position.
    if (!scene.exists(id)) return;
    names[id] = name;
    const plat::Node* n = scene.node(id);
    // Each inner pair starts with a string, which makes the library build an object here and not
    // an array of arrays.
    texts.push_back({{"name", name},
                     {"text", n->text.text},
                     {"x", n->x},
                     {"y", n->y},
                     {"size", n->text.size},
                     {"font", n->text.font},
                     {"boxWidth", n->text.boxWidth},
                     {"boxHeight", n->text.boxHeight}});
  };
  for (int i = 0; i < 5; ++i) text("bkeyText" + std::to_string(i + 1), bkeyText[i]);
  text("keyText", keyText);
  text("keyText2", keyText2);
  d["texts"] = std::move(texts);

  json order = json::array();
  // Lists the drawn objects in the scene's own order, leaving out groups. An object that no
  // section above named still appears, by its number: id 57 becomes "#57".
  for (ObjId id : scene.drawOrder()) {
    const plat::Node* n = scene.node(id);
    if (!n || n->kind == plat::ObjKind::Group) continue;
    auto it = names.find(id);
    order.push_back(it != names.end() ? it->second : "#" + std::to_string(id));
  }
  d["order"] = std::move(order);

  d["music"] = audio.musicPlaying().empty() ? json(nullptr) : json(audio.musicPlaying());
  d["physicsRunning"] = physics.running();
  // Started as an object so that an empty store prints as {} and not as null.
  json st = json::object();
  for (const auto& [k, v] : store.all()) {
    // A stored value is read as a number or else as a string; std::get would throw if the variant
    // held a third type, so a new kind of value needs its own branch.
    if (std::holds_alternative<double>(v)) {
      st[k] = std::get<double>(v);
    } else {
      st[k] = std::get<std::string>(v);
    }
  }
  d["store"] = std::move(st);
  d["adverts"] = {{"enabled", adverts.enabled()},
                  {"interstitialLoaded", adverts.isLoaded("interstitial")},
                  {"bannerLoaded", adverts.isLoaded("banner")},
                  {"interstitialShowing", adverts.interstitialShowing()},
                  {"bannerShowing", adverts.bannerShowing()},
                  {"interstitialsShown", adverts.interstitialsShown()},
                  {"bannersShown", adverts.bannersShown()}};
  d["opened"] = app.openedUrls();
  return d;
}

}  // namespace core
