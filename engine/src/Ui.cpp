/*
 * Gives the UI components their field tables and their behaviour: how a canvas picks its scale,
 * how a slider turns a pointer into a value, how a button sends its message. Each StaticType
 * builds its table once, on the first call. A drag goes from OnDrag through the slider's screen
 * rectangle to a fraction, then to m_Value and an outgoing message. ListLinks reports the messages
 * that SetFromFraction and OnTap send, so a change to one side needs the same change on the other.
 */
#include "engine/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/UiInput.h"
#include "engine/World.h"

namespace eng {

template <>
struct EnumNames<Canvas::ScreenMatchMode> {
  static constexpr std::pair<const char*, Canvas::ScreenMatchMode> items[] = {
      {"MatchWidthOrHeight", Canvas::ScreenMatchMode::MatchWidthOrHeight},
      {"Expand", Canvas::ScreenMatchMode::Expand}};
};
template <>
struct EnumNames<Text::Align> {
  static constexpr std::pair<const char*, Text::Align> items[] = {
      {"Left", Text::Align::Left}, {"Center", Text::Align::Center}, {"Right", Text::Align::Right}};
};
template <>
struct EnumNames<Text::VAlign> {
  static constexpr std::pair<const char*, Text::VAlign> items[] = {
      {"Top", Text::VAlign::Top}, {"Middle", Text::VAlign::Middle}, {"Bottom", Text::VAlign::Bottom}};
};

const TypeInfo& Canvas::StaticType() {
  static const TypeInfo t = MakeType<Canvas>("Canvas", {},
                                             {ENG_FIELD(Canvas, m_ReferenceResolution),
                                              ENG_FIELD(Canvas, m_MatchWidthOrHeight),
                                              ENG_FIELD(Canvas, m_ScreenMatchMode), ENG_FIELD(Canvas, m_SortOrder)});
  return t;
}

// Gives the screen pixels per canvas unit. Sizes below 1 count as 1, which keeps the divisions and
// logarithms below away from zero and negative numbers.
float Canvas::ScaleFactor(int screenW, int screenH) const {
  const float sw = static_cast<float>(std::max(screenW, 1));
  const float sh = static_cast<float>(std::max(screenH, 1));
  const float rw = std::max(m_ReferenceResolution.x, 1.f);
  const float rh = std::max(m_ReferenceResolution.y, 1.f);
  // The smaller ratio wins, so the whole reference area fits on the screen: ratios 2 and 4 give 2.
  if (m_ScreenMatchMode == ScreenMatchMode::Expand) return std::min(sw / rw, sh / rh);
  // Blend in log space so that halfway between width and height is a true middle.
  const float lw = std::log2(sw / rw);
  const float lh = std::log2(sh / rh);
  const float m = std::clamp(m_MatchWidthOrHeight, 0.f, 1.f);
  // 0 follows the width and 1 the height. With ratios 1 and 4, a setting of 0.5 gives 2 to the
  // power 0 + (2 - 0) * 0.5, which is 2, where a plain average would give 2.5.
  return std::exp2(lw + (lh - lw) * m);
}

const TypeInfo& Image::StaticType() {
  static const TypeInfo t =
      MakeType<Image>("Image", {},
                      {ENG_FIELD(Image, m_Color), ENG_FIELD(Image, m_Sprite), ENG_FIELD(Image, m_RaycastTarget),
                       ENG_FIELD(Image, m_Enabled), ENG_FIELD(Image, m_PreserveAspect)});
  return t;
}

const TypeInfo& RawImage::StaticType() {
  static const TypeInfo t = MakeType<RawImage>(
      "RawImage", {},
      {ENG_FIELD(RawImage, m_Color), ENG_FIELD(RawImage, m_RaycastTarget), ENG_FIELD(RawImage, m_Enabled),
       ENG_FIELD(RawImage, m_PreserveAspect)});
  return t;
}

const TypeInfo& Text::StaticType() {
  static const TypeInfo t = MakeType<Text>(
      "Text", {},
      {ENG_FIELD(Text, m_Text), ENG_FIELD(Text, m_FontSize), ENG_FIELD(Text, m_Color), ENG_FIELD(Text, m_Alignment),
       ENG_FIELD(Text, m_VerticalAlignment), ENG_FIELD(Text, m_Wrap), ENG_FIELD(Text, m_RaycastTarget),
       ENG_FIELD(Text, m_Enabled)});
  return t;
}

const TypeInfo& Slider::StaticType() {
  static const TypeInfo t =
      MakeType<Slider>("Slider", {},
                       {ENG_FIELD(Slider, m_Value), ENG_FIELD(Slider, m_MinValue), ENG_FIELD(Slider, m_MaxValue),
                        ENG_FIELD(Slider, m_OnChangeMessage)});
  return t;
}

// The message carries the value in hundredths as an integer: with a range of 0 to 10, a fraction
// of 0.25 sets 2.5 and sends 250. It goes out on each call, even if the value stays the same.
void Slider::SetFromFraction(float f) {
  f = std::clamp(f, 0.f, 1.f);
  m_Value = m_MinValue + (m_MaxValue - m_MinValue) * f;
  if (!m_OnChangeMessage.empty())
    SendTo(&object(), m_OnChangeMessage, Arg(static_cast<std::int32_t>(std::lround(m_Value * 100))));
}

void Slider::OnDrag(const Pointer& pointer) {
  auto r = ui::ScreenRect(object(), pointer.screenW, pointer.screenH);
  // Without a canvas above it the slider has no rectangle, and a width of 0 would divide by zero.
  if (!r || r->w <= 0) return;
  // Only the horizontal position counts: x 150 on a slider that starts at 100 and is 200 wide
  // gives 0.25. Points beyond either end are clamped in SetFromFraction.
  SetFromFraction((pointer.position.x - r->x) / r->w);
}

const TypeInfo& Button::StaticType() {
  static const TypeInfo t = MakeType<Button>(
      "Button", {}, {ENG_FIELD(Button, m_Tag), ENG_FIELD(Button, m_Target), ENG_FIELD(Button, m_Message)});
  return t;
}

void Slider::ListLinks(ContentLinks& out) const {
  out.SendToObject("m_OnChangeMessage", &object(), m_OnChangeMessage);
}

void Button::ListLinks(ContentLinks& out) const {
  // OnTap prefers the target; a target path that is not resolved yet (an absolute
  // path inside a template) is checked where the scene resolves it.
  if (m_Target) out.SendToObject("m_Message", m_Target.get(), m_Message);
  else if (!m_Tag.empty()) out.SendToTag("m_Message", m_Tag, m_Message);
}

// A target wins over a tag, and with neither set the tap does nothing.
void Button::OnTap() {
  if (m_Message.empty()) return;
  if (m_Target) {
    SendTo(m_Target.get(), m_Message);
  } else if (!m_Tag.empty()) {
    SendTag(m_Tag, m_Message);
  }
}

}  // namespace eng
