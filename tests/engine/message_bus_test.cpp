/*
 * Checks how the message bus turns a name and an optional argument into calls on an object's
 * components. Receiver and Derived list their handlers in StaticType, and a handler that runs
 * appends a line to g_calls, so a test can compare both which handlers ran and in what order. The
 * fixture also collects Error lines from the log, which is where an undelivered send shows up. A
 * test builds objects in world_, sends through its bus, then looks at the returned count, g_calls
 * and errors_.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

// Handlers have no path back to the fixture, so they record here. The list outlives a single test,
// which is why SetUp empties it.
std::vector<std::string> g_calls;

struct Info : eng::Record {
  int value = 0;
};
struct OtherInfo : eng::Record {};

class Receiver : public eng::Component {
  ENG_COMPONENT(Receiver, eng::Component)
 public:
  // Tells two components on one object apart in g_calls.
  std::string label = "r";
  void Ping() { g_calls.push_back(label + ":Ping"); }
  void TakeInt(int v) { g_calls.push_back(label + ":int " + std::to_string(v)); }
  void TakeBool(bool v) { g_calls.push_back(label + std::string(v ? ":true" : ":false")); }
  void TakeFloat(float v) { g_calls.push_back(label + ":float " + std::to_string(v)); }
  void TakeString(std::string_view s) { g_calls.push_back(label + ":str " + std::string(s)); }
  void TakeInfo(const Info& i) { g_calls.push_back(label + ":info " + std::to_string(i.value)); }
  // Virtual so that the single table entry made from Receiver also reaches an override in a
  // subclass.
  virtual void Over() { g_calls.push_back(label + ":base Over"); }
  // Re-enters the bus: sends to its own object by its own tag.
  void Echo() {
    g_calls.push_back(label + ":Echo");
    SendTag(object().tag(), "Ping");
  }
  void SelfDestruct() {
    g_calls.push_back(label + ":SelfDestruct");
    // Runs while the bus is still delivering to this object, so nothing here touches the component
    // afterwards.
    world().Destroy(&object());
  }
};

class Derived : public Receiver {
  ENG_COMPONENT(Derived, Receiver)
 public:
  void Over() override { g_calls.push_back(label + ":derived Over"); }
  void DerivedOnly() { g_calls.push_back(label + ":DerivedOnly"); }
};

}  // namespace

const eng::TypeInfo& Receiver::StaticType() {
  // Five handlers share the name "Take" and differ only in parameter type, so the bus must choose
  // by argument: 5 ends in TakeInt, true in TakeBool.
  static const eng::TypeInfo t = eng::MakeType<Receiver>(
      "Receiver", {ENG_MSG(Receiver, Ping), eng::Msg<&Receiver::TakeInt>("Take"), eng::Msg<&Receiver::TakeBool>("Take"),
                   eng::Msg<&Receiver::TakeFloat>("Take"),
                   eng::Msg<&Receiver::TakeString>("Take"), eng::Msg<&Receiver::TakeInfo>("Take"), ENG_MSG(Receiver, Over),
                   ENG_MSG(Receiver, Echo), ENG_MSG(Receiver, SelfDestruct)});
  return t;
}
const eng::TypeInfo& Derived::StaticType() {
  // Only the new handler is listed. Ping and Over are found through the parent type Receiver, and
  // Over still runs the override because the call is virtual.
  static const eng::TypeInfo t = eng::MakeType<Derived>("Derived", {ENG_MSG(Derived, DerivedOnly)});
  return t;
}

namespace {

class MessageBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    // The listener captures this, so TearDown must remove it before the fixture dies. The text
    // arrives as a view and is stored as an owned string.
    listener_ = eng::log::AddListener([this](eng::log::Level l, std::string_view s) {
      if (l == eng::log::Level::Error) errors_.emplace_back(s);
    });
  }
  void TearDown() override { eng::log::RemoveListener(listener_); }
  eng::Object* Make(const char* name, const char* tag) {
    auto* o = world_.CreateObject(name);
    o->SetTag(tag);
    return o;
  }
  eng::World world_;
  std::vector<std::string> errors_;
  int listener_ = 0;
};

TEST_F(MessageBusTest, DeliversToEveryFittingComponentInOrder) {
  auto* o = Make("A", "Target");
  o->AddComponent<Receiver>()->label = "first";
  o->AddComponent<Derived>()->label = "second";
  // Send returns how many handlers ran; the second one is inherited by Derived.
  EXPECT_EQ(world_.bus().Send(o, "Ping"), 2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first:Ping", "second:Ping"}));
}

TEST_F(MessageBusTest, PicksTheHandlerByArgumentKind) {
  auto* o = Make("A", "T");
  o->AddComponent<Receiver>();
  Info info;
  info.value = 7;
  world_.bus().Send(o, "Take", 5);
  world_.bus().Send(o, "Take", true);
  // 0.25 and 1.5 are exact in binary, so std::to_string gives stable text such as "0.250000".
  world_.bus().Send(o, "Take", 0.25f);
  world_.bus().Send(o, "Take", 1.5);  // a double literal travels as a float
  world_.bus().Send(o, "Take", "word");
  world_.bus().Send(o, "Take", info);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:int 5", "r:true", "r:float 0.250000", "r:float 1.500000",
                                               "r:str word", "r:info 7"}));
  // A float fits only a float handler: the kinds never convert.
  g_calls.clear();
  EXPECT_EQ(world_.bus().Send(o, "Over", 2.0f), 0);
  EXPECT_TRUE(g_calls.empty());
  // Emptied so that the count of one below belongs to the record send alone.
  errors_.clear();
  // A record of another type does not fit and is reported.
  OtherInfo other;
  EXPECT_EQ(world_.bus().Send(o, "Take", other), 0);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("record"), std::string::npos);
}

TEST_F(MessageBusTest, DerivedTablesInheritAndOverride) {
  auto* o = Make("A", "T");
  o->AddComponent<Derived>();
  world_.bus().Send(o, "Over");
  world_.bus().Send(o, "DerivedOnly");
  world_.bus().Send(o, "Ping");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:derived Over", "r:DerivedOnly", "r:Ping"}));
}

TEST_F(MessageBusTest, UnhandledSendIsReportedUnlessOptional) {
  auto* o = Make("Obj", "T");
  o->AddComponent<Receiver>();
  // The optional send goes first, while errors_ is still empty; the same send without the option
  // must then add exactly one line.
  world_.bus().Send(o, "Nobody", 3, eng::SendOption::ReceiverOptional);
  EXPECT_TRUE(errors_.empty());
  world_.bus().Send(o, "Nobody", 3);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Nobody"), std::string::npos);
  EXPECT_NE(errors_[0].find("/Obj"), std::string::npos);
  EXPECT_NE(errors_[0].find("int"), std::string::npos);
}

TEST_F(MessageBusTest, AnObserverSeesSendsFirstAndMayAnswerThem) {
  struct Watch : eng::SendObserver {
    std::string claimName;
    bool OnSend(eng::Object& target, const eng::MessageId& name, const eng::Arg& arg) override {
      g_calls.push_back("seen " + target.name() + " " + std::string(name.name) + " " +
                        std::string(eng::ArgKindName(arg.kind)));
      // Returning true claims the send: the bus counts it as 1 and does not report it, even though
      // "Stand" has no components.
      return target.name() == claimName;
    }
  } watch;
  watch.claimName = "Stand";
  world_.bus().SetObserver(&watch);
  auto* o = Make("A", "T");
  o->AddComponent<Receiver>();
  auto* stand = Make("Stand", "S");
  auto* off = Make("Off", "O");
  off->SetActive(false);
  EXPECT_EQ(world_.bus().Send(o, "Take", 4), 1);
  EXPECT_EQ(world_.bus().Send(stand, "Anything"), 1);  // answered by the observer: no report
  EXPECT_EQ(world_.bus().Send(off, "Ping"), 0);        // never reached, never seen
  EXPECT_EQ(world_.bus().Send(o, "Nobody"), 0);
  // The observer is a local of this test while world_ lives on in the fixture, so it must be
  // detached before the scope ends.
  world_.bus().SetObserver(nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"seen A Take int", "r:int 4", "seen Stand Anything none",
                                               "seen A Nobody none"}));
  // Only the unclaimed "Nobody" is reported. The send to the inactive object returned 0 silently.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Nobody"), std::string::npos);
}

TEST_F(MessageBusTest, InactiveObjectsAreNotFoundAndReceiveNothing) {
  auto* parent = Make("P", "Parent");
  auto* child = world_.CreateObject("C", parent);
  child->SetTag("Group");
  child->AddComponent<Receiver>();
  auto* other = Make("O", "Group");
  other->AddComponent<Receiver>();
  EXPECT_EQ(world_.bus().FindAllByTag("Group").size(), 2u);
  parent->SetActive(false);
  // The child was never switched off itself; an inactive parent is enough to hide it from lookups
  // and sends.
  EXPECT_EQ(world_.bus().FindAllByTag("Group"), std::vector<eng::Object*>{other});
  EXPECT_EQ(world_.bus().FindByTag("Parent"), nullptr);
  EXPECT_EQ(world_.bus().Send(child, "Ping"), 0);
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(world_.bus().FindAllByTag("Missing").empty());
}

TEST_F(MessageBusTest, HandlerMaySendAgainToItsOwnObject) {
  auto* o = Make("A", "Self");
  o->AddComponent<Receiver>();
  world_.bus().Send(o, "Echo");
  // "r:Echo" comes first because Echo logs before it sends, and the nested Ping finishes inside
  // it.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Echo", "r:Ping"}));
}

TEST_F(MessageBusTest, DestroyDuringSendStopsDeliveryAndLeavesLookups) {
  auto* o = Make("A", "Doomed");
  o->AddComponent<Receiver>()->label = "first";
  o->AddComponent<Receiver>()->label = "second";
  world_.bus().Send(o, "SelfDestruct");
  // The second Receiver also has this handler, but the object is already destroyed when its turn
  // comes, so it is skipped.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first:SelfDestruct"}));
  EXPECT_EQ(world_.bus().FindByTag("Doomed"), nullptr);
  EXPECT_EQ(world_.bus().Send(o, "Ping"), 0);  // still allocated until the frame ends
  // After this call o must not be used.
  world_.EndFrame();
}

}  // namespace
