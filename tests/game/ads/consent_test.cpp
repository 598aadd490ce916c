// The consent step over the simulated consent service: one report per start in each
// situation, the form shown only where it must be, failures counted as rules applying.

#include <utility>
#include <vector>

#include "game/ads/ads_fixture.h"

using adstest::AdsWorld;

namespace {

using Report = std::pair<bool, bool>;

// One row of the table: what the service and the device settings say before the start, then what
// must be seen. The report holds the two flags in the callback's order, rules apply first, form
// available second.
struct Situation {
  const char* name;
  bool eea;
  bool debugEEA;  // m_OnEEA, on the test device
  eng::ConsentStatus stored;
  bool formShown;
  Report report;
  const char* logLine;
};

}  // namespace

TEST(ConsentTest, EachStartHearsExactlyOneReport) {
  using S = eng::ConsentStatus;
  for (const Situation& c : {
           Situation{"outside the area", false, false, S::Unknown, false, {false, false}, "*** NO FORM ***"},
           Situation{"consented earlier", true, false, S::Obtained, false, {true, true}, "Consent status: OBTAINED"},
           Situation{"first start in the area", true, false, S::Unknown, true, {true, true}, "Consent status: REQUIRED"},
           Situation{"test device as if in the area", false, true, S::Unknown, true, {true, true},
                     "Consent status: REQUIRED"},
       }) {
    eng::SimulatedAdsSettings s;
    s.eea = c.eea;
    s.stored = c.stored;
    s.form = eng::ConsentAnswer::Accept;
    // Declared before the world, so the capture is already running while the world is built and
    // outlives it.
    testsupport::LogCapture log;
    AdsWorld w(s);
    // Has to be set before the update call below, which is the step whose outcome it changes.
    w.ump->m_OnEEA = c.debugEEA;
    std::vector<Report> reports;
    bool formSeen = false;
    w.ump->UpdateConsentInformation([&](bool gdpr, bool form) { reports.emplace_back(gdpr, form); });
    EXPECT_TRUE(reports.empty()) << c.name;  // never inside the call
    // 240 frames are four seconds. The form is looked for after every frame, since it may have
    // opened and closed again by the end, and running all frames gives a second report time to
    // show up.
    for (int i = 0; i < 240; ++i) {
      w.Step();
      formSeen = formSeen || w.ads->consentFormShown();
    }
    // Stops the test before reports[0] is read from an empty list.
    ASSERT_EQ(reports.size(), 1u) << c.name;
    EXPECT_EQ(reports[0], c.report) << c.name;
    EXPECT_EQ(formSeen, c.formShown) << c.name;
    EXPECT_TRUE(log.Contains(c.logLine)) << c.name;
    // The dismissal reloads a form ready for the title's button.
    EXPECT_EQ(w.ump->_consentForm != nullptr, c.report.second) << c.name;
  }
}

TEST(ConsentTest, AFailedUpdateCountsAsRulesApplyingWithNoFormToOffer) {
  eng::SimulatedAdsSettings s;
  s.reachable = false;
  testsupport::LogCapture log;
  AdsWorld w(s);
  std::vector<Report> reports;
  w.ump->UpdateConsentInformation([&](bool gdpr, bool form) { reports.emplace_back(gdpr, form); });
  w.Seconds(2);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], Report(true, false));
  EXPECT_TRUE(log.Contains("Consent information update failed"));
  // The button of the loading board then finds no form, and is freed at once.
  reports.clear();
  w.ump->ShowConsentForm([&](bool gdpr, bool form) { reports.emplace_back(gdpr, form); });
  w.Step(2);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], Report(true, false));
}

TEST(ConsentTest, ReopeningTheFormReportsOnceAndResetAsksAgainAtTheNextStart) {
  eng::SimulatedAdsSettings s;
  s.eea = true;
  s.stored = eng::ConsentStatus::Obtained;
  // Declining still has to give the report (true, true): the flags tell that rules apply and a
  // form exists, not what the player chose.
  s.form = eng::ConsentAnswer::Decline;
  AdsWorld w(s);
  int reports = 0;
  w.ump->UpdateConsentInformation([&](bool, bool) { ++reports; });
  w.Seconds(2);
  ASSERT_EQ(reports, 1);
  int again = 0;
  // Adds 1 for a right report and 100 for a wrong one, so a final 1 means exactly one report, and
  // a right one: two right ones give 2.
  w.ump->ShowConsentForm([&](bool gdpr, bool form) { again += gdpr && form ? 1 : 100; });
  w.Seconds(3);
  EXPECT_EQ(again, 1);

  // The stored consent alone would keep the form away, as in the "consented earlier" row above.
  // With the reset it must open within 60 frames, one second.
  w.ump->m_OnReset = true;
  bool shown = false;
  w.ump->UpdateConsentInformation([&](bool, bool) {});
  for (int i = 0; i < 60; ++i) {
    w.Step();
    shown = shown || w.ads->consentFormShown();
  }
  EXPECT_TRUE(shown);
}

TEST(ConsentTest, WithoutAConsentServiceTheReportSaysNoRulesAtTheNextFrame) {
  AdsWorld w;
  // Taken away after the constructor has set it and before the call that would use it.
  w.world->consent = nullptr;
  std::vector<Report> reports;
  w.ump->UpdateConsentInformation([&](bool gdpr, bool form) { reports.emplace_back(gdpr, form); });
  EXPECT_TRUE(reports.empty());
  w.Step(2);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], Report(false, false));
}
