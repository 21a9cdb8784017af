/*
 * Checks what happens when an observer calls back into the sheet that is notifying it, by editing,
 * updating, declaring cells, changing connections, destroying the sheet or throwing. A nested
 * update makes its own reports before the outer one goes on, and the outer one must then neither
 * repeat them nor report a state that is out of date. As connecting already calls an observer
 * once, most tests hold their action back until the second call.
 */
#include <tests/library/property_model/test_sheet.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tamrel {
namespace {

// An observer that lets its first call pass, and runs `action` on its second.
auto on_first_change(std::function<void()> action) {
  return [action = std::move(action), calls = 0](const auto&) mutable {
    // The count rises before the action runs, so a nested call to the same observer sees 3 and
    // does not start the action again.
    if (++calls == 2) action();
  };
}

TEST(SheetReentrancy, ANestedUpdateReportsEveryChangeOnce) {
  // The nested update thus starts from either of the two cells that the outer one changes,
  // whichever is reported first. In both cases r must hear of y, and neither p nor q may hear of x
  // twice.
  for (name_t meddler : {"p"_name, "q"_name}) {
    test_sheet_t sheet("input: x : 0; y : 0; output: p <== x; q <== x; r <== y;");
    values_t p, q, r;
    sheet.monitor_value("p"_name, record(p));
    sheet.monitor_value("q"_name, record(q));
    sheet.monitor_value("r"_name, record(r));
    sheet.monitor_value(meddler, on_first_change([&] { sheet.edit("y"_name, 1); }));
    sheet.edit("x"_name, 1);
    for (const values_t& log : {p, q, r}) {
      EXPECT_EQ(log, (values_t{0, 1})) << meddler;
    }
  }
}

TEST(SheetReentrancy, AnArgumentStaysValidAndLaterObserversGetTheNewerValue) {
  test_sheet_t sheet("interface: command : 'none';");
  values_t first, second;
  sheet.monitor_value("command"_name, [&](const any_regular_t& command) {
    // The argument is stored after the nested edit on purpose: it must still read "run" although
    // the cell holds "done" by then. That is why "done" comes before "run" in the first log.
    if (command == "run") sheet.edit("command"_name, "done");
    first.push_back(command);
  });
  sheet.monitor_value("command"_name, record(second));
  sheet.edit("command"_name, "run");
  EXPECT_EQ(first, (values_t{"none", "done", "run"}));
  // The nested update tells this observer "done", and when the outer one reaches it, it gets the
  // present "done" rather than "run".
  EXPECT_EQ(second, (values_t{"none", "done", "done"}));
}

// Editing size leads to a nested update that turns use off and logs false. The outer update worked
// out that size is enabled, but must not log that afterwards. The last false is the immediate
// report to the observer connected at the end.
TEST(SheetReentrancy, TheNewestUpdateDecidesWhatIsEnabled) {
  test_sheet_t sheet("interface: use : true; size : 1; output: out <== use ? size : 0;");
  std::vector<bool> log;
  sheet.monitor_enabled("size"_name, {}, record(log));
  sheet.monitor_value("size"_name, on_first_change([&] { sheet.edit("use"_name, false); }));
  sheet.edit("size"_name, 2);
  sheet.monitor_enabled("size"_name, {}, record(log));
  EXPECT_EQ(log, (std::vector<bool>{true, false, false}));
}

// The update inside each observer finds the state already reported, so it adds no entry and the
// recursion ends. The log holds one true for each observer from connecting and one false for each
// from the edit.
TEST(SheetReentrancy, EnabledAndInvariantObserversMayUpdate) {
  test_sheet_t sheet(
      "interface: use : true; size : 1; output: out <== use ? size : 0; invariant: on <== use;");
  std::vector<bool> log;
  const auto update_again = [&](bool state) {
    log.push_back(state);
    sheet.update();
  };
  sheet.monitor_enabled("size"_name, {}, update_again);
  sheet.monitor_invariant_dependent("out"_name, update_again);
  sheet.edit("use"_name, false);
  EXPECT_EQ(log, (std::vector<bool>{true, true, false, false}));
}

TEST(SheetReentrancy, ANestedUpdateThatFailsLeavesEveryOutputInvalid) {
  test_sheet_t sheet("interface: a : 1; b : 2; output: x <== a; y <== b * 2;");
  std::vector<bool> log;
  sheet.monitor_invariant_dependent("y"_name, record(log));
  sheet.monitor_value("x"_name, on_first_change([&] {
                        sheet.set("b"_name, "two");
                        // The exception is caught inside the observer, so the outer edit returns
                        // normally. Only last_update_failed and the invalidated y show that the
                        // newest update failed.
                        EXPECT_ANY_THROW(sheet.update());
                      }));
  sheet.edit("a"_name, 2);
  EXPECT_TRUE(sheet.last_update_failed());
  EXPECT_EQ(log, (std::vector<bool>{true, false}));
}

TEST(SheetReentrancy, UpdatesThatNeverSettleAreAnError) {
  // Each update adds 1 to a, which is a change to report, and the observer answers each report
  // with another update. Once it is disconnected, a single update ends by itself.
  test_sheet_t sheet("interface: a : 0 <== a + 1;");
  const connection_t connection =
      sheet.monitor_value("a"_name, [&](const any_regular_t&) { sheet.update(); });
  EXPECT_EQ(ErrorText<std::logic_error>([&] { sheet.update(); }),
            "cycle detected, consider using a relate { } clause.");
  connection.disconnect();
  EXPECT_NO_THROW(sheet.update());
}

TEST(SheetReentrancy, AnObserverMayDeclareCells) {
  test_sheet_t sheet("input: x : 0; output: " + numbered(10, "o# <== x;"));
  values_t log;
  for (int i = 0; i != 10; ++i) {
    sheet.monitor_value(name_t("o" + std::to_string(i)), record(log));
  }
  sheet.monitor_value("o5"_name, on_first_change([&] {
                        // Two hundred cells join while the sheet is still reporting the first ten.
                        // Each of the ten must be heard exactly once, and late199 must have its
                        // value from the nested update.
                        sheet.declare(numbered(200, "output: late# <== x;"));
                        sheet.update();
                      }));
  log.clear();
  sheet.edit("x"_name, 1);
  EXPECT_EQ(log, values_t(10, 1));
  EXPECT_EQ(sheet["late199"_name], 1);
}

TEST(SheetReentrancy, AnObserverMayConnectAndDisconnectOthersAndItself) {
  test_sheet_t sheet("interface: a : 0;");
  values_t dropped, kept, added;
  // Declared before connecting, because the observer refers to both and runs for the first time
  // before either is assigned.
  connection_t own, next;
  auto state = std::make_shared<int>();
  const std::weak_ptr<int> watch = state;
  // Moving state in leaves the observer as its sole owner, so watch expires exactly when the
  // observer is destroyed.
  own = sheet.monitor_value("a"_name, on_first_change([&, state = std::move(state)] {
                              own.disconnect();
                              next.disconnect();
                              for (int i = 0; i != 20; ++i) {
                                sheet.monitor_value("a"_name, record(added));
                              }
                              // The observer has disconnected itself but is still running, so what
                              // it captured must live until it returns.
                              EXPECT_FALSE(watch.expired());
                            }));
  next = sheet.monitor_value("a"_name, record(dropped));
  sheet.monitor_value("a"_name, record(kept));
  sheet.edit("a"_name, 1);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(dropped, (values_t{0}));
  EXPECT_EQ(kept, (values_t{0, 1}));
  // Each new observer hears 1 on connecting, and the update under way must not tell it again.
  EXPECT_EQ(added, values_t(20, 1));
}

TEST(SheetReentrancy, AnObserverMayDestroyTheSheet) {
  auto sheet =
      std::make_unique<test_sheet_t>("interface: a : 0; b : 0; output: o <== a == 0 ? b : 0;");
  values_t values;
  std::vector<bool> enabled;
  // This destroys the sheet in the middle of its update. The observers that would come next, for a
  // and for the enabled state of b, must not be called any more.
  sheet->monitor_value("a"_name, on_first_change([&] { sheet.reset(); }));
  const connection_t connection = sheet->monitor_value("a"_name, record(values));
  sheet->monitor_enabled("b"_name, {}, record(enabled));
  sheet->set("a"_name, 1);
  sheet->update();
  EXPECT_EQ(values, (values_t{0}));
  EXPECT_EQ(enabled, std::vector<bool>{true});
  EXPECT_FALSE(connection.connected());
  connection.disconnect();

  sheet = std::make_unique<test_sheet_t>("interface: a;");
  // Here the very first call, made while connecting, destroys the sheet, so the connection comes
  // back already disconnected.
  EXPECT_FALSE(sheet->monitor_value("a"_name, [&](const auto&) { sheet.reset(); }).connected());
}

// If the thrower runs first, the other observer gets its 1 from the next update. If it runs
// second, the 1 has been delivered and must not come twice. Both orders give the same log.
TEST(SheetReentrancy, WhatAThrowingObserverCutShortIsReportedNextTime) {
  for (name_t thrower : {"p"_name, "q"_name}) {
    test_sheet_t sheet("input: x : 0; output: p <== x; q <== x;");
    values_t log;
    sheet.monitor_value(thrower == "p"_name ? "q"_name : "p"_name, record(log));
    sheet.monitor_value(thrower, on_first_change([] { throw std::runtime_error("host"); }));
    EXPECT_EQ(ErrorText<std::exception>([&] { sheet.edit("x"_name, 1); }), "host");
    sheet.update();
    EXPECT_EQ(log, (values_t{0, 1}));
  }
}

}  // namespace
}  // namespace tamrel
