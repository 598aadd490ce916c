#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

/// Names the term a text shows: sits next to an eng::Text and keeps that text's
/// m_Text in the current language, from the moment it is created and again at once
/// whenever Localization::SetCurrentLanguageCode changes the language.
/// Content: { "type": "Localize", "m_Term": "Menu/Sound" } beside { "type": "Text", ... }.
class Localize : public eng::Component {
  ENG_COMPONENT(Localize, eng::Component)
 public:
  ~Localize() override;

  /// The term in "Data/Localization"; empty leaves the text as content wrote it.
  std::string m_Term;
  /// For a text whose term code chooses (SetTerm): the prefix every such term shares
  /// ("Item/"). Only the text-fit check reads it: each of those terms must fit here.
  std::string m_TermGroup;

  /// Writes the term's text in the current language into the object's Text. Without a
  /// Text on the object it logs a content error naming the object and does nothing.
  void Relocalize();
  /// Changes the term (e.g. a caption that follows the page shown) and relocalises.
  void SetTerm(std::string term);

  void OnCreate() override;
  void ListLinks(eng::ContentLinks& out) const override;
  void OnDestroy() override;
};

}  // namespace game
