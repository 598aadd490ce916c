/*
 * The common flow of the locks: find the parts, show them, check the answer and announce the
 * result. OnCreate hides the groups and calls SetUp, MoveEnd shows them, and OnOKButton leads
 * either to Open or to the refusal sound and OnRefused. Derived locks supply SetUp, CheckAnswer
 * and PieceSettings; the last feeds both the piece search and ListLinks, so the paths searched and
 * the paths reported agree. Other parts of the game are reached by tagged messages.
 */
#include "game/gimmicks/UnitShikake.h"

#include <algorithm>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

namespace {

// m_HintNo is one flag in most kinds and a list in a few; content must use the form
// of its kind, so that a list given to a one-flag lock is reported, not half-read.
eng::FieldEntry HintNoField() {
  eng::FieldEntry e;
  e.name = "m_HintNo";
  e.apply = [](eng::Component& self, const nlohmann::json& v, eng::FieldContext& ctx, std::string& err) {
    auto& g = static_cast<UnitShikake&>(self);
    if (g.HintIsList()) return eng::FieldCodec<std::vector<int>>::Read(v, ctx, g.m_HintNo, err);
    int one = 0;
    if (!eng::FieldCodec<int>::Read(v, ctx, one, err)) {
      err += " (this lock has one hint flag)";
      return false;
    }
    // One flag is stored as a list of one, 7 becoming {7}, so HintGateOpen needs no second case.
    g.m_HintNo = {one};
    return true;
  };
  return e;
}

}  // namespace

const eng::TypeInfo& UnitShikake::StaticType() {
  using S = UnitShikake;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikake", {ENG_MSG(S, MoveEnd), ENG_MSG(S, OnOKButton)},
      {ENG_FIELD(S, m_EventNo), ENG_FIELD(S, m_OnHint), HintNoField(), ENG_FIELD(S, m_OnMoveScreenAfterUnlock),
       ENG_FIELD(S, m_MoveScreenNo)});
  return t;
}

// SetUp runs last, when the group references are stored and the display group is already hidden.
void UnitShikake::OnCreate() {
  m_GrpButtonObj = eng::ObjectRef(FindOwnChild("GrpButtonObj"));
  if (HidesButtonsUntilMoveEnd() && m_GrpButtonObj) m_GrpButtonObj->SetActive(false);
  if (const std::string_view group = DisplayGroupName(); !group.empty()) {
    displayGroup_ = eng::ObjectRef(FindOwnChild(group));
    if (displayGroup_) displayGroup_->SetActive(false);
  }
  SetUp();
}

void UnitShikake::MoveEnd() {
  SendTag("UIController", "DispLockImage", true);
  if (m_GrpButtonObj) m_GrpButtonObj->SetActive(true);
  if (displayGroup_) displayGroup_->SetActive(true);
}

bool UnitShikake::HintGateOpen() const {
  if (!m_OnHint) return true;
  // Every listed event must be set: {3, 7} needs both. An empty list leaves the gate open.
  return std::all_of(m_HintNo.begin(), m_HintNo.end(), [this](int e) { return helpers::IsEventSet(*this, "m_HintNo", e); });
}

void UnitShikake::OnOKButton() {
  // The answer is only looked at through an open gate; a closed gate and a wrong
  // entry sound the same.
  if (HintGateOpen() && CheckAnswer()) {
    Open();
    return;
  }
  PlaySound("PlayLockKeySound");
  OnRefused();
}

void UnitShikake::Open() {
  SendTag("UIController", "UnlockLockImage");
  if (m_GrpButtonObj) m_GrpButtonObj->SetActive(false);
  OnOpening();
  helpers::SaveEvent(*this, "m_EventNo", m_EventNo);
  if (m_OnDeleteItem) SendTag("ItemController", "DeleteItem", m_DeleteItemNo);
  if (m_OnMoveScreenAfterUnlock) {
    SendTag("PanelWall", "UnDispMoveButton");
    // The screen number is copied, so the delayed message carries the value from the moment of
    // opening.
    const int next = m_MoveScreenNo;
    Invoke(1.0f, [this, next] { SendTag("PanelWall", "OnScreenButton", next); });
  }
}

eng::Object* UnitShikake::PieceRoot() {
  const std::string_view tag = PieceTag();
  eng::Object* root = world().bus().FindByTag(tag);
  // The root is looked up again for each piece, so the flag limits a missing tag to one warning
  // per lock.
  if (!root && !warnedRoot_) {
    warnedRoot_ = true;
    eng::log::Warn("{} ({}): no object tagged \"{}\"; the lock has no pieces", object().Path(), type().name, tag);
  }
  return root;
}

eng::Object* UnitShikake::FindPiece(std::string_view key, std::string_view path) {
  eng::Object* root = PieceRoot();
  // PieceRoot has already reported the missing root, so no warning per piece follows.
  if (!root) return nullptr;
  // An empty path would name the root itself: the lock would move the whole room.
  eng::Object* piece = path.empty() ? nullptr : root->Find(path);
  if (!piece)
    eng::log::Warn("{} ({}): {} = \"{}\" names no piece below {}", object().Path(), type().name, key, path,
                   root->Path());
  return piece;
}

// The result has one entry per path, in order and with empty references for missing pieces, so
// callers can index it by piece number. The prefix is joined as it stands: "Box/" and "A" give
// "Box/A", with no separator added.
std::vector<eng::ObjectRef> UnitShikake::FindPieces(std::string_view key, std::span<const std::string> paths,
                                                     std::string_view prefix) {
  std::vector<eng::ObjectRef> out;
  out.reserve(paths.size());
  for (const std::string& p : paths) {
    const std::string full = std::string(prefix) + p;
    out.emplace_back(FindPiece(key, full));
  }
  return out;
}

UnitShikake::PieceSetting UnitShikake::Prefixed(std::string key, std::string_view prefix,
                                                std::span<const std::string> paths) {
  PieceSetting setting{std::move(key), {}};
  for (const std::string& p : paths) setting.paths.push_back(std::string(prefix) + p);
  return setting;
}

std::vector<std::vector<eng::ObjectRef>> UnitShikake::FindSettingPieces() {
  std::vector<std::vector<eng::ObjectRef>> out;
  for (const PieceSetting& s : PieceSettings()) out.push_back(FindPieces(s.key, s.paths));
  return out;
}

// Flattens the settings in their order; where each has a single path, entry n is the piece of
// button n.
std::vector<eng::ObjectRef> UnitShikake::FindAllSettingPieces() {
  std::vector<eng::ObjectRef> out;
  for (auto& pieces : FindSettingPieces()) out.insert(out.end(), pieces.begin(), pieces.end());
  return out;
}

eng::Object* UnitShikake::FindOwnChild(std::string_view path) {
  eng::Object* child = object().Find(path);
  if (!child) eng::log::Warn("{} ({}): no child \"{}\"", object().Path(), type().name, path);
  return child;
}

void UnitShikake::PlaySound(const eng::MessageId& name) const { SendTag("AudioMixerController", name); }

// Moves a button in and back out, calling atHoldEnd while it is in and atEnd once it is back.
// Returns false, and calls neither, if an earlier push is still running.
bool UnitShikake::Push(eng::Object* button, Hoko dir, Hoko lastDir, float moveValue, std::function<void()> atHoldEnd,
                       std::function<void()> atEnd) {
  if (m_OnButton) return false;
  m_OnButton = true;
  PlaySound("PlayButtonTapSound");
  if (!button) {
    // A missing piece still records the press, so the lock stays usable to test.
    if (atHoldEnd) atHoldEnd();
    if (atEnd) atEnd();
    m_OnButton = false;
    return true;
  }
  // A direction past lastDir falls back to lastDir, so value 4 with a limit of 3 becomes 3. The
  // result indexes kAxes, whose order must therefore follow the values of Hoko.
  if (static_cast<int>(dir) > static_cast<int>(lastDir) || static_cast<int>(dir) < 0) dir = lastDir;
  static constexpr eng::Vec3 kAxes[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  const eng::Vec3 p = button->localPosition();
  // The axis is turned by the button's own rotation, so "forward" means the button's forward even
  // when it is mounted at an angle.
  const eng::Vec3 d = moveValue * (button->localRotation() * kAxes[static_cast<int>(dir)]);
  // The button jumps to its pressed place at once. The first tween then moves it to where it
  // already is, which makes it a hold of 0.05.
  button->SetLocalPosition(p + d);
  auto seq = eng::tween::Sequence(world());
  seq.Append(eng::tween::LocalMove(button, p + d, 0.05f));
  seq.AppendCallback([fn = std::move(atHoldEnd)] {
    if (fn) fn();
  });
  seq.Append(eng::tween::LocalMove(button, p, 0.05f));
  seq.AppendCallback([this, fn = std::move(atEnd)] {
    if (fn) fn();
    // Cleared after atEnd has run, so a push started from within atEnd is refused.
    m_OnButton = false;
  });
  seq.SetOwner(this);
  return true;
}

// Optional numbers are listed only when their switch is on, so an unused default is not reported
// as a link.
void UnitShikake::ListLinks(eng::ContentLinks& out) const {
  out.Names("m_EventNo", link::kEventSet, m_EventNo);
  if (m_OnHint) out.NamesAll("m_HintNo", link::kEventRead, m_HintNo);
  if (m_OnMoveScreenAfterUnlock) out.Names("m_MoveScreenNo", link::kScreen, m_MoveScreenNo);
  if (m_OnDeleteItem) out.Names("m_DeleteItemNo", link::kItemNeeded, m_DeleteItemNo);
  for (const PieceSetting& s : PieceSettings())
    for (const std::string& path : s.paths) out.FindsBelow(s.key, PieceTag(), path);
}

}  // namespace game
