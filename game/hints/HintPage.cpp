#include "game/hints/HintPage.h"

#include <array>
#include <span>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

using HP = HintPage;

namespace {
constexpr auto kOptional = eng::SendOption::ReceiverOptional;
}

const eng::TypeInfo& HintPage::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintPage>(
      "HintPage", {ENG_MSG(HP, SetHintPage)},
      {ENG_FIELD(HP, m_OnSendTag1),       ENG_FIELD(HP, m_SendTag1),          ENG_FIELD(HP, m_SendMessage1),
       ENG_FIELD(HP, m_OnSendTag2),       ENG_FIELD(HP, m_SendTag2),          ENG_FIELD(HP, m_SendMessage2),
       ENG_FIELD(HP, m_OnSendPass1),      ENG_FIELD(HP, m_SendPass1),         ENG_FIELD(HP, m_SendMessagePass1),
       ENG_FIELD(HP, m_OnSendPass2),      ENG_FIELD(HP, m_SendPass2),         ENG_FIELD(HP, m_SendMessagePass2),
       ENG_FIELD(HP, m_OnDispItemBG),     ENG_FIELD(HP, m_OnHikidashi1Open),  ENG_FIELD(HP, m_OnHikidashi1Close),
       ENG_FIELD(HP, m_OnHikidashi2Open), ENG_FIELD(HP, m_OnHikidashi2Close), ENG_FIELD(HP, m_OnHikidashi3Open),
       ENG_FIELD(HP, m_OnHikidashi3Close), ENG_FIELD(HP, m_OnHikidashi4Open), ENG_FIELD(HP, m_OnHikidashi4Close),
       ENG_FIELD(HP, m_OnHiraki1Open),    ENG_FIELD(HP, m_OnHiraki1Close),    ENG_FIELD(HP, m_OnHiraki2Open),
       ENG_FIELD(HP, m_OnHiraki2Close),   ENG_FIELD(HP, m_OnHiraki3Open),     ENG_FIELD(HP, m_OnHiraki3Close),
       ENG_FIELD(HP, m_OnHiraki4Open),    ENG_FIELD(HP, m_OnHiraki4Close),    ENG_FIELD(HP, m_OnHiraki5Open),
       ENG_FIELD(HP, m_OnHiraki5Close)});
  return t;
}

void HintPage::SendPass(const std::string& path, const std::string& message) {
  eng::Object* room = world().bus().FindByTag("RoomController");
  eng::Object* target = room && !path.empty() ? room->Find(path) : nullptr;
  if (!target) {
    eng::log::Warn("{}: HintPage: no object at {} below RoomController", object().Path(), path);
    return;
  }
  SendTo(target, message, {}, kOptional);
}

void HintPage::SetHintPage() {
  if (eng::Object* root = object().parent()) SendTo(root, "SetDispItemBG", eng::Arg(m_OnDispItemBG), kOptional);
  if (m_OnSendTag1 && !m_SendMessage1.empty()) SendTag(m_SendTag1, m_SendMessage1, {}, kOptional);
  if (m_OnSendTag2 && !m_SendMessage2.empty()) SendTag(m_SendTag2, m_SendMessage2, {}, kOptional);
  if (m_OnSendPass1 && !m_SendMessagePass1.empty()) SendPass(m_SendPass1, m_SendMessagePass1);
  if (m_OnSendPass2 && !m_SendMessagePass2.empty()) SendPass(m_SendPass2, m_SendMessagePass2);
  const bool drawers[4][2] = {{m_OnHikidashi1Open, m_OnHikidashi1Close},
                              {m_OnHikidashi2Open, m_OnHikidashi2Close},
                              {m_OnHikidashi3Open, m_OnHikidashi3Close},
                              {m_OnHikidashi4Open, m_OnHikidashi4Close}};
  for (int k = 0; k < 4; ++k) {
    const std::string tag = "Hikidashi" + std::to_string(k + 1);
    if (drawers[k][0]) SendTag(tag, "OpenStateHikidashi", {}, kOptional);
    if (drawers[k][1]) SendTag(tag, "CloseStateHikidashi", {}, kOptional);
  }
  const bool doors[5][2] = {{m_OnHiraki1Open, m_OnHiraki1Close},
                            {m_OnHiraki2Open, m_OnHiraki2Close},
                            {m_OnHiraki3Open, m_OnHiraki3Close},
                            {m_OnHiraki4Open, m_OnHiraki4Close},
                            {m_OnHiraki5Open, m_OnHiraki5Close}};
  for (int k = 0; k < 5; ++k) {
    const std::string tag = "Hiraki" + std::to_string(k + 1);
    if (doors[k][0]) SendTag(tag, "OpenStateHiraki", {}, kOptional);
    if (doors[k][1]) SendTag(tag, "CloseStateHiraki", {}, kOptional);
  }
}

void HintPage::ListLinks(eng::ContentLinks& out) const {
  if (m_OnSendTag1) out.SendToTag("m_SendMessage1", m_SendTag1, m_SendMessage1);
  if (m_OnSendTag2) out.SendToTag("m_SendMessage2", m_SendTag2, m_SendMessage2);
  if (m_OnSendPass1) out.FindsBelow("m_SendPass1", "RoomController", m_SendPass1, m_SendMessagePass1);
  if (m_OnSendPass2) out.FindsBelow("m_SendPass2", "RoomController", m_SendPass2, m_SendMessagePass2);
  // The drawers and doors the page shows open or closed, by their numbered tags.
  const auto states = [&out](const std::string& family, std::span<const std::array<bool, 2>> flags) {
    for (std::size_t k = 0; k < flags.size(); ++k) {
      const std::string tag = family + std::to_string(k + 1);
      if (flags[k][0]) out.SendToTag("m_On" + tag + "Open", tag, "OpenState" + family);
      if (flags[k][1]) out.SendToTag("m_On" + tag + "Close", tag, "CloseState" + family);
    }
  };
  const std::array<bool, 2> drawers[] = {{m_OnHikidashi1Open, m_OnHikidashi1Close},
                                         {m_OnHikidashi2Open, m_OnHikidashi2Close},
                                         {m_OnHikidashi3Open, m_OnHikidashi3Close},
                                         {m_OnHikidashi4Open, m_OnHikidashi4Close}};
  const std::array<bool, 2> doors[] = {{m_OnHiraki1Open, m_OnHiraki1Close},
                                       {m_OnHiraki2Open, m_OnHiraki2Close},
                                       {m_OnHiraki3Open, m_OnHiraki3Close},
                                       {m_OnHiraki4Open, m_OnHiraki4Close},
                                       {m_OnHiraki5Open, m_OnHiraki5Close}};
  states("Hikidashi", drawers);
  states("Hiraki", doors);
}

}  // namespace game
