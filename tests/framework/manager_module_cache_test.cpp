/*
 * Checks that the module cache makes one instance per class, and that single- and multi-module
 * managers draw on it. A pause of the headless world reaches registered managers and modules,
 * which append to the shared Received() list, so its contents show who is registered and in what
 * order. The cache, the registrations and the counters are static, so the fixture resets them
 * before each test.
 */
#include "framework/manager_module_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/headless_driver.h"
#include "framework/module_manager_base.h"
#include "framework/multi_module_manager_base.h"
#include "tests/framework/recording_callbacks.h"

namespace Quorvel {
namespace {

using ::testing::ElementsAre;

// Common base that lets both recording modules serve the same manager type.
class TestModule : public ManagerModule {};

// A module that records its notifications under its class name.
template <const char* Name>
class RecordingModule : public TestModule {
 public:
  // Each instantiation has its own counter, so alpha and beta are counted apart.
  static inline int initializations = 0;
  void OnInitialize() override { ++initializations; }
  // Pause alone is recorded, which keeps the expected lists short.
  void OnPause() override { Received().push_back(std::string(Name) + ":OnPause"); }
  void OnResume() override {}
  void OnQuit() override {}
};

// The names are arrays with static storage because a string literal cannot be a template argument.
constexpr char kAlpha[] = "alpha";
constexpr char kBeta[] = "beta";
using AlphaModule = RecordingModule<kAlpha>;
using BetaModule = RecordingModule<kBeta>;

class SingleManager : public ModuleManagerBase<SingleManager, TestModule> {
 public:
  // Starts as true, so a false afterwards proves both that OnInitialize ran and that it found no
  // module.
  static inline bool hadModuleAtInitialize = true;
  void OnInitialize() override { hadModuleAtInitialize = Module != nullptr; }
  void OnPause() override { Received().push_back("manager:OnPause"); }
};

class MultiManager : public MultiModuleManagerBase<MultiManager, TestModule> {};
// A class of its own that no test initialises, so the missing manager does not depend on the order
// in which tests run.
class NeverInitialisedManager : public MultiModuleManagerBase<NeverInitialisedManager, TestModule> {};

class ManagerModuleCacheTest : public ::testing::Test {
 protected:
  // Without an empty cache, a module made by an earlier test would be returned without a new
  // OnInitialize, and the counts would stay at 0.
  void SetUp() override {
    ManagersBehaviour::callbackObjects.clear();
    ManagerModuleCache::moduleCache.clear();
    AlphaModule::initializations = 0;
    BetaModule::initializations = 0;
    SingleManager::hadModuleAtInitialize = true;
    Received().clear();
  }
  void TearDown() override { ManagersBehaviour::callbackObjects.clear(); }

  engine::HeadlessDriver driver;
};

TEST_F(ManagerModuleCacheTest, AModuleClassIsMadeInitialisedAndRegisteredOnce) {
  AlphaModule* first = ManagerModuleCache::GetModule<AlphaModule>();
  AlphaModule* again = ManagerModuleCache::GetModule<AlphaModule>();

  EXPECT_EQ(first, again);
  EXPECT_EQ(AlphaModule::initializations, 1);
  driver.world().Pause(true);
  EXPECT_THAT(Received(), ElementsAre("alpha:OnPause"));
}

// Each Initialize makes a new manager, but the second one finds the module already in the cache,
// so the count stays at 1.
TEST_F(ManagerModuleCacheTest, ManagersAskingForTheSameModuleClassShareOneInstance) {
  SingleManager* first = SingleManager::Initialize<AlphaModule>();
  SingleManager* second = SingleManager::Initialize<AlphaModule>();

  EXPECT_NE(first, second);
  EXPECT_EQ(first->Module, second->Module);
  EXPECT_EQ(AlphaModule::initializations, 1);
}

// Notifications follow registration order, so "manager" ahead of "beta" shows which was registered
// first.
TEST_F(ManagerModuleCacheTest, AManagerIsInitialisedAndRegisteredBeforeItGetsItsModule) {
  SingleManager* manager = SingleManager::Initialize<BetaModule>();

  EXPECT_FALSE(SingleManager::hadModuleAtInitialize);
  EXPECT_EQ(manager->Module, ManagerModuleCache::GetModule<BetaModule>());
  driver.world().Pause(true);
  EXPECT_THAT(Received(), ElementsAre("manager:OnPause", "beta:OnPause"));
}

// Replacing Instance does not unregister the old manager, so one pause is recorded twice.
TEST_F(ManagerModuleCacheTest, ASecondInitializeReplacesInstanceAndBothManagersStayRegistered) {
  SingleManager* first = SingleManager::Initialize();
  SingleManager* second = SingleManager::Initialize();

  EXPECT_NE(first, second);
  EXPECT_EQ(SingleManager::Instance, second);
  driver.world().Pause(true);
  EXPECT_THAT(Received(), ElementsAre("manager:OnPause", "manager:OnPause"));
}

TEST_F(ManagerModuleCacheTest, AMultiModuleManagerKeepsItsModulesInTheOrderAdded) {
  MultiManager* manager = MultiManager::Initialize<AlphaModule>();
  MultiManager::AddModule<BetaModule>();

  EXPECT_THAT(manager->Modules,
              ElementsAre(ManagerModuleCache::GetModule<AlphaModule>(), ManagerModuleCache::GetModule<BetaModule>()));
}

TEST_F(ManagerModuleCacheTest, AddingAModuleBeforeTheManagerExistsFailsWithoutMakingTheModule) {
  // The check for a manager comes before the module is requested; the zero count below shows that
  // nothing was made on the way to the exception.
  EXPECT_THROW(NeverInitialisedManager::AddModule<AlphaModule>(), std::logic_error);
  EXPECT_EQ(AlphaModule::initializations, 0);
}

}  // namespace
}  // namespace Quorvel
