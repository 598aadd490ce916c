/*
 * Sends messages to the game controller's object and checks what follows: the first screen, the
 * held items, the back table and the music. The fixture adds that controller to the shared
 * navigation world and writes the template for screen 100, which a game start needs in order to
 * show it.
 */
#include <gtest/gtest.h>

#include "game/core/Const.h"
#include "game/sound/GameplayController.h"
#include "tests/game/navigation/NavFixture.h"

namespace navtest {
namespace {

using game::Const;

class GameplayControllerTest : public NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    WriteScreen(100, R"("m_RightScreenNo": 101)");
    eng::Object* o = world_->CreateObject("GameController");
    o->SetTag("GameController");
    gc_ = o->AddComponent<game::GameplayController>();
    gc_->m_AudioSource.path = "Sound/Music/bgm";
  }
  game::GameplayController* gc_ = nullptr;
};

TEST_F(GameplayControllerTest, GameStartShowsScreen100ReturnsHeldItemsAndStartsTheMusic) {
  AC::itemInfo[1] = Const::ItemInfo::SELECT_ITEM;
  AC::itemInfo[2] = Const::ItemInfo::ZOOM_ITEM;
  AC::itemInfo[3] = Const::ItemInfo::PUT_ITEM;
  AC::itemInfo[4] = Const::ItemInfo::DELETE_ITEM;
  // A leftover entry from an earlier game, so that the empty table below proves the start cleared
  // it.
  wall_->backScreenTable[200] = 120;
  world_->bus().Send(&gc_->object(), "GameStart");
  Frames(1);
  EXPECT_EQ(AC::nowScreenNo, 100);
  EXPECT_TRUE(wall_->backScreenTable.empty());
  EXPECT_EQ(AC::itemInfo[1], Const::ItemInfo::GET_ITEM);
  EXPECT_EQ(AC::itemInfo[2], Const::ItemInfo::GET_ITEM);
  EXPECT_EQ(AC::itemInfo[3], Const::ItemInfo::PUT_ITEM);
  EXPECT_EQ(AC::itemInfo[4], Const::ItemInfo::DELETE_ITEM);
  EXPECT_EQ(audio_.currentMusic(), "Sound/Music/bgm");
  EXPECT_TRUE(audio_.musicLooping());
}

TEST_F(GameplayControllerTest, MusicIsNotRestartedWhilePlaying) {
  world_->bus().Send(&gc_->object(), "PlayMusic");
  // Empties the record of started sounds, so the check below sees just the second PlayMusic and
  // the GameStart, which also asks for music but must leave a running track alone.
  audio_.TakePlayed();
  world_->bus().Send(&gc_->object(), "PlayMusic");
  world_->bus().Send(&gc_->object(), "GameStart");
  EXPECT_TRUE(audio_.TakePlayed().empty());
  world_->bus().Send(&gc_->object(), "StopMusic");
  EXPECT_FALSE(audio_.musicPlaying());
  world_->bus().Send(&gc_->object(), "StopMusic");  // harmless when stopped
  world_->bus().Send(&gc_->object(), "PlayMusic");
  EXPECT_EQ(audio_.TakePlayed().size(), 1u);
}

}  // namespace
}  // namespace navtest
