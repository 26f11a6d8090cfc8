#pragma once
#include <string>
#include <vector>

class GameObject;

// Checks the game's scene files without playing them: every scene builds (types, fields,
// references, prefabs, layers), tags are the game's own, the level scenes "0" to "46" and the
// boot scene exist, each level has one hero and a finish, loads without a warning, and keeps its
// coins, goals and hazards within the hero's reach (LevelReach). Problems name file, object, field.
class LevelChecker {
 public:
  struct Options {
    int levelCount = 47;
    bool requireGameplay = true;  // each level needs a hero (tag "Player") and a finish ("Finish")
    bool checkReach = true;       // and keeps its coins, goals, hazards and finish within reach
  };
  // Checks every scene in assetsDir/scenes; returns the problems (empty: all good).
  static std::vector<std::string> CheckAll(const std::string& assetsDir, const Options& options);
  // Checks one scene file by name.
  static std::vector<std::string> CheckScene(const std::string& name, bool isLevel, const Options& options);

 private:
  static void CheckObject(const GameObject& obj, const std::string& file, std::vector<std::string>& problems,
                          int& heroes, int& finishes);
};
