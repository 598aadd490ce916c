/*
 * Writes JSON prefabs to a temporary folder, starts a UI world on that folder and puts a live
 * UIController in the place of one recorder. Page and Content assemble the JSON text, WriteContent
 * stores it before the world is built, and the HintsWorld constructor then adds the camera,
 * canvas, controller and elevator. Tests reach an open board through its tag and press its buttons
 * with Tap, which also lets time run. The list of received messages is shared, so the constructor
 * empties it as its last act.
 */
#pragma once

// A small content folder with hint and answer contents of known shape, the real
// UIController opening the boards, a main camera, and recorders in place of the room,
// its fixtures and the other controllers.

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/Ui.h"
#include "game/hints/HintBoard.h"
#include "game/ui/UIController.h"
#include "game/ui/ui_fixture.h"

namespace hintstest {

using uitest::Received;
using uitest::WasReceived;

// The settings are a bare run of JSON pairs without a leading comma, which is added here. Page(1,
// "\"m_OnHiraki2Open\": true") gives an object Page1 whose component reads "type": "HintPage",
// "m_OnHiraki2Open": true.
inline std::string Page(int i, const std::string& settings = "") {
  return R"({ "name": "Page)" + std::to_string(i) + R"(", "rect": { "stretch": true }, "components": [ { "type": "HintPage")" +
         (settings.empty() ? "" : ", " + settings) + " } ] }";
}

// `component` must be a whole JSON object with its braces. `pageSettings` goes by position, so
// entry 0 belongs to Page1, and a list shorter than `pages` leaves the later pages plain.
inline std::string Content(const std::string& name, const std::string& component, int pages,
                           const std::vector<std::string>& pageSettings = {}) {
  // This first child has no comma before it, so every later child can bring its own and the list
  // never ends in one.
  std::string kids = R"({ "name": "HintItemBG", "active": false, "rect": { "size": [10, 10] } })";
  // With three pages and two settings, page 3 looks at index 2, which is not below 2, and gets an
  // empty string.
  for (int i = 1; i <= pages; ++i)
    kids += ",\n" + Page(i, i - 1 < static_cast<int>(pageSettings.size()) ? pageSettings[i - 1] : "");
  // Each name serves twice, as the object's name and as its component type. All four buttons are
  // written for every content, also for one without an answer.
  for (const char* part : {"HintRightButton", "HintLeftButton", "HintAnswerButton", "HintCloseButton"}) {
    // The names are compared as std::string because comparing two char pointers would compare
    // addresses. What matches none of the three gets CloseImage, the one name without "Obj" at its
    // end.
    std::string image = std::string(part) == "HintRightButton"  ? "RightImageObj"
                        : std::string(part) == "HintLeftButton" ? "LeftImageObj"
                        : std::string(part) == "HintAnswerButton" ? "AnswerImageObj"
                                                                   : "CloseImage";
    kids += std::string(",\n{ \"name\": \"") + part + R"(", "rect": { "size": [100, 100] }, "components": [ { "type": "Image" }, { "type": ")" +
            part + R"(" } ], "children": [ { "name": ")" + image +
            R"(", "rect": { "size": [90, 90] }, "children": [ { "name": "Image", "rect": { "size": [80, 80] } } ] } ] })";
  }
  return R"({ "name": ")" + name + R"(", "rect": { "stretch": true }, "components": [ )" + component +
         R"( ], "children": [ )" + kids + " ] }";
}

struct HintsWorld {
  // WriteContent runs inside the initializer, so all files are on disk before the world receives
  // the folder.
  HintsWorld() : w(WriteContent(content)) {
    w.StandAll();
    for (const char* tag : {"Hikidashi1", "Hiraki2", "Planet"}) w.Stand(tag);
    camera = w.world->CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    cam = camera->AddComponent<eng::Camera>();
    // This pose matches no row of the camera table, where posy is 0 and no fov is 47. A restored
    // camera can therefore be told from a page's view.
    camera->SetLocalPosition({0.25f, 1.5f, -2});
    camera->SetLocalEulerAngles({12, 33, 0});
    cam->m_FieldOfView = 47;
    // The real controller opens the boards; the recorder tagged UIController stands aside.
    w.world->bus().FindByTag("UIController")->SetTag("");
    eng::Object* canvas = w.world->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->rect();
    eng::Object* uiObj = w.world->CreateObject("UIController");
    // The recorder has given up this tag above, so a lookup by tag now reaches the real
    // controller.
    uiObj->SetTag("UIController");
    ui = uiObj->AddComponent<game::UIController>();
    ui->canvasParent = eng::ObjectRef(canvas);
    // These paths must match the names given to Write in WriteContent, which likewise carry no
    // file extension.
    ui->m_HintBoardPrefab.path = "Board/HintBoard";
    ui->m_AnswerBoardPrefab.path = "Board/AnswerBoard";
    ui->m_WatchAdsBoardPrefab.path = "Board/WatchAdsBoard";
    ui->m_WatchAdsAnswerBoardPrefab.path = "Board/WatchAdsAnswerBoard";
    ui->m_LoadAdsBoardPrefab.path = "Board/LoadAdsBoard";
    room = w.world->bus().FindByTag("RoomController");
    elevator = w.world->CreateObject("elevator", room);
    elevator->SetLocalPosition({0, -9, -5});
    // The first step comes before the clearing, so messages sent while the objects start up do not
    // count in a test.
    w.Step();
    Received().clear();
  }

  static const std::filesystem::path& WriteContent(uitest::TempContent& c) {
    // posx repeats the screen number, so the camera's position alone tells which row was applied.
    // Screen 3, for example, has posx 3, rotatey 30 and fov 62.
    c.Write("Data/RoomCameraPos", R"({ "sheets": [ { "name": "cam", "list": [
      { "screen": 1, "posx": 1, "posy": 0, "posz": 0, "rotatex": 0, "rotatey": 10, "rotatez": 0, "fov": 60, "fov919": 70, "fov12": 75 },
      { "screen": 2, "posx": 2, "posy": 0, "posz": 0, "rotatex": 0, "rotatey": 20, "rotatez": 0, "fov": 61, "fov919": 70, "fov12": 75 },
      { "screen": 3, "posx": 3, "posy": 0, "posz": 0, "rotatex": 0, "rotatey": 30, "rotatez": 0, "fov": 62, "fov919": 70, "fov12": 75 },
      { "screen": 265, "posx": 265, "posy": 0, "posz": 0, "rotatex": 0, "rotatey": 0, "rotatez": 0, "fov": 60, "fov919": 70, "fov12": 75 },
      { "screen": 285, "posx": 285, "posy": 0, "posz": 0, "rotatex": 0, "rotatey": 0, "rotatez": 0, "fov": 60, "fov919": 70, "fov12": 75 },
      { "screen": 430, "posx": 430, "posy": 0, "posz": 0, "rotatex": 0, "rotatey": 0, "rotatez": 0, "fov": 60, "fov919": 70, "fov12": 75 },
      { "screen": 440, "posx": 440, "posy": 0, "posz": 0, "rotatex": 0, "rotatey": 0, "rotatez": 0, "fov": 60, "fov919": 70, "fov12": 75 } ] } ] })");
    // The order is not sorted, so an index cannot pass for a hint number: index 2 means hint 41.
    // Each number listed needs its Hint file below.
    c.Write("Board/HintBoard", R"({ "name": "HintBoard", "tag": "HintBoard", "rect": { "stretch": true },
      "components": [ { "type": "HintBoard", "m_HintJunbanNo": [5, 6, 41, 39] } ] })");
    // This fragment stops inside the m_Message string. Whoever appends it must add the message
    // name, the closing quote and the brackets.
    const std::string button = R"(, "rect": { "size": [100, 100] }, "components": [ { "type": "Image" }, { "type": "Button", "m_Target": ".", "m_Message": ")";
    c.Write("Board/WatchAdsBoard", R"({ "name": "WatchAdsBoard", "rect": { "stretch": true },
      "components": [ { "type": "WatchAdsBoard", "m_CheckButtonObj": "CheckButton", "m_CloseButtonObj": "CloseButton" } ],
      "children": [ { "name": "CheckButton")" + button + R"(OnCheckButton" } ] },
                    { "name": "CloseButton")" + button + R"(OnCloseButton" } ] } ] })");
    c.Write("Board/WatchAdsAnswerBoard", R"({ "name": "WatchAdsAnswerBoard", "rect": { "stretch": true },
      "components": [ { "type": "WatchAdsAnswerBoard", "m_CheckButtonObj": "CheckButton", "m_CloseButtonObj": "CloseButton" } ],
      "children": [ { "name": "CheckButton")" + button + R"(OnCheckButton" } ] },
                    { "name": "CloseButton")" + button + R"(OnCloseButton" } ] } ] })");
    c.Write("Board/LoadAdsBoard", R"({ "name": "LoadAdsBoard", "tag": "LoadAdsBoard", "rect": { "stretch": true },
      "components": [ { "type": "LoadAdsBoard" } ],
      "children": [
        { "name": "MessageOffNet", "rect": { "size": [10, 10] } },
        { "name": "MessageLoadAds", "rect": { "size": [10, 10] }, "children": [ { "name": "TextWifi", "rect": { "size": [10, 10] } } ] },
        { "name": "MessageError", "rect": { "size": [10, 10] }, "children": [ { "name": "Image", "rect": { "size": [10, 10] } }, { "name": "Text", "rect": { "size": [10, 10] } } ] },
        { "name": "MessageGDPR", "rect": { "size": [10, 10] } },
        { "name": "RetryButton")" + button + R"(OnRetryButton" } ], "children": [ { "name": "FrameImage", "rect": { "size": [10, 10] } } ] },
        { "name": "CloseButton")" + button + R"(OnCloseButton" } ], "children": [ { "name": "CloseImage", "rect": { "size": [10, 10] } } ] } ] })");
    c.Write("Board/AnswerBoard", R"({ "name": "AnswerBoard", "tag": "AnswerBoard", "rect": { "stretch": true },
      "components": [ { "type": "AnswerBoard" } ] })");
    // Hint 5: three pages; page 2 sets event 7 and shows drawer 1 open; page 1 shows
    // hinged door 2 open without asking for its restore.
    c.Write("Hint/Hint5", Content("Hint5", R"({ "type": "HintBase", "m_ScreenNo": [1, 2, 3], "m_OnAnswer": true,
        "m_OnEvent": true, "m_EventNo": 7, "m_SaveEventPageNo": 2, "m_OnChangeHikidashiState1": true })",
                                  3, {R"("m_OnHiraki2Open": true)", R"("m_OnHikidashi1Open": true, "m_OnDispItemBG": true)"}));
    // With a single page, the first page is also the last.
    c.Write("Hint/Hint6", Content("Hint6", R"({ "type": "HintBase", "m_ScreenNo": [2], "m_OnAnswer": true })", 1));
    c.Write("Hint/Hint0", Content("Hint0", R"({ "type": "HintBase", "m_ScreenNo": [1] })", 1));
    c.Write("Hint/Hint41", Content("Hint41", R"({ "type": "Hint41", "m_ScreenNo": [1, 2] })", 2));
    c.Write("Hint/Hint39", Content("Hint39", R"({ "type": "Hint39", "m_ScreenNo": [1, 2, 3] })", 3));
    // The screens run against the page order, so page 1 shows screen 3 and a page number cannot
    // pass for a screen number.
    c.Write("Answer/Answer5", Content("Answer5", R"({ "type": "AnswerBase", "m_ScreenNo": [3, 2] })", 2));
    // All eleven pages use screen 1, so the camera does not tell them apart. The two colours
    // differ in red, green and blue, while alpha is 255 in both.
    c.Write("Answer/Answer6", Content("Answer6", R"({ "type": "Answer47", "m_ScreenNo": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
        "m_OffColor": [10, 10, 10, 255], "m_OnColor": [250, 200, 0, 255] })", 11));
    return c.root();
  }

  eng::TestPlatform& platform() { return w.platform; }
  eng::Object* Board(const char* tag) { return w.world->bus().FindByTag(tag); }
  // Gives null both when the board is not open and when it has no such child.
  eng::Object* Part(const char* tag, const std::string& path) {
    eng::Object* b = Board(tag);
    return b ? b->Find(path) : nullptr;
  }
  /// Taps a page button of the open hint or answer and lets its punch complete.
  void Tap(const char* boardTag, const std::string& path) {
    eng::Object* o = Part(boardTag, path);
    ASSERT_NE(o, nullptr) << path;
    // The tap goes straight to the components, without a search by screen position, so the layout
    // has no say in what is hit.
    for (std::size_t i = 0; i < o->componentCount(); ++i)
      if (o->component(i)->ReceivesTaps()) o->component(i)->OnTap();
    w.Step(10);
  }

  // Must stay declared before `w`: members are built in this order and destroyed in reverse, so
  // the folder exists for as long as the world does.
  uitest::TempContent content;
  uitest::UiWorld w;
  eng::Object* camera = nullptr;
  eng::Camera* cam = nullptr;
  game::UIController* ui = nullptr;
  eng::Object* room = nullptr;
  eng::Object* elevator = nullptr;
};

}  // namespace hintstest
