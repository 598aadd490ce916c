/*
 * Runs the game in a window, and draws single offscreen frames for callers that want a PNG or a
 * block of pixels. The window loop polls input, passes it to the interface, steps the game by the
 * elapsed time, renders, finishes the frame and swaps, in that order. The two offscreen functions
 * share one lazily made renderer and never touch the window's. Text follows the game's current
 * language on both paths, with English when no language code is set.
 */
#include "app/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/ScreenReader.h"
#include "engine/SimulatedAds.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "engine/frontend/Capture.h"
#include "engine/frontend/Renderer.h"
#include "engine/frontend/SdlAudio.h"
#include "engine/frontend/TextRenderer.h"
#include "engine/frontend/Window.h"
#include "game/Game.h"
#include "game/LaunchOptions.h"
#include "game/core/Localization.h"
#include "game/core/Random.h"

namespace app {
namespace {

// The window's frame, read back between drawing and the swap (end-of-frame waits run there).
class RendererReader final : public eng::ScreenReader {
 public:
  explicit RendererReader(const eng::Renderer& renderer) : renderer_(renderer) {}
  std::optional<eng::Picture> Read(int x, int y, int w, int h) override {
    // The far edges are inclusive: on a frame 540 wide, x = 500 with w = 40 passes, and w = 41
    // yields nullopt.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > renderer_.width() || y + h > renderer_.height()) return std::nullopt;
    return renderer_.ReadPixels(x, y, w, h);
  }

 private:
  // Borrowed, so the renderer must outlive this reader.
  const eng::Renderer& renderer_;
};

// Turns SDL's list into codes in the same order: language "pt" with country "BR" becomes "pt_BR",
// and a language without a country stays bare. The result is empty when SDL reports nothing.
std::vector<std::string> PreferredLocales() {
  std::vector<std::string> out;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    for (SDL_Locale* l = list; l->language; ++l) {
      std::string code = l->language;
      if (l->country) code += std::string("_") + l->country;
      out.push_back(code);
    }
    // SDL hands the list to the caller to free; the codes were copied into strings above, so
    // nothing points into it afterwards.
    SDL_free(list);
  }
  return out;
}

}  // namespace


// SDL falls back to an invisible video driver when there is no display; a window
// nobody can see is no use to a player, unless a developer asked for it by name.
bool InvisibleVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // With no current driver this answers false, so the caller has to test separately that a window
  // exists.
  if (!driver || (asked && *asked)) return false;
  const std::string d = driver;
  return d == "offscreen" || d == "dummy" || d == "evdev";
}

// Returns 0 once the window closes, 1 when Boot fails, and 2 when there is no usable display or
// graphics context.
int RunDesktop(const game::RunnerOptions& opt, const char* program) {
  auto window = eng::Window::Create(opt.screenWidth, opt.screenHeight, "observatory");
  if (!window || InvisibleVideoDriver()) {
    std::cerr << "No display could be opened. Run the game headless instead:\n  " << program
              << " --headless --script FILE [--save-dir DIR]   (scripts: docs/runner.md)\n";
    return 2;
  }
  auto renderer = eng::Renderer::CreateForWindow(*window);
  if (!renderer) {
    std::cerr << "No OpenGL ES 3.0 context. Run headless: observatory --headless --script FILE\n";
    return 2;
  }
  // Text is optional: if this fails the game still runs, and the language updates in the loop are
  // skipped.
  auto text = eng::TextRenderer::Create();
  if (text) renderer->SetTextRenderer(text.get());

  eng::DesktopPlatform platform;
  platform.SetScreenSize(window->drawableWidth(), window->drawableHeight());
  platform.SetPreferredLocales(PreferredLocales());
  eng::SdlAudio audio(opt.contentDir);

  // Debug mode and the random seed are process-wide, so they are set before the Game is
  // constructed and booted.
  game::launchOptions().debug = opt.debug;
  if (opt.seed) game::SeedRandom(*opt.seed);
  platform.SetOffline(!opt.ads.reachable);
  eng::SimulatedAds ads(opt.ads, opt.saveDir);
  game::Game game(opt.contentDir, opt.saveDir, platform, audio);
  game.UseAds(&ads);
  RendererReader reader(*renderer);
  game.world().screenReader = &reader;
  if (!game.Boot()) {
    std::cerr << "The game's content is broken; see the errors above.\n";
    return 1;
  }

  std::vector<eng::InputEvent> events;
  // Kept outside the loop because a press, its moves and its release may arrive in different
  // frames.
  eng::ObjectRef pressed;
  auto last = std::chrono::steady_clock::now();
  std::string language;
  while (window->PollEvents(events)) {
    const int w = window->drawableWidth();
    const int h = window->drawableHeight();
    for (const auto& e : events) {
      switch (e.kind) {
        case eng::InputEvent::Kind::Press:
          pressed = eng::ObjectRef(eng::ui::Press(game.world(), e.position, w, h));
          break;
        case eng::InputEvent::Kind::Move: eng::ui::Drag(pressed.get(), e.position, w, h); break;
        case eng::InputEvent::Kind::Release: {
          // A tap is a press and release on the same receiver.
          eng::Object* r = pressed.get();
          // The press is cleared before Release runs, so later moves no longer drag the old
          // receiver.
          pressed.reset();
          eng::ui::Release(game.world(), r, e.position, w, h);
          break;
        }
        case eng::InputEvent::Kind::Resize: platform.SetScreenSize(w, h); break;
        // Both kinds send one message whose argument is true on leaving and false on returning.
        case eng::InputEvent::Kind::Background:
        case eng::InputEvent::Kind::Foreground:
          // The ad layer decides whether a return shows an app-open ad.
          if (eng::Object* adObj = game.world().bus().FindByTag("AdController"))
            game.world().bus().Send(adObj, "OnApplicationPause",
                                    eng::Arg(e.kind == eng::InputEvent::Kind::Background),
                                    eng::SendOption::ReceiverOptional);
          break;
        default: break;
      }
    }
    events.clear();
    const auto now = std::chrono::steady_clock::now();
    const double real = std::chrono::duration<double>(now - last).count();
    last = now;
    // A long stall (window dragged, debugger) must not jump the game ahead.
    game.Step(static_cast<float>(std::min(real, 0.1)), real);
    // Checked after the step, so a language switched during it is already used for this frame's
    // text.
    if (text && language != game::Localization::currentLanguageCode()) {
      language = game::Localization::currentLanguageCode();
      text->SetLanguage(language.empty() ? "en" : language);
    }
    renderer->Render(game.world(), &game.resources());
    // Must stay between Render and Swap: the back buffer's contents are undefined after a swap,
    // and screen reads need the frame just drawn.
    game.EndFrame();
    window->Swap();
  }
  return 0;
}

namespace {

// One offscreen renderer for the whole run; only made when a script asks for a picture.
eng::Renderer* DrawOffscreen(eng::World& world, eng::Resources& resources, int w, int h) {
  static std::unique_ptr<eng::Renderer> renderer;
  static std::unique_ptr<eng::TextRenderer> text;
  // A failed creation leaves the pointer null, so the next call tries again. The returned pointer
  // is borrowed from the static and must not be deleted.
  if (!renderer) {
    renderer = eng::Renderer::CreateOffscreen(w, h);
    if (!renderer) return nullptr;
    text = eng::TextRenderer::Create();
    if (text) renderer->SetTextRenderer(text.get());
  }
  if (renderer->width() != w || renderer->height() != h) renderer->Resize(w, h);
  if (text) {
    const auto& code = game::Localization::currentLanguageCode();
    text->SetLanguage(code.empty() ? "en" : code);
  }
  renderer->Render(world, &resources);
  return renderer.get();
}

}  // namespace

bool WriteScreenshot(eng::World& world, eng::Resources& resources, int w, int h, const std::filesystem::path& file) {
  eng::Renderer* renderer = DrawOffscreen(world, resources, w, h);
  if (!renderer) return false;
  std::error_code ec;
  // An error here is dropped on purpose of the return value: success is judged by SavePng alone. A
  // bare file name has no parent and skips this step.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return eng::capture::SavePng(*renderer, file);
}

std::optional<eng::Picture> ReadScreen(eng::World& world, eng::Resources& resources, int w, int h, int x, int y,
                                       int rw, int rh) {
  // Checked before drawing, so a rectangle outside the frame costs no render.
  if (x < 0 || y < 0 || rw <= 0 || rh <= 0 || x + rw > w || y + rh > h) return std::nullopt;
  eng::Renderer* renderer = DrawOffscreen(world, resources, w, h);
  if (!renderer) return std::nullopt;
  return renderer->ReadPixels(x, y, rw, rh);
}

}  // namespace app
