#pragma once

#include <array>
#include <string_view>

#include "engine/Math.h"

namespace game {

/// The named codes of the game state: item numbers, item states, languages, save
/// keys and the rest. Every group is a plain holder of constants; the fields of
/// ApplicationController store these values as plain ints.
struct Const {
  /// Item numbers, the index into ApplicationController::itemInfo. Only 0..18 are
  /// named; entries 19..29 of itemInfo are never used. Note LAST_KEY is 0, the same
  /// value an item-bar slot holds before loading, so an empty slot is 99, never 0.
  struct Item {
    static constexpr int LAST_KEY = 0;
    static constexpr int SEIZA_FUTAGO = 1;
    static constexpr int SEIZA_SHISHI = 2;
    static constexpr int SEIZA_UO = 3;
    static constexpr int SEIZA_SASORI = 4;
    static constexpr int SEIZA_YAGI = 5;
    static constexpr int KEY_SEIZA_CASE = 6;
    static constexpr int BOOK = 7;
    static constexpr int SUPANA = 8;
    static constexpr int WAKUSEI_PLATE = 9;
    static constexpr int KEY_STAR = 10;
    static constexpr int USB = 11;
    static constexpr int SHIRONEKO = 12;
    static constexpr int DIA_OKIMONO = 13;
    static constexpr int SANKAKU_BUTTON = 14;
    static constexpr int JEWEL_MARU = 15;
    static constexpr int JEWEL_ROKKAKU = 16;
    static constexpr int JEWEL_SHIKAKU = 17;
    static constexpr int SANKAKU_BUTTON_1KO = 18;
    /// Highest named item number.
    static constexpr int LAST_NAMED = SANKAKU_BUTTON_1KO;
    /// What an item-bar slot holds when it is empty.
    static constexpr int EMPTY_SLOT = 99;
  };

  /// State of one item (ApplicationController::itemInfo); every code is one decimal digit.
  struct ItemInfo {
    static constexpr int NO_ITEM = 0;      ///< not found yet
    static constexpr int GET_ITEM = 1;     ///< in the item bar
    static constexpr int SELECT_ITEM = 2;  ///< selected in the item bar
    static constexpr int PUT_ITEM = 3;     ///< placed in the room; can come back to the bar
    static constexpr int ZOOM_ITEM = 4;    ///< shown on the zoom board
    static constexpr int DELETE_ITEM = 9;  ///< used up or changed into another item
  };

  struct EventInfo {
    static constexpr int OFF = 0;
    static constexpr int ON = 1;
  };

  /// Language codes (ApplicationController::language); 0..11, nothing else.
  struct Language {
    static constexpr int ENGLISH = 0;
    static constexpr int JAPANESE = 1;
    static constexpr int CHINESE_SIMPLIFIED = 2;
    static constexpr int CHINESE_TRADITIONAL = 3;
    static constexpr int KOREAN = 4;
    static constexpr int SPANISH = 5;
    static constexpr int GERMAN = 6;
    static constexpr int FRENCH = 7;
    static constexpr int RUSSIAN = 8;
    static constexpr int ITALIAN = 9;
    static constexpr int PORTUGUESE = 10;
    static constexpr int ARABIC = 11;
    /// Number of languages; valid codes are 0 to COUNT - 1.
    static constexpr int COUNT = 12;
  };

  /// What a rewarded video unlocks.
  struct RewardedVideoType {
    static constexpr int HINT = 1;
    static constexpr int ANSWER = 2;
    static constexpr int SCREEN_SHOT = 3;
  };

  /// Rows of the camera position table used for the title and for the clear screen.
  struct CameraPos {
    static constexpr int TITLE = 1;
    static constexpr int CLEAR = 9;
  };

  struct ThemeColor {
    /// The game's accent colour, 8-bit channels.
    static constexpr eng::Color32 COLOR{72, 116, 246, 255};
  };

  struct Sound {
    static constexpr int SOUND_OFF = 0;
    static constexpr int SOUND_ON = 1;
  };

  /// Whether a game has ever been started (decides new game or continue on the title).
  struct SaveGame {
    static constexpr int DATA_NASHI = 0;  ///< no game started
    static constexpr int DATA_ARI = 1;    ///< a game has been started
  };

  struct ZoomItemType {
    static constexpr int GET_ITEM = 0;   ///< zoom board shown on picking up an item
    static constexpr int ZOOM_ITEM = 1;  ///< zoom board opened from the item bar
  };

  struct MoveScreenButton {
    static constexpr int NONE = 0;
    static constexpr int BACK = 1;
  };

  struct Floor {
    static constexpr int F1 = 0;
    static constexpr int F2 = 1;
    static constexpr int F3 = 2;
  };

  /// Keys of the save store; each constant holds its own name.
  struct PlayerPrefsKey {
    static constexpr std::string_view VersionNo = "VersionNo";
    static constexpr std::string_view SoundOn = "SoundOn";
    static constexpr std::string_view MusicVolume = "MusicVolume";
    static constexpr std::string_view EffectVolume = "EffectVolume";
    static constexpr std::string_view SaveGameOn = "SaveGameOn";
    static constexpr std::string_view EventInfo = "EventInfo";
    static constexpr std::string_view ItemInfo = "ItemInfo";
    static constexpr std::string_view Item1 = "Item1";
    static constexpr std::string_view Item2 = "Item2";
    static constexpr std::string_view Item3 = "Item3";
    static constexpr std::string_view Item4 = "Item4";
    static constexpr std::string_view Item5 = "Item5";
    static constexpr std::string_view Item6 = "Item6";
    static constexpr std::string_view Item7 = "Item7";
    static constexpr std::string_view Item8 = "Item8";
    static constexpr std::string_view Item9 = "Item9";
    static constexpr std::string_view Item10 = "Item10";
    static constexpr std::string_view Item11 = "Item11";
    static constexpr std::string_view Item12 = "Item12";
    static constexpr std::string_view Language = "Language";
    static constexpr std::string_view SaveEventInfo = "SaveEventInfo";
    static constexpr std::string_view SaveItemInfo = "SaveItemInfo";
    static constexpr std::string_view SaveItem1 = "SaveItem1";
    static constexpr std::string_view SaveItem2 = "SaveItem2";
    static constexpr std::string_view SaveItem3 = "SaveItem3";
    static constexpr std::string_view SaveItem4 = "SaveItem4";
    static constexpr std::string_view SaveItem5 = "SaveItem5";
    static constexpr std::string_view SaveItem6 = "SaveItem6";
    static constexpr std::string_view SaveItem7 = "SaveItem7";
    static constexpr std::string_view SaveItem8 = "SaveItem8";
    static constexpr std::string_view SaveItem9 = "SaveItem9";
    static constexpr std::string_view SaveItem10 = "SaveItem10";
    static constexpr std::string_view SaveItem11 = "SaveItem11";
    static constexpr std::string_view SaveItem12 = "SaveItem12";
    static constexpr std::string_view RiddleMoon = "RiddleMoon";
    static constexpr std::string_view RiddleSuji3 = "RiddleSuji3";
    static constexpr std::string_view SeizaPos = "SeizaPos";
    static constexpr std::string_view SaveSeizaPos = "SaveSeizaPos";

    /// "Item1".."Item12" by slot index 0..11 (the key of slot i is "Item" + (i + 1)).
    static constexpr std::array<std::string_view, 12> ItemSlot{Item1, Item2, Item3, Item4,  Item5,  Item6,
                                                               Item7, Item8, Item9, Item10, Item11, Item12};
    /// "SaveItem1".."SaveItem12" by slot index 0..11.
    static constexpr std::array<std::string_view, 12> SaveItemSlot{SaveItem1, SaveItem2,  SaveItem3,  SaveItem4,
                                                                   SaveItem5, SaveItem6,  SaveItem7,  SaveItem8,
                                                                   SaveItem9, SaveItem10, SaveItem11, SaveItem12};
  };
};

}  // namespace game
