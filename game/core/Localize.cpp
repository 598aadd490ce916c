/*
 * Writes the text of m_Term in the current language into the Text on the same object. This happens
 * on creation, on SetTerm and on each language change, which reaches the component through the
 * list it joins in OnCreate.
 */
#include "game/core/Localize.h"

#include <utility>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/core/LinkKinds.h"
#include "game/core/Localization.h"

namespace game {

const eng::TypeInfo& Localize::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<Localize>("Localize", {}, {ENG_FIELD(Localize, m_Term), ENG_FIELD(Localize, m_TermGroup)});
  return t;
}

// Runs after OnDestroy may already have untracked this object; removing a pointer that is no
// longer listed does nothing.
Localize::~Localize() { Localization::Untrack(this); }

void Localize::OnCreate() {
  Localization::Track(this);
  Relocalize();
}

void Localize::OnDestroy() { Localization::Untrack(this); }

void Localize::SetTerm(std::string term) {
  m_Term = std::move(term);
  Relocalize();
}

void Localize::Relocalize() {
  // SetTerm with an empty string therefore leaves the old text showing rather than clearing it.
  if (m_Term.empty()) return;
  auto* text = object().GetComponent<eng::Text>();
  if (!text) {
    eng::log::Error("content error: {}: Localize.m_Term: \"{}\" needs a Text on the same object", object().Path(),
                    m_Term);
    return;
  }
  text->m_Text = Localization::Text(world().resources(), m_Term);
}

void Localize::ListLinks(eng::ContentLinks& out) const {
  out.NamesText("m_Term", link::kTerm, m_Term);
  out.NamesText("m_TermGroup", link::kTermGroup, m_TermGroup);
}

}  // namespace game
