#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "vocab/HeroType.h"
#include "vocab/PetTypes.h"
#include "vocab/WeaponType.h"

// One saved integer: its key and the default a read passes (a missing key reads as it).
struct SavedInt {
  std::string key;
  int defaultValue = 0;

  int Get() const;
  void Set(int value) const;
};

// One saved float (volumes, 0 to 1).
struct SavedFloat {
  std::string key;
  float defaultValue = 0.0f;

  float Get() const;
  void Set(float value) const;
};

// One saved local date-time, stored as text in the one fixed form "YYYY-MM-DDTHH:MM:SS".
// Get gives nullopt when the key was never written or holds text that does not parse (logged
// once per key and text), so a reader treats both as "no date yet".
struct SavedDate {
  std::string key;

  std::optional<DateTime> Get() const;
  void Set(const DateTime& when) const;
};

// Every key the game keeps in the settings store, with its type and default, built in one
// place. Prefix keys are the prefix followed directly by the value's exact declared name
// ("hero-opened-Green_Lantern") or its decimal number ("pet-opened-10"); a value with no name
// gives its number in both forms. Writes go to the store at once; nothing is ever deleted.
class SaveKeys {
 public:
  SaveKeys() = delete;

  // Progress and coins.
  static SavedInt Level();      // "level": index of the level to play next (shown + 1); 0
  static SavedInt TotalCoin();  // "total-coin": the coin balance; 100

  // Heroes.
  static SavedInt HeroSelected();        // "hero-selected": a HeroType value; 0
  static SavedInt HeroOpened(HeroType);  // "hero-opened-" + name: 1 = owned; 0
  static SavedInt HeroAds(HeroType);     // "hero-ads-" + name: ads watched toward it; 0

  // Weapons.
  static SavedInt WeaponSelected();          // "weapon-selected": a WeaponType value; 1
  static SavedInt WeaponOpened(WeaponType);  // "weapon-opened-" + name: 1 = owned; 0
  static SavedInt WeaponAds(WeaponType);     // "weapon-ads-" + name; 0

  // Pets. The shop and the daily bonus use the name form; the pet panel and the roulette the
  // number form. They are different keys: a pet opened in one form is locked in the other.
  static SavedInt PetSelected();                  // "pet-selected": a PetTypes value, 0 = none; 0
  static SavedInt PetOpenedByName(PetTypes);      // "pet-opened-" + name; 0
  static SavedInt PetOpenedByNumber(PetTypes);    // "pet-opened-" + number; 0
  static SavedInt PetAdsByName(PetTypes);         // "pet-ads-" + name; 0
  static SavedInt PetWatchAdsByNumber(PetTypes);  // "watch-ads-pet-" + number; 0

  // Settings.
  static SavedInt Vibrate();        // "vibrate": 1 = vibrate on a fall death; 0
  static SavedFloat VolumeSound();  // "volume-sound": 0 to 1; 1
  static SavedFloat VolumeMusic();  // "volume-music": 0 to 1; 1

  // Daily bonus and roulette.
  static SavedDate DayReceived();   // "day-received": the date (midnight) of the last claim
  static SavedInt DayRetention();   // "day-rentention": daily rewards claimed; 0
  static SavedDate NextFreeSpin();  // "next-free-spin": when the next free spin is due

  // Band.
  static SavedInt UnlockBand();    // "unlock-band": 1 = a musician reached its playing state; 0
  static SavedInt RedUnlock();     // "red-unlock": steps bought, 0 to 5; 0
  static SavedInt YellowUnlock();  // "yellow-unlock": steps bought, 0 to 5; 0
  static SavedInt CyanUnlock();    // "cyan-unlock": 1 = unlocked; 0
  static SavedInt GreenUnlock();   // "green-unlock": 1 = unlocked; 0

  // Ads and retention.
  static SavedInt FirstOpen();        // "first-open": 1 = the first app-open ad has loaded; 0
  static SavedDate FirstLaunch();     // "ngay-dau-mo-game": date-time of the first launch
  static SavedDate LastPlayDay();     // "ngay-choi-game": when the last play day was counted
  static SavedInt PlayDaysCounted();  // "lan-choi": play days counted; 0

  // Date texts. ReadDate gives nullopt for a missing, empty or unparsable text (the last is
  // logged once per key and text); WriteDate stores DateText(when).
  static std::optional<DateTime> ReadDate(const std::string& key);
  static void WriteDate(const std::string& key, const DateTime& when);
  static std::string DateText(const DateTime& when);

  // The keys that are not built from a value, for tools that inspect a saved profile.
  static std::vector<std::string> FixedKeys();
};
