/*
 * Checks when a sheet calls its observers and what it tells them, for values, enabled inputs,
 * invariant dependence and contributing cells. Most tests build a sheet from text, connect
 * observers that append to a log, edit cells, and compare the whole log with the expected
 * sequence. Connecting reports the present state at once, so a log normally begins with that entry
 * before any edit adds to it. The last tests ask the sheet directly which cells contribute, with
 * and without a mark of what the caller already has.
 */
#include <tests/library/property_model/test_sheet.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tamrel {
namespace {

using flags_t = std::vector<bool>;

// The 1 in the log comes from connecting. Editing a to 1 again adds nothing, true is unequal to 1
// and so is reported, and the 2 arrives after the disconnect.
TEST(SheetMonitor, ReportsAValueAtOnceAndOnEachChangeUntilDisconnected) {
  test_sheet_t sheet("input: a : 1; output: b <== a;");
  values_t log;
  const connection_t connection = sheet.monitor_value("b"_name, record(log));
  sheet.edit("a"_name, 1);
  sheet.edit("a"_name, true);
  EXPECT_TRUE(connection.connected());
  connection.disconnect();
  EXPECT_FALSE(connection.connected());
  sheet.edit("a"_name, 2);
  EXPECT_EQ(log, (values_t{1, true}));
}

TEST(SheetMonitor, ReportsCellsInDictionaryOrder) {
  constexpr int count = 40;
  test_sheet_t sheet("input: x : 0; output: " + numbered(count, "o# <== x;"));
  dictionary_t order;
  order.reserve(8);
  std::vector<name_t> heard, expected;
  for (int i = 0; i != count; ++i) {
    const name_t name("o" + std::to_string(i));
    // Inserts the key alone; the mapped value is not used, as just the iteration order of the
    // names matters here.
    order[name];
    sheet.monitor_value(name, [&heard, name](const any_regular_t&) { heard.push_back(name); });
  }
  for (const auto& entry : order) {
    expected.push_back(entry.first);
  }
  // Connecting has already reported each cell once, in the order of the loop. Clearing leaves the
  // order in which one update reports them.
  heard.clear();
  sheet.edit("x"_name, 1);
  EXPECT_EQ(heard, expected);
}

// Cells that each hold the one before twice are told of changes as any others are, and a NaN
// among what they share keeps them unequal to themselves.
TEST(SheetMonitor, ReportsCellsThatHoldAValueManyTimes) {
  for (const std::string level : {"{a: l#, b: l#}", "[l#, 1, 2, 3, 4, 5, 6, l#]"}) {
    // The pattern yields l1 <== {a: l0, b: l0} up to l40 <== {a: l39, b: l39}, so r reaches l0
    // along 2^40 paths. Comparing old and new values path by path would not finish in any useful
    // time.
    test_sheet_t sheet("interface: x: 1; logic: l0 <== {v: x}; " +
                       numbered(40, "l$ <== " + level + "; ") + "output: r <== l40;");
    int heard = 0;
    sheet.monitor_value("r"_name, [&](const any_regular_t&) { ++heard; });
    // x is 1 already, so the count stays at the one report made on connecting.
    sheet.edit("x"_name, 1);
    EXPECT_EQ(heard, 1) << level;
    sheet.edit("x"_name, 2);
    EXPECT_EQ(heard, 2) << level;
    sheet.edit("x"_name, NAN);
    // Setting NaN a second time is still a change, because NaN is unequal to itself. The count
    // goes from 2 to 3 to 4.
    sheet.edit("x"_name, NAN);
    EXPECT_EQ(heard, 4) << level;
  }
}

TEST(SheetMonitor, RefusesCellsOfTheWrongKindAndEmptyObservers) {
  test_sheet_t sheet("input: in; output: out <== 1;");
  // Generic, so that it fits observers of each kind; a refused connection must not call it even
  // once.
  const auto never = [](const auto&) { ADD_FAILURE(); };
  const std::string refusal = "Attempt to monitor nonexistent cell: ";
  EXPECT_EQ(ErrorText<std::exception>([&] { sheet.monitor_value("in"_name, never); }),
            refusal + "in");
  EXPECT_EQ(ErrorText<std::exception>([&] { sheet.monitor_contributing("in"_name, {}, never); }),
            refusal + "in");
  EXPECT_EQ(ErrorText<std::exception>([&] { sheet.monitor_invariant_dependent("z"_name, never); }),
            refusal + "z");
  EXPECT_EQ(ErrorText<std::exception>([&] { sheet.monitor_enabled("out"_name, {}, never); }),
            refusal + "out");
  // Here in is a valid input, and the refusal names z, from the list of touched cells.
  EXPECT_EQ(ErrorText<std::exception>(
                [&] { sheet.monitor_enabled("in"_name, std::array{"z"_name}, never); }),
            refusal + "z");
  EXPECT_EQ(ErrorText<std::exception>([&] { sheet.contributing_to_cell("in"_name); }),
            "No monitorable cell: in");
  // The cell is fine this time, so the error is that of calling an empty function and names no
  // cell.
  EXPECT_EQ(ErrorText<std::exception>([&] { sheet.monitor_value("out"_name, {}); }),
            "call to empty boost::function");
}

TEST(SheetMonitor, ChangesOutlastAFailedUpdate) {
  test_sheet_t sheet("input: a : 1; ok : true; output: b <== a; invariant: rule <== ok;");
  values_t log;
  sheet.monitor_value("b"_name, record(log));
  // This stores the 2 without updating, so it is still unreported when the next update fails on
  // the invariant.
  sheet.set("a"_name, 2);
  EXPECT_THROW(sheet.edit("ok"_name, "no bool"), bad_cast);
  EXPECT_EQ(log, (values_t{1}));
  sheet.edit("ok"_name, true);
  // The edit before this has delivered the 2; another update must not deliver it again.
  sheet.update();
  EXPECT_EQ(log, (values_t{1, 2}));
}

// The observers connect before the first update, so both begin with false. The update enables
// size, editing it changes nothing, and clearing use disables it. The cell plain is declared under
// input rather than interface, and its log stays at one false even when out comes to read it.
TEST(SheetMonitor, AnInputIsEnabledWhileItReachesAnOutput) {
  test_sheet_t sheet;
  sheet.declare(
      "input: plain : 1; interface: use : true; size : 1; output: out <== use ? size : plain;");
  flags_t size, plain;
  sheet.monitor_enabled("size"_name, {}, record(size));
  sheet.monitor_enabled("plain"_name, {}, record(plain));
  sheet.update();
  sheet.edit("size"_name, 2);
  sheet.edit("use"_name, false);
  EXPECT_EQ(size, (flags_t{false, true, false}));
  EXPECT_EQ(plain, (flags_t{false}));
}

// The output is a constant, so neither unit nor a is enabled by being read for it. For unit the
// log runs: true on connecting, false once read is off, false again as tied goes off, no entry
// when read returns while a is unrelated, and true when tied returns.
TEST(SheetMonitor, AnInputThatTouchesRelatedCellsIsEnabledWhileItIsRead) {
  test_sheet_t sheet(
      "input: tied : true; read : true; interface: a : 1; b; unlink unit : 1 <== read ? unit : 0;"
      "logic: when (tied) relate { a <== b; b <== a; } output: out <== 0;");
  flags_t unit, a;
  sheet.monitor_enabled("unit"_name, std::array{"a"_name}, record(unit));
  sheet.monitor_enabled("a"_name, {}, record(a));
  sheet.edit("read"_name, false);
  sheet.edit("tied"_name, false);  // The touched cell's role moves, so the answer is repeated.
  sheet.edit("read"_name, true);
  sheet.edit("tied"_name, true);
  EXPECT_EQ(unit, (flags_t{true, false, false, true}));
  EXPECT_EQ(a, (flags_t{true, false, true}));
}

// The leading false comes from connecting before any update. For twice, 1 gives true, 2 repeats
// it, 9 breaks a < 5 and gives false, 8 repeats that, and 3 gives true. The invariant does not
// read b, which therefore stays true.
TEST(SheetMonitor, AFalseInvariantTaintsTheCellsThatShareItsInputs) {
  test_sheet_t sheet;
  sheet.declare("interface: a : 1; b : 1; output: twice <== a * 2; invariant: small <== a < 5;");
  flags_t twice, b;
  sheet.monitor_invariant_dependent("twice"_name, record(twice));
  sheet.monitor_invariant_dependent("b"_name, record(b));
  for (int a : {1, 2, 9, 8, 3}) {
    sheet.edit("a"_name, a);
  }
  EXPECT_EQ(twice, (flags_t{false, true, false, true}));
  EXPECT_EQ(b, (flags_t{false, true}));
}

// An empty guests makes the division throw. The output other is the constant 1 and does not depend
// on guests, yet it turns invalid as well. The second failure adds no entry, since false was
// already reported.
TEST(SheetMonitor, AFailedUpdateInvalidatesEveryOutputUntilOneSucceeds) {
  test_sheet_t sheet(
      "interface: total : 60; guests : 3; output: each <== total / guests;"
      "other <== 1; result <== {each: each};");
  flags_t result, other;
  sheet.monitor_invariant_dependent("result"_name, record(result));
  sheet.monitor_invariant_dependent("other"_name, record(other));
  EXPECT_FALSE(sheet.last_update_failed());
  sheet.set("guests"_name, any_regular_t());
  EXPECT_THROW(sheet.update(), stream_error_t);
  EXPECT_TRUE(sheet.last_update_failed());
  EXPECT_THROW(sheet.edit("total"_name, 70), stream_error_t);
  // The 70 set by the failed edit was kept, so each becomes 70 / 7 = 10.
  sheet.edit("guests"_name, 7);
  EXPECT_FALSE(sheet.last_update_failed());
  EXPECT_EQ(sheet.get("each"_name), any_regular_t(10.0));
  EXPECT_EQ(result, (flags_t{true, false, true}));
  EXPECT_EQ(other, (flags_t{true, false, true}));
}

// With tied, the cells c0 to c510 make 512. Both observers share one log: c1 starts true through
// c300, which is related while tied holds, c2 starts false because c400 is in no clause, and the
// last false is c1 again once tied is off.
TEST(SheetMonitor, TellsApartInputsThroughoutAFullSheet) {
  test_sheet_t sheet("interface: tied : true;" + numbered(511, "c# : 0;") +
                     "logic: when (tied) relate { c300 <== c301; c301 <== c300; }"
                     "output: out <== c0 + c510;");
  flags_t enabled;
  sheet.monitor_enabled("c1"_name, std::array{"c300"_name, "c400"_name}, record(enabled));
  sheet.monitor_enabled("c2"_name, std::array{"c400"_name}, record(enabled));
  sheet.edit("tied"_name, false);
  EXPECT_EQ(enabled, (flags_t{true, false, false}));

  test_sheet_t checked("interface: " + numbered(510, "c# : 0;") + "invariant: rule <== c509 < 5;");
  flags_t valid;
  // c477 and c509 lie 32 places apart, so a set that kept positions modulo 32 would confuse them.
  // The edit must invalidate c509 alone.
  checked.monitor_invariant_dependent("c477"_name, record(valid));
  checked.monitor_invariant_dependent("c509"_name, record(valid));
  checked.edit("c509"_name, 9);
  EXPECT_EQ(valid, (flags_t{true, true, false}));
}

// Observers of every kind and size share their memory, which a connection may hold past the sheet.
TEST(SheetMonitor, ConnectionsOutliveTheSheetAndItsObservers) {
  constexpr int count = 150;
  auto sheet = std::make_unique<test_sheet_t>("interface: " + numbered(count, "c# : #;") +
                                              "output: " + numbered(count, "o# <== c#;"));
  const auto held = std::make_shared<int>(0);
  std::vector<connection_t> connections;
  // Captured by value below, this makes some observers far larger than the others, which hold
  // little more than a pointer.
  std::array<double, 200> large{};
  for (int i = 0; i != count; ++i) {
    const name_t input(("c" + std::to_string(i)).c_str());
    const name_t output(("o" + std::to_string(i)).c_str());
    connections.push_back(sheet->monitor_value(output, [held](const any_regular_t&) {}));
    connections.push_back(sheet->monitor_enabled(input, {}, [held](bool) {}));
    if (i % 50 == 0) {
      connections.push_back(sheet->monitor_value(output, [held, large](const any_regular_t& value) {
        EXPECT_EQ(large[0], 0.0);
        (void)value;
      }));
      connections.push_back(sheet->monitor_contributing(output, {}, [held](const auto&) {}));
      connections.push_back(sheet->monitor_invariant_dependent(output, [held](bool) {}));
    }
  }
  long kept = 0;
  for (std::size_t i = 0; i != connections.size(); ++i) {
    if (i % 3 == 0) connections[i].disconnect();
    kept += i % 3 != 0;
  }
  sheet->edit("c0"_name, 7);
  // There are 2 * 150 + 3 * 3 = 309 connections, of which 103 are disconnected, so 206 are kept.
  // Each live observer owns one reference and the local variable one more. A disconnected observer
  // must therefore be destroyed even though its connection object still exists.
  EXPECT_EQ(held.use_count(), 1 + kept);

  sheet.reset();
  EXPECT_EQ(held.use_count(), 1);
  for (const connection_t& connection : connections) {
    EXPECT_FALSE(connection.connected());
    // Disconnecting must do nothing once the sheet is gone, also for the third of them that were
    // disconnected before.
    connection.disconnect();
  }
}

TEST(SheetContributing, FollowsTheOutputsOrElseTheInterfaceCells) {
  test_sheet_t sheet("input: plain : 0; interface: a : 1; b : 2; logic: inner <== a + plain;");
  // Without outputs, the interface cells count as contributing whether or not anything reads them;
  // the input plain is left out.
  EXPECT_EQ(sheet.contributing(), (dictionary_t{{"a"_name, 1}, {"b"_name, 2}}));
  sheet.declare("output: out <== inner;");
  sheet.update();
  EXPECT_EQ(sheet.contributing(), (dictionary_t{{"a"_name, 1}}));
  EXPECT_EQ(sheet.contributing_to_cell("b"_name), (dictionary_t{{"b"_name, 2}}));
}

// A cell is hidden if the mark holds it with its present value, and shown if the value differs, as
// with other at 0. If the mark lacks a contributing cell, tied comes back too: it takes part in
// the relate clause, while free, which is in no clause, stays hidden.
TEST(SheetContributing, AMarkHidesWhatTheCallerKnows) {
  test_sheet_t sheet(
      "interface: derived; tied : 1; free : 2; other : 3; output: out <== derived + free + other;"
      "logic: relate { derived <== tied; tied <== derived; }");
  const dictionary_t::value_type tied{"tied"_name, 1}, free{"free"_name, 2}, other{"other"_name, 3};
  EXPECT_EQ(sheet.contributing({tied, free, other}), dictionary_t{});
  EXPECT_EQ(sheet.contributing({tied, free, {"other"_name, 0}}), dictionary_t{other});
  EXPECT_EQ(sheet.contributing({tied, free}), (dictionary_t{tied, other}));

  std::vector<dictionary_t> log;
  sheet.monitor_contributing("out"_name, {tied, free, other}, record(log));
  sheet.update();
  sheet.edit("free"_name, 9);
  // The second empty dictionary comes from the plain update: this observer is told even when
  // nothing differs from its mark.
  EXPECT_EQ(log, (std::vector<dictionary_t>{{}, {}, dictionary_t{{"free"_name, 9}}}));
}

}  // namespace
}  // namespace tamrel
