#pragma once

#include "game/hints/PagedContent.h"

namespace game {

/// Root of every answer content ("Answer/Answer" + hint number): the full solution of
/// the hint last opened, page by page, with the room shown as each step needs. On
/// close it puts the room back itself, then tells the board ("CloseProc").
class AnswerBase : public PagedContent {
  ENG_COMPONENT(AnswerBase, PagedContent)
 public:
  void OnCreate() override;
  /// The close button: sound, punch, the room put back, then "CloseProc" to the board.
  void OnCloseButton() override;
};

/// Shows its object only while the game is in Japanese: each time the object becomes
/// active in another language it switches itself off again.
class AnswerJPN : public eng::Component {
  ENG_COMPONENT(AnswerJPN, eng::Component)
 public:
  void OnEnable() override;
};

}  // namespace game
