#pragma once
#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"

class Button;
class UIRect;
class UIText;

// Draws the house ads of the desktop's own ad network (HouseAdNetwork): a full-screen card
// about the game with its countdown and close button while a full-screen ad is on, and the
// banner strip while the banner is shown. Does nothing under any other network.
//
// Scene fields: "_card" (the full-screen card), "_txtKind", "_txtTitle", "_txtBody",
// "_txtCountdown", "_txtClose" (texts), "_btnClose" (closes the ad when allowed), "_btnAd" (the
// ad itself: a click), "_banner" (the strip; its width follows the banner's).
class HouseAdCard : public Component {
  COMPONENT(HouseAdCard)
 public:
  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnClickClose();
  void OnClickAd();
  void Fill(int serial, bool rewarded);

  Handle<GameObject> _card;
  Handle<UIText> _txtKind;
  Handle<UIText> _txtTitle;
  Handle<UIText> _txtBody;
  Handle<UIText> _txtCountdown;
  Handle<UIText> _txtClose;
  Handle<Button> _btnClose;
  Handle<Button> _btnAd;
  Handle<UIRect> _banner;
  int _shownSerial = 0;
};
