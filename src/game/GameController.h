#pragma once
#include <limits>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "anim/Tween.h"
#include "collection/ICollectionHost.h"
#include "core/AsyncOperation.h"
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/DateTime.h"
#include "core/Handle.h"
#include "flow/IGameFlow.h"
#include "vocab/RewardType.h"
#include "vocab/SoundType.h"
#include "world/base/ILevelGuide.h"

class Animator;
class Button;
class Slider;
class UIImage;
class UIText;

// Runs the game around the levels: loads level scenes, switches the home menu, the in-game
// controls, the pause panel, the loading curtain and the end-of-level panel, keeps the level
// number and the coin balance (saving both at once), shows guide messages and relays the
// on-screen controls to the hero. Lives on the boot scene's root object and survives every
// scene load. `Instance()` is null until that object is created.
class GameController : public Component, public IGameFlow, public ICollectionHost, public ILevelGuide {
  COMPONENT(GameController)
 public:
  ~GameController() override;
  static GameController* Instance() { return _instance; }

  int Level() const override { return _level; }
  int CurrentCoin() const { return _currentCoint; }
  // The balance itself; every reader of the coin balance reads this.
  int NextCoin() const { return _nextCoin; }
  int TrySkinID() const override { return _trySkinID; }
  bool HasTrySkin() const override { return _hasTrySkin; }
  int TotalLevel() const { return _totalLevel; }
  int LevelShowRate() const { return _levelShowRate; }
  int CountEndGame() const { return _countEndGame; }

  // The hero's handlers; each call replaces the earlier ones.
  void OnSetEvent(std::function<void(float)> move, std::function<void()> stop, std::function<void()> jump) override;
  void OnControllMove(float axis) override;
  void OnControllStop() override;
  void OnClickJump() override;
  // The attack control (the sword): its handler comes from the hero like the other three.
  void OnSetAttack(std::function<void()> attack) override;
  void OnClickAttack() override;

  void OnLoadLevel();
  void OnShowLoading(std::function<void()> evt);
  void OnShowMenu();
  void OnChangeCoin(int vl);
  void OnShowGuide(const std::string& txt, int type) override;
  void OnHideGuide() override;
  void OnShowAndHideGuide(const std::string& txt) override;
  void OnClickGiveUp();

  // End of level and navigation.
  void OnShowEndGame(int totalCoin) override;
  void OnCollectCoin(int levelCoins) override;
  void OnClickQuitEndGame();
  void OnClickShop();
  void OnClickQuitShop();
  void OnDirectToSpin();
  void OnDirectToReward();
  void OnSetTrySkin(int id);

  // The highest level index: its shown number (index + 1) still fits in an int.
  static constexpr int kLastLevel = std::numeric_limits<int>::max() - 1;
  // A saved level or balance as the game can use it: out-of-range or non-numeric values are
  // logged once and replaced (a level into 0..kLastLevel; a negative balance to 0, an unreadable
  // one to the default).
  static int SaneLevel(int saved);
  static int ReadSavedCoins();

  // The name of the scene that plays a level index.
  std::string SceneOfLevel(int level) const;
  // The x5 bonus for a new level: 5 × round-half-even(1.2^level + 10), capped at the int range.
  static int X5Bonus(int newLevel);

  void DeclareFields(FieldVisitor& v) override;

  // The collection screens' view of the controller.
  int Coins() const override { return _nextCoin; }
  int LevelIndex() const override { return _level; }
  void ChangeCoin(int amount) override { OnChangeCoin(amount); }
  void ShowAndHideGuide(const std::string& text) override { OnShowAndHideGuide(text); }
  void ShowLoading(std::function<void()> middle) override { OnShowLoading(std::move(middle)); }
  void DirectToSpin() override { OnDirectToSpin(); }
  void DirectToReward() override { OnDirectToReward(); }
  void SetTrySkin(int hero) override { OnSetTrySkin(hero); }
  void ShowRewarded(std::function<void()> onEarned, RewardType type) override { ShowReward(std::move(onEarned), type); }
  void PlayGameSound(SoundType type) override { PlaySound(type); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClickGO();
  // Changes the balance; the counter adds `shownBefore` and `shownAfter` level coins on top of
  // the old and the new balance while it counts.
  void ChangeCoinShown(int vl, int shownBefore, int shownAfter);
  // Drops the level's uncredited coins from the counter (a level loads or is left).
  void DropLevelCoins();
  void OnZoGame();
  void OnClickContinue();
  void OnClickRestart();
  void OnClickPause();
  void OnClickSkip();
  void OnClickSkin();
  void OnClickNextLevel();
  void OnClickX2Claim();
  void OnUpdateConfig();
  void ZoGame();
  // A level scene that cannot be loaded: a message, and back to the home menu.
  void OnLevelLoadFailed(const std::string& scene);

  Routine IEStartup();
  Routine IELoading(std::function<void()> evt);
  Routine IELoadLevel();
  Routine IEClosePause();
  Routine IEHideGuideLater();
  Routine IEHideGuideAfter(float seconds);

  void SetActive(const Handle<GameObject>& obj, bool active);
  void SetText(const Handle<UIText>& text, const std::string& value);
  void ListenClick(const Handle<Button>& button, void (GameController::*handler)());
  // Outside services, each skipped while it is absent from this build.
  void PlaySound(SoundType type);
  void PlayMusicMenu(bool playing);
  void RequestInterstitial();
  void HideBanner();
  void ShowReward(std::function<void()> onEarned, RewardType type);
  void StartFishEye();

  static inline GameController* _instance = nullptr;

  int _level = 0;
  int _totalLevel = 47;
  int _levelShowRate = 3;
  int _currentCoint = 0;
  int _nextCoin = 0;
  int _trySkinID = 0;
  bool _hasTrySkin = false;
  int _countEndGame = 0;
  std::optional<double> _timeStart;  // LocalClock::RunningSeconds at the level's start
  std::function<void(float)> _evtMove;
  std::function<void()> _evtStop;
  std::function<void()> _evtJump;
  std::function<void()> _evtAttack;
  Tween _coinTween;
  // The level's coins picked up so far, shown on the counter on top of the balance until the
  // level ends (credited) or is left or reloaded (dropped); the punch of the counter's text.
  int _levelCoins = 0;
  Tween _coinPunch;
  std::shared_ptr<AsyncOperation> _loadingLevel;

  Handle<GameObject> _uiMenu;
  Handle<GameObject> _uiController;
  Handle<GameObject> _pnEndgame;
  Handle<UIImage> _imgBGLoading;
  Handle<GameObject> _objCharacter;
  Handle<GameObject> _objGear;
  Handle<Slider> _slideLoading;
  Handle<Animator> _animGuide;
  Handle<UIText> _txtGuide;
  Handle<UIText> _txtCoin;
  Handle<UIText> _txtLevelMain;
  Handle<UIText> _txtLevel;
  Handle<Animator> _animPause;
  Handle<GameObject> _pnShop;
  Handle<GameObject> _pnHeroes;
  Handle<GameObject> _panelSpin;
  Handle<GameObject> _panelDailyReward;
  Handle<GameObject> _pnGift;
  Handle<GameObject> _pnRewardSkin;
  Handle<GameObject> _pnRate;
  Handle<UIText> _txtCoinRewardEndGame;
  Handle<UIText> _txtX5EndGame;  // the x5 button's label: the coins it gives
  Handle<Button> _btnGo;
  Handle<Button> _btnNext;
  Handle<Button> _btnHeros;
  Handle<Button> _btnContinue;
  Handle<Button> _btnRestart;
  Handle<Button> _btnGiveUp;
  Handle<Button> _btnPause;
  Handle<Button> _btnSkipLevel;
  Handle<Button> _btnShop;
  Handle<Button> _btnNextEndGame;
  Handle<Button> _btnX5EndGame;
};
