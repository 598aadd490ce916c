#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

/// What the game asks of the machine it runs on. One implementation talks to the
/// desktop; TestPlatform is set by hand and never touches the outside world.
class Platform {
 public:
  virtual ~Platform() = default;

  /// Size of the screen (the window's drawable area) in pixels.
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  /// The user's preferred locale as the system gives it, unparsed: "pt_BR.UTF-8",
  /// "zh-Hant-TW", "C" or "". See ParseSystemLanguage.
  virtual std::string systemLocale() const = 0;
  /// Whether the network is worth trying; true does not promise a connection.
  virtual bool networkReachable() const = 0;
  /// True in builds meant for the developers (extra checks and menus).
  virtual bool isDevelopmentBuild() const = 0;
  /// True when running inside the content editor rather than as the game.
  virtual bool isEditor() const = 0;
  /// Asks the system to show url in the browser; returns at once. Implementations
  /// refuse anything but plain http(s) URLs.
  virtual void OpenURL(std::string_view url) = 0;
  /// Folder for the save store and other files that outlive a run.
  virtual std::string persistentDataFolder() const = 0;
  /// Whether the game may fetch things from the internet (the maker's banner picture).
  virtual bool downloadsAllowed() const { return true; }
};

/// A platform for tests: every fact is set by hand, and OpenURL only records.
class TestPlatform : public Platform {
 public:
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  std::string systemLocale() const override { return locale_; }
  bool networkReachable() const override { return network_; }
  bool isDevelopmentBuild() const override { return development_; }
  bool isEditor() const override { return editor_; }
  /// Records url as given, without checking it; nothing is opened.
  void OpenURL(std::string_view url) override { opened_.emplace_back(url); }
  std::string persistentDataFolder() const override { return dataFolder_; }
  /// False until set: a test reaches no server but the one it starts itself.
  bool downloadsAllowed() const override { return downloads_; }
  void SetDownloadsAllowed(bool allowed) { downloads_ = allowed; }

  /// Screen size in pixels; 1280x720 until set. Both must be >= 0.
  void SetScreenSize(int width, int height);
  /// Locale returned as is by systemLocale(); "en_US" until set.
  void SetSystemLocale(std::string locale) { locale_ = std::move(locale); }
  /// Default true.
  void SetNetworkReachable(bool reachable) { network_ = reachable; }
  /// Default false.
  void SetDevelopmentBuild(bool development) { development_ = development; }
  /// Default false.
  void SetEditor(bool editor) { editor_ = editor; }
  /// Default empty: a test that saves must set a folder of its own.
  void SetPersistentDataFolder(std::string folder) { dataFolder_ = std::move(folder); }

  /// Every URL passed to OpenURL, oldest first.
  const std::vector<std::string>& openedUrls() const { return opened_; }
  void ClearOpenedUrls() { opened_.clear(); }

 private:
  int width_ = 1280;
  int height_ = 720;
  std::string locale_ = "en_US";
  bool network_ = true;
  bool development_ = false;
  bool editor_ = false;
  bool downloads_ = false;
  std::string dataFolder_;
  std::vector<std::string> opened_;
};

/// The desktop (Linux) platform. The front end feeds it what only SDL knows.
class DesktopPlatform : public Platform {
 public:
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  /// The first preferred locale when the front end gave any, else the
  /// environment (see PickEnvironmentLocale).
  std::string systemLocale() const override;
  /// False when the environment has OBS_OFFLINE=1 or SetOffline(true) was called.
  bool networkReachable() const override;
  bool isDevelopmentBuild() const override { return development_; }
  bool isEditor() const override { return editor_; }
  /// Opens http:// and https:// URLs (see IsOpenableUrl) with xdg-open, without
  /// waiting for it; anything else is refused with a warning. When headless,
  /// logs "Open URL: <url>" instead of opening.
  void OpenURL(std::string_view url) override;
  /// The folder set by SetPersistentDataFolder, else SaveStore::DefaultFolder().
  std::string persistentDataFolder() const override;

  /// Screen size in pixels as the window reports it; 1280x720 until set. Both >= 0.
  void SetScreenSize(int width, int height);
  /// SDL's preferred locales, most preferred first; empty falls back to the environment.
  void SetPreferredLocales(std::vector<std::string> locales) { preferred_ = std::move(locales); }
  /// When true, OpenURL only logs. Default false.
  void SetHeadless(bool headless) { headless_ = headless; }
  /// Reports no network whatever the environment says. Default false.
  void SetOffline(bool offline) { offline_ = offline; }
  /// Default true in builds without NDEBUG.
  void SetDevelopmentBuild(bool development) { development_ = development; }
  /// Default false.
  void SetEditor(bool editor) { editor_ = editor; }
  /// Overrides the data folder (the headless runner uses a fresh one); empty restores the default.
  void SetPersistentDataFolder(std::string folder) { dataFolder_ = std::move(folder); }

 private:
  int width_ = 1280;
  int height_ = 720;
  std::vector<std::string> preferred_;
  bool headless_ = false;
  bool offline_ = false;
#ifdef NDEBUG
  bool development_ = false;
#else
  bool development_ = true;
#endif
  bool editor_ = false;
  std::string dataFolder_;
};

/// The language a locale string names, for picking the game's text.
enum class SystemLanguage {
  Unknown,  ///< "", "C", "POSIX": nothing chosen
  English,
  Japanese,
  ChineseSimplified,
  ChineseTraditional,
  Korean,
  Spanish,
  German,
  French,
  Russian,
  Italian,
  Portuguese,
  Arabic,
  Dutch,
  Other,  ///< a language the game does not name
};

/// Reads POSIX ("pt_BR.UTF-8@euro") and BCP 47 ("zh-Hant-TW") locale strings,
/// case-insensitively. Chinese is Traditional for the Hant script or the TW, HK
/// and MO regions, Simplified otherwise (a script tag wins over the region).
/// ISO 639-1 and 639-2 language codes are known (and "cmn", "yue" as Chinese);
/// anything else non-empty is Other.
SystemLanguage ParseSystemLanguage(std::string_view locale);

/// The locale that message catalogs would use, from the values of LC_ALL,
/// LC_MESSAGES, LANG and LANGUAGE (empty = unset): the first set of LC_ALL,
/// LC_MESSAGES, LANG; but the first entry of the colon-separated LANGUAGE list
/// wins when that locale is set and is not C/POSIX. Returns "" when none is set.
std::string PickEnvironmentLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang,
                                  std::string_view language);

/// True for http:// or https:// URLs (scheme in any case) with something after
/// the scheme and no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

}  // namespace eng
