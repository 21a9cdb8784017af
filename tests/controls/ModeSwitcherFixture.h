/*
 * Builds arrays of named values, shows a bar filled with them in a host window, and records what
 * the bar's handlers report. A test calls Show, acts on the bar it returns, and then compares the
 * counters and the last shortage with what it expects.
 */
#pragma once

// What the tests of the mode switcher share: sample modes, and a bar in a window that counts what
// it tells.

#include <qelvesklumo/controls/UI_ModeSwitcher.h>
#include <tests/support/ui/HostWindow.h>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/string.hpp>

#include <gtest/gtest.h>

#include <initializer_list>
#include <numeric>
#include <vector>

namespace qelvesklumo::controls::mode_samples {

// The literals are brought in inside the function, so files that include this header don't get
// them.
inline tamrel::any_regular_t Item(const char* name, double value) {
  using namespace tamrel::literals;
  return tamrel::dictionary_t{{"name"_name, tamrel::string_t(name)}, {"value"_name, value}};
}

// Items with the values 0, 1, 2 and so on.
inline tamrel::array_t Items(std::initializer_list<const char*> names) {
  tamrel::array_t items;
  // The size before the push is the value, so Grid gets 0 and Gallery gets 3.
  for (const char* name : names)
    items.push_back(Item(name, static_cast<double>(items.size())));
  return items;
}

inline const tamrel::array_t kViews = Items({"Grid", "List", "Columns", "Gallery"});

// Reads the values back through the bar by index, so one comparison checks both their order and
// their number.
inline std::vector<double> ValuesOf(const UI_ModeSwitcher& bar) {
  std::vector<double> values;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(bar.GetItems().size()); ++i) {
    values.push_back(bar.GetItemValue(i).cast<double>());
  }
  return values;
}

class ModeSwitchers : public testing::Test {
 protected:
  UI_ModeSwitcherSharedPtr Show(bool resizable, float frameWidth = 380,
                                const tamrel::array_t& items = kViews) {
    auto bar = qelcore::utility::MakeRef<UI_ModeSwitcher>(resizable);
    // Wider than the 600-pixel window, so the frame sets the limit and not this wish.
    bar->SetUserPreferredWidth(1000);
    bar->SetItems(items);
    // Connected after the items are set, so filling the bar is not counted, but before the bar
    // joins the window.
    bar->NotifyWhenChanged([this](const auto&) { ++mChanges; });
    bar->AddCollapsedChangedHandler([this](const auto&) { ++mCollapses; });
    // Keeps the latest shortage instead of counting the messages.
    bar->AddWidthShortageChangedHandler(
        [this](const auto& message) { mShortage = message.GetWidthShortage(); });
    return mWindow.Add(bar, {10, 10, frameWidth, 30});
  }

  // The full widths of the first `count` items, with their gaps.
  static float WidthOfItems(const UI_ModeSwitcher& bar, std::size_t count) {
    const auto& widths = bar.GetItemWidths();
    // There is one gap of 5 fewer than there are items: three items add 10. The count must be at
    // least 1 and at most the number of widths.
    return std::accumulate(widths.begin(), widths.begin() + count, 0.0F) + 5 * (count - 1);
  }

  test_support::HostWindow mWindow{{600, 100}};
  int mChanges = 0;
  int mCollapses = 0;
  float mShortage = 0;
};

}  // namespace qelvesklumo::controls::mode_samples
