/*
 * Checks how ManagersBehaviour passes the world's pause, resume and quit to registered objects
 * through a hidden host object. Recorders write each call into the shared Received() list, and the
 * tests compare that list in order. The registrations are static and hold plain pointers, so the
 * fixture clears them on both sides of a test.
 */
#include "framework/managers_behaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/headless_driver.h"
#include "engine/log.h"
#include "tests/framework/recording_callbacks.h"

namespace Quorvel {
namespace {

using ::testing::ElementsAre;

class ManagersBehaviourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ManagersBehaviour::callbackObjects.clear();
    Received().clear();
  }
  void TearDown() override {
    // The list points at recorders that are members of this fixture, so it is emptied before they
    // are destroyed.
    ManagersBehaviour::callbackObjects.clear();
    engine::Log::StopCapture();
  }

  engine::HeadlessDriver driver;
  Recorder first{"first"}, second{"second"};
};

// The repeated registration of first neither adds a second call nor moves it behind second.
TEST_F(ManagersBehaviourTest, NotificationsReachEveryObjectOnceInRegistrationOrder) {
  ManagersBehaviour::RegisterCallbackObject(&first);
  ManagersBehaviour::RegisterCallbackObject(&second);
  ManagersBehaviour::RegisterCallbackObject(&first);

  driver.world().Pause(true);
  driver.world().Pause(false);
  driver.world().Quit();

  EXPECT_THAT(Received(), ElementsAre("first:OnPause", "second:OnPause", "first:OnResume", "second:OnResume",
                                      "first:OnQuit", "second:OnQuit"));
}

TEST_F(ManagersBehaviourTest, APauseLogsEachObjectBeforeCallingAny) {
  ManagersBehaviour::RegisterCallbackObject(&first);
  ManagersBehaviour::RegisterCallbackObject(&second);
  // Capture begins after the registrations, so only lines logged by the pause are compared. They
  // are the ToString names, without the method suffix that Received() adds.
  engine::Log::StartCapture();

  driver.world().Pause(true);

  EXPECT_THAT(engine::Log::Captured(), ElementsAre("first", "second"));
}

// Registering and then unregistering leaves a host in the world with an empty list, so the pause
// does reach the behaviour.
TEST_F(ManagersBehaviourTest, APauseWithNothingRegisteredDoesNothing) {
  ManagersBehaviour::RegisterCallbackObject(&first);
  ManagersBehaviour::UnRegisterCallbackObject(&first);
  engine::Log::StartCapture();

  driver.world().Pause(true);

  EXPECT_TRUE(engine::Log::Captured().empty());
  EXPECT_TRUE(Received().empty());
}

// An object that changes the registrations while a notification is passed on.
class Meddler : public Recorder {
 public:
  using Recorder::Recorder;
  std::function<void()> onPause;
  void OnPause() override {
    Recorder::OnPause();
    // The hook may be unset, and calling an empty std::function throws.
    if (onPause) onPause();
  }
};

// The first pause still reaches second, which was unregistered during it, and skips late, which
// was added during it. The next pause shows both changes.
TEST_F(ManagersBehaviourTest, ChangesMadeDuringAPassTakeEffectAtTheNextOne) {
  Meddler meddler("meddler");
  Recorder late("late");
  meddler.onPause = [&] {
    ManagersBehaviour::UnRegisterCallbackObject(&second);
    ManagersBehaviour::RegisterCallbackObject(&late);
    meddler.onPause = nullptr;
  };
  ManagersBehaviour::RegisterCallbackObject(&meddler);
  ManagersBehaviour::RegisterCallbackObject(&second);

  driver.world().Pause(true);
  EXPECT_THAT(Received(), ElementsAre("meddler:OnPause", "second:OnPause"));

  Received().clear();
  driver.world().Pause(true);
  EXPECT_THAT(Received(), ElementsAre("meddler:OnPause", "late:OnPause"));
}

// The search includes inactive objects, so a host that was made but switched off would be found
// too.
TEST_F(ManagersBehaviourTest, UnregisteringAStrangerChangesNothingAndMakesNoHost) {
  ManagersBehaviour::UnRegisterCallbackObject(&first);

  EXPECT_EQ(driver.world().FindIncludingInactive("~ManagersBehavior"), nullptr);
  EXPECT_TRUE(ManagersBehaviour::callbackObjects.empty());
}

TEST_F(ManagersBehaviourTest, TheHostSurvivesSceneLoadsAndIsRemadeWhenDestroyed) {
  engine::World::RegisterScene("ManagersBehaviourTestEmpty", [](engine::World&) {});
  ManagersBehaviour::RegisterCallbackObject(&first);
  engine::GameObject* host = driver.Find("~ManagersBehavior");
  ASSERT_NE(host, nullptr);
  // The id is saved because host dangles once the object is destroyed, and a new object could get
  // the same address.
  const long firstHostId = host->id();

  driver.LoadScene("ManagersBehaviourTestEmpty");
  EXPECT_TRUE(driver.world().IsAlive(host));

  driver.world().Destroy(host);
  // The destruction is given a frame to finish before the next registration has to make a new
  // host.
  driver.Step();
  ManagersBehaviour::RegisterCallbackObject(&second);
  engine::GameObject* remade = driver.Find("~ManagersBehavior");
  ASSERT_NE(remade, nullptr);
  EXPECT_NE(remade->id(), firstHostId);

  // The first recorder was registered with the destroyed host and is still called, since the list
  // does not belong to the host.
  driver.world().Pause(true);
  EXPECT_THAT(Received(), ElementsAre("first:OnPause", "second:OnPause"));
}

}  // namespace
}  // namespace Quorvel
