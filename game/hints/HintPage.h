#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

/// One page of a hint or an answer: on "SetHintPage" (sent when the page is shown) it
/// tells the content root whether to show the item backdrop, sends its configured
/// messages (to tags, or to objects below the "RoomController" object by path) and
/// shows drawers 1..4 and hinged doors 1..5 open or closed (both flags: it ends
/// closed). Showing never changes a fixture's real state; the content restores them.
class HintPage : public eng::Component {
  ENG_COMPONENT(HintPage, eng::Component)
 public:
  void ListLinks(eng::ContentLinks& out) const override;
  bool m_OnSendTag1 = false;
  std::string m_SendTag1;
  std::string m_SendMessage1;
  bool m_OnSendTag2 = false;
  std::string m_SendTag2;
  std::string m_SendMessage2;
  bool m_OnSendPass1 = false;
  std::string m_SendPass1;
  std::string m_SendMessagePass1;
  bool m_OnSendPass2 = false;
  std::string m_SendPass2;
  std::string m_SendMessagePass2;
  bool m_OnDispItemBG = false;
  bool m_OnHikidashi1Open = false, m_OnHikidashi1Close = false;
  bool m_OnHikidashi2Open = false, m_OnHikidashi2Close = false;
  bool m_OnHikidashi3Open = false, m_OnHikidashi3Close = false;
  bool m_OnHikidashi4Open = false, m_OnHikidashi4Close = false;
  bool m_OnHiraki1Open = false, m_OnHiraki1Close = false;
  bool m_OnHiraki2Open = false, m_OnHiraki2Close = false;
  bool m_OnHiraki3Open = false, m_OnHiraki3Close = false;
  bool m_OnHiraki4Open = false, m_OnHiraki4Close = false;
  bool m_OnHiraki5Open = false, m_OnHiraki5Close = false;

  void SetHintPage();

 private:
  void SendPass(const std::string& path, const std::string& message);
};

}  // namespace game
