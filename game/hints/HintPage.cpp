/*
 * Turns the settings of one page into messages. Showing a page first tells the content root about
 * the backdrop, then sends the two tag messages, the two path messages and last the drawer and
 * door states. ListLinks walks the same settings but only reports them, so a new kind of send has
 * to be added to both methods.
 */
#include "game/hints/HintPage.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

using HP = HintPage;

namespace {
constexpr auto kOptional = eng::SendOption::ReceiverOptional;

// A send one of the page's settings asks for: the setting, the tag and the message.
struct TaggedSend {
  // The field name serves only ListLinks; showing the page uses just the tag and the message.
  std::string field, tag, message;
};

// The drawers and doors the page shows open or closed, by their numbered tags; the page
// sends these and the content check reads the same list.
std::vector<TaggedSend> StateSends(const HintPage& p) {
  std::vector<TaggedSend> out;
  // For "Hiraki" with only the third pair's open flag set, k reaches 3 and the entry is field
  // "m_OnHiraki3Open", tag "Hiraki3", message "OpenStateHiraki". The number goes into the field
  // and the tag, not into the message.
  const auto family = [&out](const std::string& name, std::initializer_list<std::array<bool, 2>> flags) {
    int k = 0;
    for (const auto& [open, close] : flags) {
      // The number comes from the position in the list, so the pairs below must stay in order
      // without gaps; leaving one out would shift every later pair to the wrong fixture.
      const std::string tag = name + std::to_string(++k);
      // The field name is built as text, so renaming a member in the header does not change it
      // here. A pair with neither flag set adds no entry and leaves that fixture as it is.
      if (open) out.push_back({"m_On" + tag + "Open", tag, "OpenState" + name});
      // Added after the open entry, so with both flags set the close message is sent last and
      // decides the state.
      if (close) out.push_back({"m_On" + tag + "Close", tag, "CloseState" + name});
    }
  };
  family("Hikidashi", {{p.m_OnHikidashi1Open, p.m_OnHikidashi1Close},
                       {p.m_OnHikidashi2Open, p.m_OnHikidashi2Close},
                       {p.m_OnHikidashi3Open, p.m_OnHikidashi3Close},
                       {p.m_OnHikidashi4Open, p.m_OnHikidashi4Close}});
  family("Hiraki", {{p.m_OnHiraki1Open, p.m_OnHiraki1Close},
                    {p.m_OnHiraki2Open, p.m_OnHiraki2Close},
                    {p.m_OnHiraki3Open, p.m_OnHiraki3Close},
                    {p.m_OnHiraki4Open, p.m_OnHiraki4Close},
                    {p.m_OnHiraki5Open, p.m_OnHiraki5Close}});
  return out;
}
}  // namespace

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
  // An empty path counts as not found and never reaches Find. A missing room, an empty path and a
  // path that leads nowhere all end in the same warning, and the rest of the page still runs.
  eng::Object* target = room && !path.empty() ? room->Find(path) : nullptr;
  if (!target) {
    eng::log::Warn("{}: HintPage: no object at {} below RoomController", object().Path(), path);
    return;
  }
  SendTo(target, message, {}, kOptional);
}

void HintPage::SetHintPage() {
  // Sent with false too, so a page without the backdrop can switch off the one shown by the page
  // before.
  if (eng::Object* root = object().parent()) SendTo(root, "SetDispItemBG", eng::Arg(m_OnDispItemBG), kOptional);
  // Flag and text must both be there: a send that is switched on but has an empty message is
  // passed over.
  if (m_OnSendTag1 && !m_SendMessage1.empty()) SendTag(m_SendTag1, m_SendMessage1, {}, kOptional);
  if (m_OnSendTag2 && !m_SendMessage2.empty()) SendTag(m_SendTag2, m_SendMessage2, {}, kOptional);
  if (m_OnSendPass1 && !m_SendMessagePass1.empty()) SendPass(m_SendPass1, m_SendMessagePass1);
  if (m_OnSendPass2 && !m_SendMessagePass2.empty()) SendPass(m_SendPass2, m_SendMessagePass2);
  // Comes after the configured sends, so if one of those moves the same drawer or door, the flags
  // have the last word.
  for (const TaggedSend& send : StateSends(*this)) SendTag(send.tag, send.message, {}, kOptional);
}

void HintPage::ListLinks(eng::ContentLinks& out) const {
  // Only the flag is tested here, so a send with an empty message is still listed although
  // SetHintPage would pass over it.
  if (m_OnSendTag1) out.SendToTag("m_SendMessage1", m_SendTag1, m_SendMessage1);
  if (m_OnSendTag2) out.SendToTag("m_SendMessage2", m_SendTag2, m_SendMessage2);
  if (m_OnSendPass1) out.FindsBelow("m_SendPass1", "RoomController", m_SendPass1, m_SendMessagePass1);
  if (m_OnSendPass2) out.FindsBelow("m_SendPass2", "RoomController", m_SendPass2, m_SendMessagePass2);
  for (const TaggedSend& send : StateSends(*this)) out.SendToTag(send.field, send.tag, send.message);
}

}  // namespace game
