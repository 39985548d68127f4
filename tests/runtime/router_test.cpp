// The event road: suppression, look-up failures, first binding, current source.
#include "runtime/router.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velmarin::runtime {
namespace {

// Carries the FatalError out of the router so the test can check which look-up failed.
struct FatalRaised {
  FatalError error;
};
// The real handler ends the process; here it leaves the router by an exception.
void ThrowFatal(FatalError error) { throw FatalRaised{error}; }
// Serves as the router's validity test: any LabelEx control counts as invalid, which is how the
// label below reaches EventControlInvalid.
bool NotLabels(ControlKind kind) { return kind != ControlKind::LabelEx; }

// Handlers are plain functions with no context, so they reach the router and record what they see
// through these globals, which the fixture resets for every test.
EventRouter* router = nullptr;
std::vector<int> calls;
std::optional<EventRouter::Source> source_seen;

void First() {
  calls.push_back(1);
  // Read inside the handler, because once Raise returns the router reports no current source.
  source_seen = router->current_source();
}
void Second() { calls.push_back(2); }

constexpr std::uint32_t kWindowId = 0x52010001;
constexpr std::uint32_t kButtonId = 0x16013274;
constexpr std::uint32_t kLabelId = 0x16013278;

// Binding indexes 0 and 1 run First and Second; index 2 is a null entry.
const Handler kHandlers[] = {First, Second, nullptr};
// Event 0 twice (only the first counts); 1 outside the table; 2 a null entry; 3 none.
const Binding kButtonBindings[] = {{0, 0}, {0, 1}, {1, 9}, {2, 2}, {3, kNoHandler}};
const Binding kWindowBindings[] = {{0, 1}};
const Binding kLabelBindings[] = {{0, 0}};
// Both controls belong to the single window kWindowId; the label has a binding, but NotLabels
// rejects the control before it is used.
const ControlDef kControls[] = {
    {"button", ControlKind::ButtonEx, kButtonId, 0, 0, 10, 10, 0, kButtonBindings, {}},
    {"label", ControlKind::LabelEx, kLabelId, 0, 0, 10, 10, 0, kLabelBindings, {}},
};
const WindowDef kDefinition[] = {
    {kWindowId, {"", ControlKind::Window, kWindowControlId, 50, 50, 828, 701, kVisible, kWindowBindings, {}},
     kControls},
};

class RouterTest : public ::testing::Test {
 protected:
  // router_ is built before the body runs, so the global points at a live router whenever a
  // handler can be called; the destructor clears it again.
  RouterTest() : router_(kDefinition, kHandlers, ThrowFatal, NotLabels) {
    router = &router_;
    calls.clear();
    source_seen.reset();
  }
  ~RouterTest() override { router = nullptr; }

  bool Raise(std::uint32_t window, std::uint32_t control, int event) {
    EventRecord record;
    record.window_id = window;
    record.control_id = control;
    record.event = event;
    return router_.Raise(record);
  }

  EventRouter router_;
};

TEST_F(RouterTest, FirstBindingRunsWithItsSourceRecordedOnlyDuringTheCall) {
  EXPECT_TRUE(Raise(kWindowId, kButtonId, 0));
  EXPECT_EQ(calls, std::vector<int>{1});
  ASSERT_TRUE(source_seen);
  EXPECT_EQ(source_seen->window_id, kWindowId);
  EXPECT_EQ(source_seen->control_id, kButtonId);
  EXPECT_FALSE(router_.current_source());
}

TEST_F(RouterTest, ControlIdZeroAndTheWindowsOwnIdBothMeanTheWindow) {
  EXPECT_TRUE(Raise(kWindowId, 0, 0));
  EXPECT_TRUE(Raise(kWindowId, kWindowControlId, 0));
  // The window's only binding runs Second, so both raises add 2.
  EXPECT_EQ(calls, (std::vector<int>{2, 2}));
}

TEST_F(RouterTest, UnboundEventsCallNothing) {
  // Event 4 has no binding at all, unlike 1 to 3, which are bound but lead to no handler.
  for (int event : {1, 2, 3, 4}) {
    SCOPED_TRACE(event);
    EXPECT_FALSE(Raise(kWindowId, kButtonId, event));
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(RouterTest, WhileSuppressedNothingRunsAndNothingIsLookedUp) {
  // Suppression nests: two Suppress calls need two Release calls, as the raise after the first
  // Release still returns false.
  router_.Suppress();
  router_.Suppress();
  EXPECT_FALSE(Raise(kWindowId, kButtonId, 0));
  EXPECT_FALSE(Raise(0x1234, 0, 0));            // would be a missing window
  EXPECT_FALSE(Raise(kWindowId, kLabelId, 0));  // would be an invalid control
  router_.Release();
  EXPECT_FALSE(Raise(kWindowId, kButtonId, 0));
  router_.Release();
  EXPECT_TRUE(Raise(kWindowId, kButtonId, 0));
  EXPECT_EQ(calls, std::vector<int>{1});
}

TEST_F(RouterTest, LookUpFailuresAreFatal) {
  struct Case {
    std::uint32_t window, control;
    FatalError error;
  };
  const Case cases[] = {
      {0x52010002, 0, FatalError::EventWindowMissing},
      {kWindowId, 0x16019999, FatalError::EventControlMissing},
      {kWindowId, kLabelId, FatalError::EventControlInvalid},
  };
  for (const Case& c : cases) {
    // ThrowFatal throws instead of ending the process, so a failed look-up leaves Raise by
    // exception and the loop moves on; reaching ADD_FAILURE means Raise returned normally.
    try {
      Raise(c.window, c.control, 0);
      ADD_FAILURE() << "no fatal error for control " << std::hex << c.control;
    } catch (const FatalRaised& raised) {
      EXPECT_EQ(raised.error, c.error);
    }
  }
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace velmarin::runtime
