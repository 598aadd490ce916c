#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Picture.h"
#include "engine/Ref.h"

namespace eng {

/// Root of an interface: lays its children out in canvas units over the screen.
class Canvas : public Component {
  ENG_COMPONENT(Canvas, Component)
 public:
  /// How canvas units follow the screen: scale by a blend of width and height
  /// (`m_MatchWidthOrHeight`, 0 = width, 1 = height) or fit the reference area
  /// wholly inside the screen (Expand).
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
  /// Reference size in canvas units, portrait.
  Vec2 m_ReferenceResolution{750, 1334};
  float m_MatchWidthOrHeight = 0;
  ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// Canvases draw in ascending order; later ones are on top.
  int m_SortOrder = 0;

  /// Screen pixels per canvas unit on a screen of that size.
  float ScaleFactor(int screenW, int screenH) const;
};

/// A rectangle filled with a colour or a picture. Receives taps unless switched off.
class Image : public Component {
  ENG_COMPONENT(Image, Component)
 public:
  Color m_Color{1, 1, 1, 1};
  /// Picture drawn in the rectangle; none draws the plain colour.
  PictureRef m_Sprite;
  /// Whether the image catches taps (and so covers what is below it).
  bool m_RaycastTarget = true;
  /// Drawing switch; a switched-off image neither draws nor catches taps.
  bool m_Enabled = true;
  bool m_PreserveAspect = false;
};

/// A rectangle showing a picture made at run time (screenshots, downloaded banner).
class RawImage : public Component {
  ENG_COMPONENT(RawImage, Component)
 public:
  Color m_Color{1, 1, 1, 1};
  bool m_RaycastTarget = false;
  bool m_Enabled = true;
  /// Draws the picture at its own proportions, as large as fits, centred in the rectangle.
  bool m_PreserveAspect = false;
  PicturePtr texture;
};

/// A text in the interface, drawn with the current language's fonts.
class Text : public Component {
  ENG_COMPONENT(Text, Component)
 public:
  enum class Align { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };
  std::string m_Text;
  /// Letter height in canvas units.
  float m_FontSize = 32;
  Color m_Color{0, 0, 0, 1};
  Align m_Alignment = Align::Center;
  VAlign m_VerticalAlignment = VAlign::Middle;
  /// Wrap at the rectangle's width (CJK between characters, others at spaces).
  bool m_Wrap = true;
  bool m_RaycastTarget = false;
  bool m_Enabled = true;
};

/// A horizontal slider from m_MinValue to m_MaxValue; pressing or dragging sets the value
/// from the pointer's place across the slider's rectangle and sends `m_OnChangeMessage`
/// (int argument: value × 100, rounded) to the object itself.
class Slider : public Component {
  ENG_COMPONENT(Slider, Component)
 public:
  float m_Value = 1;
  float m_MinValue = 0;
  float m_MaxValue = 1;
  std::string m_OnChangeMessage;
  bool ReceivesTaps() const override { return true; }
  void ListLinks(ContentLinks& out) const override;
  /// Sets the value from a point inside the slider, 0..1 across its width.
  void SetFromFraction(float f);
  void OnDrag(const Pointer& pointer) override;
};

/// A generic button: a tap sends `m_Message` (no argument) to the object carrying
/// `m_Tag`, or to `m_Target` when set.
class Button : public Component {
  ENG_COMPONENT(Button, Component)
 public:
  std::string m_Tag;
  ObjectRef m_Target;
  std::string m_Message;
  bool ReceivesTaps() const override { return true; }
  void OnTap() override;
  void ListLinks(ContentLinks& out) const override;
};

}  // namespace eng
