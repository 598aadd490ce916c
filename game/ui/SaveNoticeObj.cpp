#include "game/ui/SaveNoticeObj.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/SaveStore.h"
#include "engine/World.h"

namespace game {

const eng::TypeInfo& SaveNoticeObj::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SaveNoticeObj>(
      "SaveNoticeObj", {ENG_MSG(SaveNoticeObj, DispSaveNotice)},
      {ENG_FIELD(SaveNoticeObj, m_NoticeObj), ENG_FIELD(SaveNoticeObj, m_ShowSeconds)});
  return t;
}

void SaveNoticeObj::Start() {
  // A store that could not use its file is known before the first frame; a save that
  // fails later arrives as DispSaveNotice.
  if (world().store && world().store->troubled()) DispSaveNotice();
}

void SaveNoticeObj::DispSaveNotice() {
  if (shown_) return;
  shown_ = true;
  if (eng::Object* o = m_NoticeObj.get()) o->SetActive(true);
  Invoke(std::max(1.0f, m_ShowSeconds), [this] {
    if (eng::Object* o = m_NoticeObj.get()) o->SetActive(false);
  });
}

}  // namespace game
