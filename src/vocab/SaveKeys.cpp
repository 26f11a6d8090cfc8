/*
 * Builds a small descriptor for each saved value, holding its key and, for numbers, a default, and
 * passes reads and writes on to PlayerPrefs. A caller takes a descriptor from SaveKeys and then
 * calls Get or Set on it; building one touches no storage. Dates go through ReadDate and WriteDate
 * because they are stored as text. Nothing is cached here, so each Get asks PlayerPrefs again.
 */
#include "vocab/SaveKeys.h"

#include "core/Log.h"
#include "vocab/Const.h"
#include "vocab/EnumText.h"
#include "store/PlayerPrefs.h"

namespace {

constexpr const char* kHeroAds = "hero-ads-";
constexpr const char* kWeaponAds = "weapon-ads-";
constexpr const char* kPetAds = "pet-ads-";

// The key depends on the enumerator's spelling: kPetAds with PetTypes::Fox gives "pet-ads-Fox".
// Renaming an enumerator would leave progress saved under the old key unread.
template <class E>
std::string ByName(const char* prefix, E value) {
  return prefix + ToString(value);
}

// A scoped enum does not convert to a number by itself, hence the cast. Renumbering an enum would
// make existing keys refer to different values.
template <class E>
std::string ByNumber(const char* prefix, E value) {
  return prefix + std::to_string(static_cast<int>(value));
}

}  // namespace

int SavedInt::Get() const { return PlayerPrefs::GetInt(key, defaultValue); }
void SavedInt::Set(int value) const { PlayerPrefs::SetInt(key, value); }

float SavedFloat::Get() const { return PlayerPrefs::GetFloat(key, defaultValue); }
void SavedFloat::Set(float value) const { PlayerPrefs::SetFloat(key, value); }

std::optional<DateTime> SavedDate::Get() const { return SaveKeys::ReadDate(key); }
void SavedDate::Set(const DateTime& when) const { SaveKeys::WriteDate(key, when); }

SavedInt SaveKeys::Level() { return {"level", 0}; }
SavedInt SaveKeys::TotalCoin() { return {Const::KEY_COIN, 100}; }

SavedInt SaveKeys::HeroSelected() { return {Const::KEY_HERO_SELECTED, 0}; }
SavedInt SaveKeys::HeroOpened(HeroType hero) { return {ByName(Const::KEY_HERO_OPEN, hero), 0}; }
SavedInt SaveKeys::HeroAds(HeroType hero) { return {ByName(kHeroAds, hero), 0}; }

// The default 1 is WeaponType::Wp1, unlike the hero and pet selections, which start at 0.
SavedInt SaveKeys::WeaponSelected() { return {Const::KEY_WEAPON_SELECTED, 1}; }
SavedInt SaveKeys::WeaponOpened(WeaponType weapon) { return {ByName(Const::KEY_WEAPON_OPEN, weapon), 0}; }
SavedInt SaveKeys::WeaponAds(WeaponType weapon) { return {ByName(kWeaponAds, weapon), 0}; }

SavedInt SaveKeys::PetSelected() { return {Const::KEY_PET_SELECTED, 0}; }
SavedInt SaveKeys::PetOpenedByName(PetTypes pet) { return {ByName(Const::KEY_PET_OPEN, pet), 0}; }
SavedInt SaveKeys::PetOpenedByNumber(PetTypes pet) { return {ByNumber(Const::KEY_PET_OPEN, pet), 0}; }
SavedInt SaveKeys::PetAdsByName(PetTypes pet) { return {ByName(kPetAds, pet), 0}; }
SavedInt SaveKeys::PetWatchAdsByNumber(PetTypes pet) { return {ByNumber(Const::KEY_PET_WATCH_ADS, pet), 0}; }

SavedInt SaveKeys::Vibrate() { return {"vibrate", 0}; }
SavedFloat SaveKeys::VolumeSound() { return {"volume-sound", 1.0f}; }
SavedFloat SaveKeys::VolumeMusic() { return {"volume-music", 1.0f}; }

SavedDate SaveKeys::DayReceived() { return {"day-received"}; }
// The stored spelling is "rentention"; it is part of the saved format.
SavedInt SaveKeys::DayRetention() { return {"day-rentention", 0}; }
SavedDate SaveKeys::NextFreeSpin() { return {"next-free-spin"}; }

SavedInt SaveKeys::UnlockBand() { return {"unlock-band", 0}; }
SavedInt SaveKeys::RedUnlock() { return {"red-unlock", 0}; }
SavedInt SaveKeys::YellowUnlock() { return {"yellow-unlock", 0}; }
SavedInt SaveKeys::CyanUnlock() { return {"cyan-unlock", 0}; }
SavedInt SaveKeys::GreenUnlock() { return {"green-unlock", 0}; }

SavedInt SaveKeys::FirstOpen() { return {"first-open", 0}; }
SavedDate SaveKeys::FirstLaunch() { return {"ngay-dau-mo-game"}; }
SavedDate SaveKeys::LastPlayDay() { return {"ngay-choi-game"}; }
SavedInt SaveKeys::PlayDaysCounted() { return {"lan-choi", 0}; }

std::optional<DateTime> SaveKeys::ReadDate(const std::string& key) {
  // The empty fallback makes a missing key and a stored empty text look the same; both return
  // before parsing and log nothing.
  const std::string text = PlayerPrefs::GetString(key, "");
  if (text.empty()) return std::nullopt;
  std::optional<DateTime> when = DateTime::Parse(text);
  // The unreadable text is left in the store, so the key keeps reading as no date until a new date
  // is set.
  if (!when) {
    Log::Once("SaveKeys.ReadDate|" + key + "|" + text, LogLevel::Warning, "saved date \"", key,
              "\" holds unreadable text \"", text, "\"; read as no date");
  }
  return when;
}

// ReadDate must be able to parse what DateText produces, so a change of text format has to keep
// both directions in step.
void SaveKeys::WriteDate(const std::string& key, const DateTime& when) { PlayerPrefs::SetString(key, DateText(when)); }

std::string SaveKeys::DateText(const DateTime& when) { return when.ToString(); }

// This list is kept by hand: a new key without an enum argument must be added here too. It now
// gives 20 keys: 14 integers, 2 floats and 4 dates, in that order.
std::vector<std::string> SaveKeys::FixedKeys() {
  std::vector<std::string> keys;
  for (const SavedInt& k :
       {Level(), TotalCoin(), HeroSelected(), WeaponSelected(), PetSelected(), Vibrate(), DayRetention(), UnlockBand(),
        RedUnlock(), YellowUnlock(), CyanUnlock(), GreenUnlock(), FirstOpen(), PlayDaysCounted()}) {
    keys.push_back(k.key);
  }
  for (const SavedFloat& k : {VolumeSound(), VolumeMusic()}) keys.push_back(k.key);
  for (const SavedDate& k : {DayReceived(), NextFreeSpin(), FirstLaunch(), LastPlayDay()}) keys.push_back(k.key);
  return keys;
}
