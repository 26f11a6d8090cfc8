#pragma once
#include <iterator>
#include <span>
#include <string_view>

// Name keywords: some contacts also test whether the other object's name contains one of these
// (a case-sensitive substring), together with its tag.
class Keywords {
 public:
  Keywords() = delete;

  // With tag "Item" (hero contacts).
  static constexpr const char* kCoin = "Coin";        // a coin worth 5 to the level's coin count
  static constexpr const char* kCoaster = "Coaster";  // the hero boards or leaves a coaster
  // With tag "Finish" (hero; "lose" also the rival runner).
  static constexpr const char* kLose = "lose";            // the finish of a lost race
  static constexpr const char* kImprision = "Imprision";  // the finish is a prisoner to free
  // With tag "Ground" (hero collisions).
  static constexpr const char* kIce = "ice";    // slippery surface
  static constexpr const char* kIron = "iron";  // iron-bar walkway
  // With tag "Ground" (wall and head sensors).
  static constexpr const char* kClimbWall = "ClimbWall";    // climbable wall
  static constexpr const char* kMonkeyWall = "MonkeyWall";  // monkey bars
  static constexpr const char* kCandle = "Candle";          // candle ledge
  static constexpr const char* kPendulum = "pendulum";      // pendulum
  // With tag "Ground" (wall sensor).
  static constexpr const char* kContainer = "Container";  // an elevator cabin
  static constexpr const char* kPlatform = "platform";    // a carrying platform

  static constexpr const char* kAll[] = {kCoin,      kCoaster,    kLose,   kImprision, kIce,       kIron,
                                         kClimbWall, kMonkeyWall, kCandle, kPendulum,  kContainer, kPlatform};
  static constexpr std::span<const char* const> All() { return kAll; }

  // Whether objectName contains keyword (case-sensitive; an empty keyword never matches).
  static constexpr bool In(std::string_view objectName, std::string_view keyword) {
    return !keyword.empty() && objectName.find(keyword) != std::string_view::npos;
  }
};
