/*
 * Steps through a ring of figures, laying out the one in focus and its neighbours. Arrows, swipes
 * and Start lead to Focus, which wraps the index, has Lay place the figures and then passes the
 * focused figure to the pet panel and its name to the label. _focus carries the position between
 * steps, while the figure count is read afresh from the children.
 */
#include "collection/PetPicker.h"

#include <cmath>

#include "anim/Tween.h"
#include "collection/ConfigPet.h"
#include "collection/PetCtrl.h"
#include "collection/PetElement.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "ui/UIText.h"
#include "vocab/SaveKeys.h"

REGISTER_COMPONENT(PetPicker);

void PetPicker::DeclareFields(FieldVisitor& v) {
  v.Field("_figures", _figures);
  v.Field("_pets", _pets);
  v.Field("_txtName", _txtName);
  v.Field("_spacing", _spacing);
  v.Field("_sideScale", _sideScale);
  v.Field("_swipe", _swipe);
  v.Method("OnNext", [this] { OnNext(); });
  v.Method("OnPrev", [this] { OnPrev(); });
}

int PetPicker::count() const { return _figures ? static_cast<int>(_figures->childCount()) : 0; }

GameObject* PetPicker::figure(int i) const {
  const int n = count();
  if (n == 0) return nullptr;
  // The second modulo handles negative indexes: with 5 figures, -1 % 5 is -1, plus 5 is 4, so -1
  // gives the last figure.
  return _figures->GetChild(static_cast<size_t>(((i % n) + n) % n));
}

void PetPicker::Start() {
  // Opens on the selected pet when a figure shows it, else on the first figure.
  const int selected = SaveKeys::PetSelected().Get();
  int start = 0;
  for (int i = 0; i < count(); ++i) {
    const PetElement* e = figure(i)->GetComponent<PetElement>();
    if (e && static_cast<int>(e->Pet) == selected) start = i;
  }
  Focus(start, false);
}

void PetPicker::OnNext() { Focus(_focus + 1); }

void PetPicker::OnPrev() { Focus(_focus - 1); }

void PetPicker::Focus(int i, bool animate) {
  const int n = count();
  if (n == 0) return;
  _focus = ((i % n) + n) % n;
  Lay(animate);
  GameObject* f = figure(_focus);
  if (PetCtrl* pets = _pets.get()) pets->OnPetSelected(*f);
  if (_txtName) {
    const PetElement* e = f->GetComponent<PetElement>();
    const Pet* entry = e ? ConfigPet::FromAssets().Find(e->Pet) : nullptr;
    _txtName->SetText(entry ? entry->PetName : "");
  }
}

void PetPicker::Lay(bool animate) {
  const int n = count();
  for (int j = 0; j < n; ++j) {
    GameObject* f = figure(j);
    // The shortest way round: the figure just before the first one stands at its left.
    int d = j - _focus;
    // With 5 figures and focus 0, figure 4 has d = 4, above 5 / 2 = 2, so it becomes -1 and stands
    // at the left. With 2 figures the other one comes out as 1 from either focus, so it stands at
    // the right.
    if (d > n / 2) d -= n;
    if (d < -(n - 1) / 2) d += n;
    const bool shown = std::abs(d) <= 1;
    const Vector3 place{_spacing * static_cast<float>(d), 0.0f, 0.0f};
    const float s = d == 0 ? 1.0f : _sideScale;
    Transform& t = f->transform();
    const bool wasShown = f->activeSelf();
    f->SetActive(shown);
    if (!shown) continue;
    // A figure coming out of hiding is put straight in place, since its old position may be far
    // from its new one.
    if (animate && wasShown) {
      Tween::LocalMove(t, place, 0.25f).SetLink(*f);
      Tween::Scale(t, Vector3{s, s, 1.0f}, 0.25f).SetLink(*f);
    } else {
      t.SetLocalPosition(place);
      t.SetLocalScale({s, s, 1.0f});
    }
  }
}

void PetPicker::OnPointerUp(const PointerEventData& e) {
  const float dx = e.position.x - e.pressPosition.x;
  if (std::fabs(dx) < _swipe) return;
  // A swipe to the left brings the figure on the right into focus.
  if (dx < 0)
    OnNext();
  else
    OnPrev();
}
