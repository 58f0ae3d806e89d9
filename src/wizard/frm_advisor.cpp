#include "wizard/frm_advisor.h"

#include "startup/station.h"
#include "startup/string_table.h"

namespace lv {

namespace {
Form* windowNamed(Station& st, const std::string& name) {
  if (name == "Frm_Sightbin") return &st.Frm_Sightbin;
  if (name == "Frm_Advisor") return &st.Frm_Advisor;
  return nullptr;
}
}  // namespace

std::string Frm_Advisor::Translate(int Number, int StringNumber) {
  std::string text = stringTableText(Number, StringNumber);
  for (const LayoutAdjustment& a : layoutAdjustmentsFor(Number, StringNumber)) {
    Form* form = windowNamed(station_, a.window);
    // Requesting a text never creates a window: only loaded ones change.
    if (!form || !form->isLoaded()) continue;
    Control* c = form->find(a.control, a.index);
    if (!c) continue;
    if (a.fontSize) c->setFontSize(*a.fontSize);
    c->move(a.left.value_or(c->left()), a.top.value_or(c->top()), a.width.value_or(c->width()),
            a.height.value_or(c->height()));
    if (a.alignment) {
      if (c->kind() == ControlKind::Label) static_cast<Label*>(c)->setAlignment(*a.alignment);
      if (c->kind() == ControlKind::TextBox) static_cast<TextBox*>(c)->setAlignment(*a.alignment);
    }
  }
  return text;
}

}  // namespace lv
