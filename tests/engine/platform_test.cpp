/*
 * Checks locale parsing, the scriptable TestPlatform, and DesktopPlatform, which reads environment
 * variables and hands links to xdg-open. Environment and log are shared by the whole process, so
 * ScopedEnv and LogCapture take hold of them for one scope and let go in their destructors. The
 * locale functions are run over tables of inputs and expected answers. The DesktopPlatform link
 * tests stay headless and read the log, except one that puts its own xdg-open script first on PATH
 * and reads back what it received.
 */
#include "engine/Platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace {

using eng::SystemLanguage;

// Collects every log line while alive.
class LogCapture {
 public:
  LogCapture() {
    // The listener captures this, so the object has to stay where it was built until the
    // destructor removes the listener.
    id_ = eng::log::AddListener([this](eng::log::Level l, std::string_view text) {
      lines_.push_back({l, std::string(text)});
    });
  }
  ~LogCapture() { eng::log::RemoveListener(id_); }
  int Count(eng::log::Level level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
  }
  // Matches the whole line, not a part of it.
  bool Has(eng::log::Level level, std::string_view text) const {
    for (const auto& l : lines_) {
      if (l.level == level && l.text == text) return true;
    }
    return false;
  }

 private:
  struct Line {
    eng::log::Level level;
    std::string text;
  };
  int id_ = 0;
  std::vector<Line> lines_;
};

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
 public:
  // Only the pointer to the name is kept, so it must outlive the object; callers pass literals. A
  // null value unsets the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied first, since setenv may invalidate what getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty optional means the variable was not set before, which is restored by unsetting it and
  // is different from an empty value.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ParseSystemLanguage, ReadsPosixAndBcp47Locales) {
  // Unknown means no language was given, including the C locale with an encoding; Other means one
  // was given but is not in the list. For Chinese the script outranks the region: zh-Hans-HK is
  // Simplified and zh-Hant-CN Traditional. The region decides only when no script is given, and
  // the private "x-tw" suffix does not count as one. Codes must match in full, so "english" is
  // Other.
  const struct {
    const char* locale;
    SystemLanguage want;
  } cases[] = {
      {"", SystemLanguage::Unknown},
      {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"en", SystemLanguage::English},
      {"en_US.UTF-8", SystemLanguage::English},
      {"en-GB", SystemLanguage::English},
      {"pt_BR", SystemLanguage::Portuguese},
      {"pt-BR", SystemLanguage::Portuguese},
      {"pt", SystemLanguage::Portuguese},
      {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"JA_jp", SystemLanguage::Japanese},
      {"ko_KR", SystemLanguage::Korean},
      {"nl_NL", SystemLanguage::Dutch},
      {"de_DE@euro", SystemLanguage::German},
      {"fr_CA.ISO-8859-1", SystemLanguage::French},
      {"es-419", SystemLanguage::Spanish},
      {"ru_RU", SystemLanguage::Russian},
      {"it_IT", SystemLanguage::Italian},
      {"ar_EG", SystemLanguage::Arabic},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh-TW", SystemLanguage::ChineseTraditional},
      {"zh_Hant", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh_MO.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::ChineseSimplified},
      {"zh_CN", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-CN-x-tw", SystemLanguage::ChineseSimplified},
      {"sv_SE", SystemLanguage::Other},
      {"tlh", SystemLanguage::Other},
      {"e", SystemLanguage::Other},
      {"english", SystemLanguage::Other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eng::ParseSystemLanguage(c.locale), c.want) << '"' << c.locale << '"';
  }
}

TEST(PickEnvironmentLocale, FollowsMessageCatalogPrecedence) {
  // LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE then replaces the result with its first
  // non-empty entry, so ":es" gives "es", but only if the locale chosen so far is not the C
  // locale.
  const struct {
    const char *lcAll, *lcMessages, *lang, *language, *want;
  } cases[] = {
      {"", "", "", "", ""},
      {"", "", "de_DE.UTF-8", "", "de_DE.UTF-8"},
      {"", "fr_FR", "de_DE", "", "fr_FR"},
      {"ja_JP", "fr_FR", "de_DE", "", "ja_JP"},
      {"", "", "de_DE", "pt_BR:en", "pt_BR"},
      {"", "", "de_DE", ":es", "es"},
      {"ja_JP", "", "", "ko", "ko"},
      {"", "", "C", "pt_BR", "C"},  // LANGUAGE has no say in the C locale
      {"", "", "C.UTF-8", "pt_BR", "C.UTF-8"},
      {"POSIX", "", "de_DE", "pt_BR", "POSIX"},
      {"", "", "", "pt_BR", ""},  // nothing set is the C locale too
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eng::PickEnvironmentLocale(c.lcAll, c.lcMessages, c.lang, c.language), c.want)
        << c.lcAll << "|" << c.lcMessages << "|" << c.lang << "|" << c.language;
  }
}

TEST(TestPlatform, RecordsUrlsWithoutCheckingThem) {
  eng::TestPlatform p;
  p.OpenURL("https://example.com/a");
  // Kept here although DesktopPlatform refuses mailto links; repeats are kept too, in call order.
  p.OpenURL("mailto:someone");
  p.OpenURL("https://example.com/a");
  EXPECT_EQ(p.openedUrls(),
            (std::vector<std::string>{"https://example.com/a", "mailto:someone", "https://example.com/a"}));
  p.ClearOpenedUrls();
  EXPECT_TRUE(p.openedUrls().empty());
}

TEST(TestPlatform, SettersChangeWhatItReports) {
  eng::TestPlatform p;
  p.SetScreenSize(800, 600);
  p.SetSystemLocale("zh-Hant-TW");
  p.SetNetworkReachable(false);
  p.SetDevelopmentBuild(true);
  p.SetEditor(true);
  p.SetPersistentDataFolder("/tmp/x");
  // Reading through the base type checks that the setters feed the same interface other code uses.
  const eng::Platform& base = p;
  EXPECT_EQ(base.screenWidth(), 800);
  EXPECT_EQ(base.screenHeight(), 600);
  EXPECT_EQ(base.systemLocale(), "zh-Hant-TW");
  EXPECT_FALSE(base.networkReachable());
  EXPECT_TRUE(base.isDevelopmentBuild());
  EXPECT_TRUE(base.isEditor());
  EXPECT_EQ(base.persistentDataFolder(), "/tmp/x");
  EXPECT_THROW(p.SetScreenSize(-1, 10), std::logic_error);
}

TEST(DesktopPlatform, RefusesAnythingButPlainHttpUrls) {
  // The rows cover a missing host, other schemes, and spaces, control characters or DEL anywhere
  // in the text. The scheme must match from the first character and in full, so a leading space or
  // dash and "httpx" are refused.
  const char* refused[] = {
      "",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "ftp://example.com/",
      "mailto:a@example.com",
      "http://",
      "https:///path",
      "https://exa mple.com",
      "https://example.com/\n--help",
      "https://example.com/\ttab",
      "https://example.com/\x7f",
      " https://example.com",
      "-https://example.com",
      "httpx://example.com",
  };
  eng::DesktopPlatform p;
  p.SetHeadless(true);  // a refusal check must never reach xdg-open even if it failed
  for (const char* url : refused) {
    // A fresh capture for each URL starts the counts at zero, so one refusal must give exactly one
    // warning.
    LogCapture log;
    p.OpenURL(url);
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 1) << url;
    EXPECT_EQ(log.Count(eng::log::Level::Info), 0) << url;
  }
}

TEST(DesktopPlatform, HeadlessLogsAllowedUrlsInsteadOfOpening) {
  // The scheme is accepted in any letter case, and non-ASCII host and path bytes pass through
  // unchanged.
  const char* allowed[] = {"https://example.com", "http://example.com/a?b=c&d=%20#frag", "HTTPS://Example.com/x",
                           "https://例え.jp/パス"};
  eng::DesktopPlatform p;
  p.SetHeadless(true);
  for (const char* url : allowed) {
    LogCapture log;
    p.OpenURL(url);
    EXPECT_TRUE(log.Has(eng::log::Level::Info, std::string("Open URL: ") + url)) << url;
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 0) << url;
  }
}

// A stand-in xdg-open on PATH shows what the real one would receive.
TEST(DesktopPlatform, PassesTheUrlToXdgOpenAsOneArgument) {
  namespace fs = std::filesystem;
  std::string tmpl = (fs::temp_directory_path() / "obs-open-XXXXXX").string();
  // mkdtemp writes the final name over the X characters in place, so tmpl must be writable and dir
  // is taken from it only afterwards.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  const fs::path out = dir / "args";
  {
    std::ofstream script(dir / "xdg-open");
    // Writes the argument count and the first argument to a side file, then renames it. The wait
    // loop below therefore cannot see a half-written result.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$OBS_TEST_OUT.tmp\"\nmv \"$OBS_TEST_OUT.tmp\" "
              "\"$OBS_TEST_OUT\"\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  // The temporary folder comes first so that this script is found before an installed xdg-open;
  // the system folders stay because the script needs mv.
  ScopedEnv path("PATH", (dir.string() + ":/usr/bin:/bin").c_str());
  ScopedEnv target("OBS_TEST_OUT", out.c_str());

  // Full of characters a shell would act on. Passed through a shell, the text would be split or
  // expanded and would no longer match; as one plain argument it arrives unchanged with a count of
  // 1.
  const std::string url = "https://example.com/a?b=1;touch${IFS}x&c=$(id)'\"";
  eng::DesktopPlatform p;
  p.OpenURL(url);
  // The opener runs on its own; give it a generous while to write its file.
  for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1\n" + url + "\n");
  // With an error_code, a failed cleanup does not throw and so does not fail the test.
  std::error_code ec;
  fs::remove_all(dir, ec);
}

TEST(DesktopPlatform, PreferredLocalesWinOverTheEnvironment) {
  // LC_ALL and LANGUAGE are cleared so that the settings of the machine running the test cannot
  // outrank the values given here.
  ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", "fr_FR.UTF-8"), lang("LANG", "de_DE.UTF-8"),
      language("LANGUAGE", nullptr);
  eng::DesktopPlatform p;
  EXPECT_EQ(p.systemLocale(), "fr_FR.UTF-8");
  // The empty entry is skipped, so the second one wins; an empty list hands the choice back to the
  // environment.
  p.SetPreferredLocales({"", "ja_JP"});
  EXPECT_EQ(p.systemLocale(), "ja_JP");
  p.SetPreferredLocales({});
  EXPECT_EQ(p.systemLocale(), "fr_FR.UTF-8");
}

TEST(DesktopPlatform, OfflineOnlyWhenAskedFor) {
  // One object serves all three scopes, so the variable must be read on every call and not once at
  // construction.
  eng::DesktopPlatform p;
  {
    ScopedEnv env("OBS_OFFLINE", nullptr);
    EXPECT_TRUE(p.networkReachable());
  }
  {
    ScopedEnv env("OBS_OFFLINE", "1");
    EXPECT_FALSE(p.networkReachable());
  }
  {
    // "0" counts as online, just like an unset variable.
    ScopedEnv env("OBS_OFFLINE", "0");
    EXPECT_TRUE(p.networkReachable());
  }
}

TEST(DesktopPlatform, DataFolderOverrideAndDefault) {
  ScopedEnv xdg("XDG_DATA_HOME", "/data");
  eng::DesktopPlatform p;
  EXPECT_EQ(p.persistentDataFolder(), "/data/observatory");
  // The override is used as given, without the "observatory" subfolder that the default adds.
  p.SetPersistentDataFolder("/tmp/run1");
  EXPECT_EQ(p.persistentDataFolder(), "/tmp/run1");
}

}  // namespace
