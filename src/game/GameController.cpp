/*
 * Runs the game from one object that survives scene changes: it loads level scenes, switches
 * panels, keeps the coin balance and relays control input to the hero. Awake publishes the object,
 * Start reads the saved level and coins, and IEStartup enters the first level. OnShowEndGame then
 * advances and saves _level, which the next load uses. Many panel changes run in the loading
 * curtain's callback, while the screen is covered. Coins picked up in a level stay in _levelCoins,
 * apart from the saved _nextCoin, until the level ends.
 */
#include "game/GameController.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "anim/Animator.h"
#include "core/Application.h"
#include "core/Engine.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/LocalClock.h"
#include "core/Log.h"
#include "core/StateDump.h"
#include "core/Time.h"
#include "vocab/SaveKeys.h"
#include "meta/SoundManager.h"
#include "render/FishEyeTransition.h"
#include "services/Analytics.h"
#include "services/AdsManager.h"
#include "services/RemoteCtrl.h"
#include "store/PlayerPrefs.h"
#include "store/StoreBatch.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/UIImage.h"
#include "ui/UIText.h"

REGISTER_COMPONENT(GameController);

namespace {
// The loading curtain's timings, in game seconds.
constexpr float kCurtainClose = 0.5f;
// The curtain's callback runs after the closing and this pause, 0.5 + 0.3 = 0.8 s in; the curtain
// object goes off 2 s later, at 2.8 s.
constexpr float kCurtainFigures = 0.3f;
constexpr float kCurtainHold = 1.0f;
constexpr float kCurtainOpen = 0.5f;
// Longer than kCurtainOpen, so the opening tween has ended before the curtain object is switched
// off.
constexpr float kCurtainGone = 1.0f;
}  // namespace

GameController::~GameController() {
  // The comparisons leave a newer controller registered when an older one is destroyed.
  if (_instance == this) _instance = nullptr;
  if (ICollectionHost::Instance() == this) ICollectionHost::SetInstance(nullptr);
  StopBeingCurrent();
  ILevelGuide::ClearCurrent(this);
}

void GameController::DeclareFields(FieldVisitor& v) {
  v.Field("_totalLevel", _totalLevel);
  v.Field("_uiMenu", _uiMenu);
  v.Field("_uiController", _uiController);
  v.Field("_pnEndgame", _pnEndgame);
  v.Field("_imgBGLoading", _imgBGLoading);
  v.Field("_objCharacter", _objCharacter);
  v.Field("_objGear", _objGear);
  v.Field("_slideLoading", _slideLoading);
  v.Field("_animGuide", _animGuide);
  v.Field("_txtGuide", _txtGuide);
  v.Field("_txtCoin", _txtCoin);
  v.Field("_txtLevelMain", _txtLevelMain);
  v.Field("_txtLevel", _txtLevel);
  v.Field("_animPause", _animPause);
  v.Field("_pnShop", _pnShop);
  v.Field("_pnHeroes", _pnHeroes);
  v.Field("_panelSpin", _panelSpin);
  v.Field("_panelDailyReward", _panelDailyReward);
  v.Field("_pnGift", _pnGift);
  v.Field("_pnRewardSkin", _pnRewardSkin);
  v.Field("_pnRate", _pnRate);
  v.Field("_txtCoinRewardEndGame", _txtCoinRewardEndGame);
  v.Field("_txtX5EndGame", _txtX5EndGame);
  v.Field("_btnGo", _btnGo);
  v.Field("_btnNext", _btnNext);
  v.Field("_btnHeros", _btnHeros);
  v.Field("_btnContinue", _btnContinue);
  v.Field("_btnRestart", _btnRestart);
  v.Field("_btnGiveUp", _btnGiveUp);
  v.Field("_btnPause", _btnPause);
  v.Field("_btnSkipLevel", _btnSkipLevel);
  v.Field("_btnShop", _btnShop);
  v.Field("_btnNextEndGame", _btnNextEndGame);
  v.Field("_btnX5EndGame", _btnX5EndGame);
  // Operations the scene binds to controls.
  v.Method("OnControllStop", [this] { OnControllStop(); });
  // The scene passes the axis as text; strtof gives 0 for text that does not start with a number.
  v.MethodArg("OnControllMove", [this](const std::string& a) { OnControllMove(std::strtof(a.c_str(), nullptr)); });
  v.Method("OnClickJump", [this] { OnClickJump(); });
  v.Method("OnClickAttack", [this] { OnClickAttack(); });
  v.Method("OnShowMenu", [this] { OnShowMenu(); });
  v.Method("OnLoadLevel", [this] { OnLoadLevel(); });
  v.Method("OnClickGiveUp", [this] { OnClickGiveUp(); });
  v.Method("OnClickQuitEndGame", [this] { OnClickQuitEndGame(); });
  v.Method("OnClickShop", [this] { OnClickShop(); });
  v.Method("OnClickQuitShop", [this] { OnClickQuitShop(); });
  v.Method("OnDirectToSpin", [this] { OnDirectToSpin(); });
  v.Method("OnDirectToReward", [this] { OnDirectToReward(); });
  v.Method("OnHideGuide", [this] { OnHideGuide(); });
}

// ---- creation and first frame ----

void GameController::Awake() {
  _instance = this;
  ICollectionHost::SetInstance(this);
  BecomeCurrent();
  ILevelGuide::SetCurrent(this);
  // Level loads replace the scene, while this object holds the level, the coins and the running
  // coroutines, so it has to outlive them.
  GameObject::DontDestroyOnLoad(&gameObject());
  Application::SetTargetFrameRate(60);
  Application::SetNeverSleep(true);
  // The dump sections capture a handle, so once this object is gone they report null instead of
  // reading its fields.
  Handle<GameController> self(this);
  StateDump::AddSection("level", [self] { return self ? nlohmann::json(self->_level) : nlohmann::json(); });
  StateDump::AddSection("coins", [self] { return self ? nlohmann::json(self->_nextCoin) : nlohmann::json(); });
}

void GameController::OnDestroy() {
  if (_instance == this) _instance = nullptr;
  if (ICollectionHost::Instance() == this) ICollectionHost::SetInstance(nullptr);
  StopBeingCurrent();
  if (Engine* e = Engine::Current()) e->scenes().SetLoadFailedHandler(nullptr);
  _coinTween.Kill();
}

void GameController::Start() {
  // Level and coins are read first: the labels below show them and IEStartup loads the scene of
  // _level.
  _level = SaneLevel(SaveKeys::Level().Get());
  _nextCoin = ReadSavedCoins();
  // _currentCoint is the balance before the latest change and _nextCoin the balance after it; they
  // start out equal.
  _currentCoint = _nextCoin;

  ListenClick(_btnGo, &GameController::OnClickGO);
  ListenClick(_btnContinue, &GameController::OnClickContinue);
  ListenClick(_btnRestart, &GameController::OnClickRestart);
  ListenClick(_btnGiveUp, &GameController::OnClickGiveUp);
  ListenClick(_btnPause, &GameController::OnClickPause);
  ListenClick(_btnSkipLevel, &GameController::OnClickSkip);
  ListenClick(_btnShop, &GameController::OnClickShop);
  ListenClick(_btnNext, &GameController::OnZoGame);
  ListenClick(_btnHeros, &GameController::OnClickSkin);
  ListenClick(_btnNextEndGame, &GameController::OnClickNextLevel);
  ListenClick(_btnX5EndGame, &GameController::OnClickX2Claim);

  SetText(_txtCoin, std::to_string(_nextCoin));
  SetText(_txtLevelMain, "LEVEL " + std::to_string(_level + 1));
  StartCoroutine(IEStartup());
  if (Engine* e = Engine::Current()) {
    Handle<GameController> self(this);
    e->scenes().SetLoadFailedHandler([self](const std::string& scene, const std::string&) {
      if (self) self->OnLevelLoadFailed(scene);
    });
  }
  // The list is never emptied; the handle keeps a destroyed controller from being called.
  Handle<GameController> self(this);
  RemoteCtrl::EvtUpdateConfig().push_back([self] {
    if (self) self->OnUpdateConfig();
  });
}

int GameController::SaneLevel(int saved) {
  // Levels count from 0, so a saved -3 plays level 0 and anything above kLastLevel plays
  // kLastLevel. The saved value is not rewritten here.
  const int level = std::clamp(saved, 0, kLastLevel);
  if (level != saved) {
    Log::Warning("saved \"", SaveKeys::Level().key, "\" is ", saved, ", outside 0 to ", kLastLevel, "; playing level ",
                 level);
  }
  return level;
}

int GameController::ReadSavedCoins() {
  const SavedInt key = SaveKeys::TotalCoin();
  // Two reads with different defaults tell an int value from a missing or other-typed one.
  const int coins = PlayerPrefs::GetInt(key.key, -1);
  // A stored -1 also gives the same answer twice, so it is reported as a negative balance and not
  // taken for a missing key.
  if (coins == PlayerPrefs::GetInt(key.key, 0)) {
    if (coins >= 0) return coins;
    Log::Warning("saved \"", key.key, "\" is ", coins, ", a negative balance; using 0");
    return 0;
  }
  if (!PlayerPrefs::HasKey(key.key)) return key.defaultValue;
  // Written by something else as text or a float: kept when it is a whole number.
  const std::string text = PlayerPrefs::GetString(key.key, "");
  // NaN as the default marks a value that is not a float, since isfinite rejects it below.
  const float number = PlayerPrefs::GetFloat(key.key, std::numeric_limits<float>::quiet_NaN());
  long long value = -1;
  if (!text.empty()) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "250" is taken, while "2.5" stops at the dot and is
    // refused, as is a number too large for value.
    if (ec != std::errc() || end != text.data() + text.size()) value = -1;
  } else if (std::isfinite(number) && number >= 0.0f && number < 2147483520.0f && number == std::floor(number)) {
    // The limit above is 2^31 - 128, the largest float below 2^31, so a number that passes fits an
    // int.
    value = static_cast<long long>(number);
  }
  if (value >= 0 && value <= std::numeric_limits<int>::max()) {
    // The key keeps its stored form until ChangeCoinShown next saves the balance.
    Log::Warning("saved \"", key.key, "\" is not stored as a whole number; reading it as ", value);
    return static_cast<int>(value);
  }
  Log::Warning("saved \"", key.key, "\" holds no usable balance; using ", key.defaultValue);
  return key.defaultValue;
}

// Binds a member function to a button. An unassigned button is skipped, and the handle check makes
// a click after this object's destruction do nothing.
void GameController::ListenClick(const Handle<Button>& button, void (GameController::*handler)()) {
  if (!button) return;
  Handle<GameController> self(this);
  button->onClick().AddListener([self, handler] {
    if (self) (self.get()->*handler)();
  });
}

// ---- level scenes ----

std::string GameController::SceneOfLevel(int level) const {
  // Levels past the scene count reuse the scenes: with _totalLevel 30, level 64 loads scene "4". A
  // total of zero or less counts as 1, which keeps the remainder defined.
  const int total = _totalLevel > 0 ? _totalLevel : 1;
  int index = level % total;
  // The C++ remainder keeps the sign of the dividend: level -1 with 30 scenes gives -1, then 29.
  if (index < 0) index += total;
  return std::to_string(index);
}

Routine GameController::IEStartup() {
  GameObject* screen = _slideLoading ? _slideLoading->gameObject().parent() : nullptr;
  // Held by handle because ZoGame loads a scene while this coroutine is still running, and a raw
  // pointer could be left dangling.
  Handle<GameObject> startup(screen);
  if (startup) startup->SetActive(true);
  co_await WaitForSeconds(0.1f);
  // The level loads behind the startup screen, which stays up until the bar is full.
  ZoGame();
  // Counted in double with a small tolerance, so 120 frames of 1/60 s make exactly 2 s.
  constexpr double kFill = 2.0;
  double elapsed = 0.0;
  while (true) {
    co_await NextFrame();
    elapsed += Time::deltaTime();
    const bool full = elapsed + 1e-4 >= kFill;
    // The bar covers 0 to 1 in two seconds, so elapsed is halved: 1.2 s gives 0.6. The last step
    // writes exactly 1.
    if (_slideLoading) _slideLoading->SetValue(full ? 1.0f : static_cast<float>(elapsed * 0.5));
    if (full) break;
  }
  if (startup) startup->SetActive(false);
  PlayMusicMenu(false);
}

// Enters the level in _level at once; OnZoGame wraps it in the curtain to hide the change.
void GameController::ZoGame() {
  if (Engine* e = Engine::Current()) e->scenes().LoadScene(SceneOfLevel(_level));
  SetActive(_uiMenu, false);
  SetActive(_uiController, true);
  SetActive(_pnEndgame, false);
  SetText(_txtLevel, "Level " + std::to_string(_level + 1));
  // OnShowEndGame subtracts this from a later reading to get the time played.
  _timeStart = LocalClock::RunningSeconds();
  // Coins of an abandoned attempt were never credited, so they leave the counter before the new
  // level starts.
  DropLevelCoins();
  Analytics::LogLevelStart(_level);
}

// Falls back to the menu. The time scale is restored first, because the wait that later hides the
// message counts game time and would not end while paused.
void GameController::OnLevelLoadFailed(const std::string& scene) {
  Time::SetTimeScale(1.0f);
  SetActive(_uiController, false);
  SetActive(_pnEndgame, false);
  if (_animPause) _animPause->gameObject().SetActive(false);
  SetActive(_uiMenu, true);
  SetText(_txtLevelMain, "LEVEL " + std::to_string(_level + 1));
  OnShowGuide("Level " + std::to_string(_level + 1) + " could not be loaded (scene \"" + scene + "\")", 0);
  StartCoroutine(IEHideGuideAfter(3.0f));
}

Routine GameController::IEHideGuideAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  OnHideGuide();
}

void GameController::OnZoGame() {
  OnShowLoading([this] { ZoGame(); });
  HideBanner();
}

void GameController::OnClickGO() {
  OnZoGame();
  RequestInterstitial();
}

void GameController::OnLoadLevel() {
  StartCoroutine(IELoadLevel());
  PlaySound(SoundType::Click);
}

Routine GameController::IELoadLevel() {
  // The lens effect stands in for the curtain here; the panels switch only after the scene has
  // arrived.
  StartFishEye();
  Engine* e = Engine::Current();
  if (!e) co_return;
  auto op = e->scenes().LoadSceneAsync(SceneOfLevel(_level));
  while (!op->isDone) co_await NextFrame();
  // Leaving here matters: the switches below would close the menu that the failure handler has
  // just opened.
  if (!op->error.empty()) co_return;  // OnLevelLoadFailed went home
  SetActive(_uiMenu, false);
  SetActive(_uiController, true);
  SetActive(_pnEndgame, false);
  SetText(_txtLevel, "Level " + std::to_string(_level + 1));
  _timeStart = LocalClock::RunningSeconds();
  DropLevelCoins();
  Analytics::LogLevelStart(_level, _currentCoint);
}

void GameController::OnClickNextLevel() {
  OnLoadLevel();
  RequestInterstitial();
}

// ---- the loading curtain ----

void GameController::OnShowLoading(std::function<void()> evt) { StartCoroutine(IELoading(std::move(evt))); }

Routine GameController::IELoading(std::function<void()> evt) {
  Handle<GameObject> curtain(_imgBGLoading ? _imgBGLoading->gameObject().parent() : nullptr);
  Handle<UIImage> image = _imgBGLoading;
  if (curtain) curtain->SetActive(true);
  if (image) {
    image->SetFillAmount(0.0f);
    // The tween goes through the handle and is linked to the image's object, so it cannot write to
    // a destroyed image.
    Tween::To([image] { return image ? image->fillAmount() : 0.0f; },
              [image](float v) {
                if (image) image->SetFillAmount(v);
              },
              1.0f, kCurtainClose)
        .SetLink(image->gameObject());
  }
  co_await WaitForSeconds(kCurtainClose);
  SetActive(_objCharacter, true);
  SetActive(_objGear, true);
  co_await WaitForSeconds(kCurtainFigures);
  // The image is full by now, which hides scene loads and panel swaps done in evt. The waits do
  // not depend on the image, so evt runs at the same moment without one.
  if (evt) evt();
  co_await WaitForSeconds(kCurtainHold);
  SetActive(_objCharacter, false);
  SetActive(_objGear, false);
  if (image) {
    Tween::To([image] { return image ? image->fillAmount() : 0.0f; },
              [image](float v) {
                if (image) image->SetFillAmount(v);
              },
              0.0f, kCurtainOpen)
        .SetLink(image->gameObject());
  }
  co_await WaitForSeconds(kCurtainGone);
  if (curtain) curtain->SetActive(false);
}

void GameController::OnShowMenu() {
  SetActive(_uiMenu, true);
  SetActive(_uiController, false);
}

// ---- pause panel ----

void GameController::OnClickPause() {
  // At scale 0, waits in game time stand still. OnClickContinue, OnClickRestart and OnClickGiveUp
  // therefore set it back to 1 before they start a coroutine.
  Time::SetTimeScale(0.0f);
  if (_animPause) {
    _animPause->gameObject().SetActive(true);
    _animPause->SetTrigger("show");
  }
}

void GameController::OnClickContinue() {
  Time::SetTimeScale(1.0f);
  if (_animPause) _animPause->SetTrigger("hide");
  StartCoroutine(IEClosePause());
}

Routine GameController::IEClosePause() {
  // Gives the hide animation 0.75 s before the panel is switched off.
  co_await WaitForSeconds(0.75f);
  if (_animPause) _animPause->gameObject().SetActive(false);
}

void GameController::OnClickRestart() {
  Time::SetTimeScale(1.0f);
  OnShowLoading([this] {
    if (_animPause) _animPause->gameObject().SetActive(false);
    Engine* e = Engine::Current();
    // Reloads the active scene by name and bypasses ZoGame, so _timeStart stays: the time played
    // at the end includes the attempt before the restart.
    if (e && e->scenes().activeScene()) e->scenes().LoadScene(e->scenes().activeScene()->name());
  });
  RequestInterstitial();
}

void GameController::OnClickGiveUp() {
  Time::SetTimeScale(1.0f);
  OnShowLoading([this] {
    if (_animPause) _animPause->gameObject().SetActive(false);
    SetActive(_uiMenu, true);
    SetActive(_uiController, false);
    OnHideGuide();
    // _level is untouched, so the same level is offered again, while its uncredited coins leave
    // the counter.
    DropLevelCoins();
  });
  RequestInterstitial();
}

void GameController::OnClickSkip() {
  ShowReward(
      [this] {
        // Taking the minimum first caps the result: at kLastLevel it gives kLastLevel - 1 + 1, the
        // same level again.
        _level = std::min(_level, kLastLevel - 1) + 1;
        SaveKeys::Level().Set(_level);
        OnZoGame();
      },
      RewardType::Skip_Level);
}

// ---- coins ----

void GameController::OnChangeCoin(int vl) { ChangeCoinShown(vl, _levelCoins, _levelCoins); }

namespace {
// Adds in 64 bits and clamps to the int range: 2147483647 + 5 stays 2147483647.
int AddClamped(int a, int b) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
}  // namespace

// Changes the saved balance at once and lets the label count up to it over a second. shownBefore
// and shownAfter are uncredited level coins added to the label only, at the start and end of the
// count. With a balance of 100 and 7 level coins, finishing the level with 7 counts from 107 to
// 107, so those coins are not shown twice; OnChangeCoin(50) during the level counts from 107 to
// 157.
void GameController::ChangeCoinShown(int vl, int shownBefore, int shownAfter) {
  _currentCoint = _nextCoin;
  // Kept inside the 32-bit range: a sum past it would wrap around to the other sign.
  const long long sum = static_cast<long long>(_nextCoin) + vl;
  _nextCoin = static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // A count still running is stopped first, or two tweens would write different numbers to the
  // same label.
  _coinTween.Kill();
  Handle<UIText> text = _txtCoin;
  _coinTween = Tween::Int(AddClamped(_currentCoint, shownBefore), AddClamped(_nextCoin, shownAfter), 1.0f,
                          [text](int value) {
                            if (text) text->SetText(std::to_string(value));
                          });
  _coinTween.SetLink(gameObject());
  // Written now and not at the end of the tween, so the stored balance does not depend on the
  // animation.
  SaveKeys::TotalCoin().Set(_nextCoin);
  PlaySound(SoundType::CountCoin);
}

void GameController::OnCollectCoin(int levelCoins) {
  // levelCoins is the level's running total, not an increment, so it replaces the old value.
  _levelCoins = levelCoins;
  _coinTween.Kill();
  // A balance of 100 with 3 level coins shows 103, while the saved total stays 100.
  SetText(_txtCoin, std::to_string(AddClamped(_nextCoin, _levelCoins)));
  if (!_txtCoin) return;
  Transform& t = _txtCoin->gameObject().transform();
  _coinPunch.Kill();
  // A punch stopped midway leaves the label at an in-between scale, so it is reset before the next
  // one starts.
  t.SetLocalScale({1, 1, 1});
  _coinPunch = Tween::PunchScale(t, {0.3f, 0.3f, 0}, 0.3f, 6);
  _coinPunch.SetLink(_txtCoin->gameObject());
}

void GameController::DropLevelCoins() {
  // With no level coins the label already shows the balance or is counting towards it, and that
  // count is left to finish. This is the case after OnShowEndGame, which has zeroed _levelCoins.
  if (_levelCoins == 0) return;
  _levelCoins = 0;
  _coinTween.Kill();
  SetText(_txtCoin, std::to_string(_nextCoin));
}

// ---- guide bubble ----

void GameController::OnShowGuide(const std::string& txt, int /*type*/) {
  SetText(_txtGuide, txt);
  if (_animGuide) _animGuide->SetBool("show", true);
  PlaySound(SoundType::ToolTip);
}

void GameController::OnHideGuide() {
  if (_animGuide) _animGuide->SetBool("show", false);
}

void GameController::OnShowAndHideGuide(const std::string& txt) {
  OnShowGuide(txt, 0);
  StartCoroutine(IEHideGuideLater());
}

Routine GameController::IEHideGuideLater() {
  co_await WaitForSeconds(1.0f);
  OnHideGuide();
}

// ---- control relay ----

void GameController::OnSetEvent(std::function<void(float)> move, std::function<void()> stop,
                                std::function<void()> jump) {
  // The relay methods test their handler before calling it, so input that arrives before the hero
  // has registered is dropped.
  _evtMove = std::move(move);
  _evtStop = std::move(stop);
  _evtJump = std::move(jump);
}

void GameController::OnControllMove(float axis) {
  if (_evtMove) _evtMove(axis);
}

void GameController::OnControllStop() {
  if (_evtStop) _evtStop();
}

void GameController::OnClickJump() {
  if (_evtJump) _evtJump();
}

void GameController::OnSetAttack(std::function<void()> attack) { _evtAttack = std::move(attack); }

void GameController::OnClickAttack() {
  if (_evtAttack) _evtAttack();
}

// ---- end of level and navigation ----

void GameController::OnShowEndGame(int totalCoin) {
  {
    // The next level and the level's coins are saved together or not at all.
    StoreBatch batch;
    // From here on _level is the next level: the x5 label, the panel choice and the analytics
    // below use the new number. It is capped at kLastLevel as in OnClickSkip.
    _level = std::min(_level, kLastLevel - 1) + 1;
    SaveKeys::Level().Set(_level);
    // The counter has shown the picked-up coins since their pickup: it counts on from there.
    ChangeCoinShown(totalCoin, std::exchange(_levelCoins, 0), 0);
  }
  SetActive(_uiController, false);
  SetActive(_pnEndgame, true);
  // _timeStart is empty until a level has been entered, and the time is then reported as 0.
  const double played = _timeStart ? LocalClock::RunningSeconds() - *_timeStart : 0.0;
  SetText(_txtCoinRewardEndGame, std::to_string(totalCoin));
  // The x5 button says what it pays (what OnClickX2Claim credits for this new level).
  SetText(_txtX5EndGame, "+" + std::to_string(X5Bonus(_level)) + " <sprite=3> <sprite=5>");
  // The try skin ends with the level just finished; a later OnSetTrySkin raises the flag again for
  // the next one.
  _hasTrySkin = false;
  // A new level divisible by 5 opens the skin panel and leaves the counter alone; other wins
  // advance it, and each fifth of those shows the gift. With the counter at 0, reaching levels 1
  // to 4 counts to 4, level 5 opens the skin panel, and level 6 counts to 5 and shows the gift.
  if (_level % 5 != 0) {
    _countEndGame += 1;
    SetActive(_pnGift, _countEndGame % 5 == 0);
  } else {
    SetActive(_pnRewardSkin, true);
  }
  // An exact match, so the panel opens at one level number and is switched off at other level
  // ends.
  SetActive(_pnRate, _levelShowRate == _level);
  HideBanner();
  Analytics::LogLevelComplete(_level, played);
  Analytics::LogEarnVirtualCurrency("coin", totalCoin, "end_game");
}

// Five times the rounded value of 1.2^newLevel + 10. Level 1 gives 11.2, rounded to 11, so 55
// coins; level 10 gives about 16.19, rounded to 16, so 80.
int GameController::X5Bonus(int newLevel) {
  const float b = std::pow(1.2f, static_cast<float>(newLevel)) + 10.0f;
  // nearbyint rounds a tie to the even neighbour in the default rounding mode.
  const double r = std::nearbyint(static_cast<double>(b));
  const double bonus = 5.0 * r;
  // Casting a double outside the int range is undefined, so large bonuses stop at the maximum. The
  // negated comparison also catches infinity, which the float power reaches at high levels.
  if (!(bonus < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(bonus);
}

void GameController::OnClickX2Claim() {
  ShowReward(
      [this] {
        // Credited and saved before the next load starts, so a failed load does not cost the
        // player the bonus.
        OnChangeCoin(X5Bonus(_level));
        OnLoadLevel();
      },
      RewardType::X2_Coin);
}

void GameController::OnClickQuitEndGame() {
  OnShowLoading([this] {
    SetActive(_pnEndgame, false);
    SetActive(_uiMenu, true);
    // _level moved on when the level ended, so the menu's label has to be rewritten.
    SetText(_txtLevelMain, "LEVEL " + std::to_string(_level + 1));
  });
}

void GameController::OnClickShop() {
  OnShowLoading([this] { SetActive(_pnShop, true); });
}

void GameController::OnClickQuitShop() {
  OnShowLoading([this] { SetActive(_pnShop, false); });
}

void GameController::OnClickSkin() {
  OnShowLoading([this] { SetActive(_pnHeroes, true); });
}

void GameController::OnDirectToSpin() {
  // Both panels change in one callback, so the swap happens behind the curtain.
  OnShowLoading([this] {
    SetActive(_pnShop, false);
    SetActive(_panelSpin, true);
  });
}

void GameController::OnDirectToReward() {
  OnShowLoading([this] {
    SetActive(_pnShop, false);
    SetActive(_panelDailyReward, true);
  });
}

void GameController::OnSetTrySkin(int id) {
  // The id outlives its use: OnShowEndGame lowers only the flag, so _hasTrySkin tells whether the
  // id still counts.
  _trySkinID = id;
  _hasTrySkin = true;
}

void GameController::OnUpdateConfig() {
  // Without a remote value the current _levelShowRate stays.
  if (auto v = RemoteCtrl::GetInt("level_show_rate")) {
    // The remote number has 64 bits; clamping before the cast turns an oversized one into the int
    // limit instead of a wrapped level.
    _levelShowRate = static_cast<int>(
        std::clamp<std::int64_t>(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
}

// ---- helpers ----

void GameController::SetActive(const Handle<GameObject>& obj, bool active) {
  // Scene references may be unassigned, and this check lets the flow go on without them.
  if (obj) obj->SetActive(active);
}

void GameController::SetText(const Handle<UIText>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void GameController::StartFishEye() {
  if (FishEyeTransition* fx = FishEyeTransition::Current()) {
    fx->Play(FishEyeSettings{});  // the standard lens: 1 s, size 0.08, zoom 10, separation 3
  }
}

void GameController::PlaySound(SoundType type) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySound(type);
}

void GameController::PlayMusicMenu(bool playing) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlayMusicMenu(playing);
}

void GameController::RequestInterstitial() {
  if (AdsManager* ads = AdsManager::Instance()) ads->OnShowIntertial();
}

void GameController::HideBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->OnHideBanner();
}

void GameController::ShowReward(std::function<void()> onEarned, RewardType type) {
  // The callback is the only route to the reward, so without an ads manager neither the level skip
  // nor the bonus takes place.
  if (AdsManager* ads = AdsManager::Instance()) ads->OnShowReward(std::move(onEarned), type);
}
