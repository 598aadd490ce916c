#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "game/hints/AnswerBase.h"

namespace eng {
class Image;
class Text;
class MeshRenderer;
}  // namespace eng

namespace game {

/// Answer 8: page 1 shows this game's moon riddle, picture i showing shape riddleMoon[i].
class Answer8 : public AnswerBase {
  ENG_COMPONENT(Answer8, AnswerBase)
 public:
  /// Settings: the 4 pictures and the 7 shapes.
  std::vector<eng::ComponentRef<eng::Image>> m_ZukeiImage;
  std::vector<eng::PictureRef> m_ZukeiSprite;
  void SetObjectState() override;
};

/// Answer 11: page 0 shows the three-digit riddle whole, page 1 digit by digit.
class Answer11 : public AnswerBase {
  ENG_COMPONENT(Answer11, AnswerBase)
 public:
  eng::ComponentRef<eng::Text> m_KeisanText;
  std::vector<eng::ComponentRef<eng::Text>> m_SujiText;
  void SetObjectState() override;
};

/// Answer 28: the four table dials turned to their answer one after another.
class Answer28 : public AnswerBase {
  ENG_COMPONENT(Answer28, AnswerBase)
 public:
  std::array<eng::ObjectRef, 4> m_DialObj;
  std::array<eng::Quat, 4> m_DialRotateBK{};
  std::vector<std::string> RoomPieces() const override;
  void BackUpGameObjectState() override;
  void SetObjectState() override;
  void RestoreGameObject() override;
};

/// Answer 32: the five books slid into the right order.
class Answer32 : public AnswerBase {
  ENG_COMPONENT(Answer32, AnswerBase)
 public:
  std::array<eng::ObjectRef, 5> m_BookObj;
  std::array<eng::Vec3, 5> m_BookPosBK{};
  std::vector<std::string> RoomPieces() const override;
  void BackUpGameObjectState() override;
  void RestoreGameObject() override;
};

/// Answer 37: the six ornament buttons coloured pair by pair; on close the player's own
/// colours come back.
class Answer37 : public AnswerBase {
  ENG_COMPONENT(Answer37, AnswerBase)
 public:
  std::array<eng::ObjectRef, 6> m_ButtonObj;
  std::array<eng::MeshRenderer*, 6> m_ButtonRenderer{};
  /// The palette of the six-button colour locks (on the RoomController object).
  eng::Component* shikakeIroAwaseColor = nullptr;
  std::vector<std::string> RoomPieces() const override;
  void BackUpGameObjectState() override;
  void SetObjectState() override;
  void RestoreGameObject() override;

 private:
  void Paint(int button, int entry);
};

/// Answer 41: the elevator at its display position (as hint 41) and the three desk
/// buttons coloured one by one; on close both come back.
class Answer41 : public AnswerBase {
  ENG_COMPONENT(Answer41, AnswerBase)
 public:
  eng::ObjectRef m_ElevatorObj;
  eng::Vec3 m_ElevatorPosBK{0, 0, 0};
  std::array<eng::ObjectRef, 3> m_ButtonObj;
  std::array<eng::MeshRenderer*, 3> m_ButtonRenderer{};
  eng::Component* shikakeIroAwaseColor = nullptr;
  std::vector<std::string> RoomPieces() const override;
  void BackUpGameObjectState() override;
  void SetObjectState() override;
  void RestoreGameObject() override;

 private:
  void Paint(int button, int entry);
};

/// Answer 45: the four constellations shown on the dome one by one.
class Answer45 : public AnswerBase {
  ENG_COMPONENT(Answer45, AnswerBase)
 public:
  void SetObjectState() override;
};

/// Answer 47: the ten donut-box buttons lit in the order 1, 6, 7, 2, 3, 4, 5, 10, 9, 8;
/// page k shows the first k-1 lit, whichever way the player pages.
class Answer47 : public AnswerBase {
  ENG_COMPONENT(Answer47, AnswerBase)
 public:
  static constexpr std::array<int, 10> kOrder{1, 6, 7, 2, 3, 4, 5, 10, 9, 8};
  eng::ObjectRef m_DonutsBoxButtonObj;
  eng::ObjectRef m_DonutsBoxButtonGRPObj;
  bool m_OnActiveDonutsBoxButton = false;
  bool m_OnActiveDonutsBoxButtonGRP = false;
  std::array<eng::MeshRenderer*, 10> m_ButtonRenderer{};
  /// Settings: a button off and lit.
  eng::Color32 m_OffColor{60, 60, 60, 255};
  eng::Color32 m_OnColor{255, 220, 90, 255};
  std::array<eng::Color32, 10> m_ColorBK{};
  std::vector<std::string> RoomPieces() const override;
  void BackUpGameObjectState() override;
  void SetObjectState() override;
  void RestoreGameObject() override;

 private:
  void Paint(int button, const eng::Color32& c);
};

/// Answer 67: page 3 slides two parts up over 2 s (from the start each time); pages 2
/// and 4 stop them where they are.
class Answer67 : public AnswerBase {
  ENG_COMPONENT(Answer67, AnswerBase)
 public:
  /// Settings: the upper and lower part.
  eng::ObjectRef m_UeObj;
  eng::ObjectRef m_ShitaObj;
  bool m_OnAnime = false;
  float m_Timer = 0;
  void SetObjectState() override;
  void RestoreGameObject() override;
  void Update(float dt) override;
};

}  // namespace game
