#pragma once

#include <string>
#include <utility>

#include "engine/Message.h"

namespace game {

/// The arrow targets a screen hands to PanelWall with "SetMoveButton" when it starts.
/// Screen numbers are 0 for "no such arrow".
struct MoveButtonInfo : eng::Record {
  /// All ten values in field order.
  MoveButtonInfo(int _leftNo, int _rightNo, int _backNo, bool _onEventBack, int _eventNo, int _eventBackNo,
                 bool _onBeforeBack, bool _onBackSendMessage, std::string _backSendTag, std::string _backSendMessage)
      : leftNo(_leftNo),
        rightNo(_rightNo),
        backNo(_backNo),
        onEventBack(_onEventBack),
        eventNo(_eventNo),
        eventBackNo(_eventBackNo),
        onBeforeBack(_onBeforeBack),
        onBackSendMessage(_onBackSendMessage),
        backSendTag(std::move(_backSendTag)),
        backSendMessage(std::move(_backSendMessage)) {}

  /// Screen of the left arrow; 0 = no left arrow.
  int leftNo;
  /// Screen of the right arrow; 0 = no right arrow.
  int rightNo;
  /// Screen of the back arrow; 0 = no back arrow.
  int backNo;
  /// The back target becomes eventBackNo once event eventNo is set.
  bool onEventBack;
  /// Event number 0..99 tested by onEventBack.
  int eventNo;
  /// Back target once that event is set.
  int eventBackNo;
  /// The back arrow returns to the screen the player came from (back table).
  bool onBeforeBack;
  /// The back arrow also sends backSendMessage (no argument) to the object tagged backSendTag.
  bool onBackSendMessage;
  std::string backSendTag;
  std::string backSendMessage;
};

}  // namespace game
