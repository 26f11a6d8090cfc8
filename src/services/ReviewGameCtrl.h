#pragma once
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "core/Routine.h"

class Button;

// The rating panel: the player picks one of five stars; the fifth leads to the store's in-app
// review flow, with the store's app page as the fallback (a desktop has no review service, so
// it always falls back); fewer stars just close the panel.
//
// Scene fields: "_allStar" (the five star buttons in order; child 0 of each is its filled
// image), "_btnMaybe", "_btnRate" (hidden until a star is picked; "maybe" is bound to closing
// the panel in the scene).
class ReviewGameCtrl : public Component {
  COMPONENT(ReviewGameCtrl)
 public:
  static constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";

  void OnClickStar(int n);
  void OnClickRate();
  bool canRate() const { return _canRate; }
  // The store's app-details page of this application.
  static std::string StorePageUrl();

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  Routine IEReview();

  std::vector<Handle<Button>> _allStar;
  Handle<Button> _btnMaybe;
  Handle<Button> _btnRate;
  bool _canRate = false;
};
