/*
 * Checks how fields are tied to the cells of a sheet, and how an assemblage owns those ties. A
 * view carries values from a cell to a field, and a controller hands the field a setter for the
 * way back. Both ties last as long as the assemblage, which undoes its contents newest first.
 */
#include <qelvesklumo/library/binding/assemblage.hpp>
#include <qelvesklumo/library/binding/cell_attachment.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gtest/gtest.h>
#include <boost/function/function_base.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tamrel {
namespace {

// A field that records what it is told. The tests pass it by reference or pointer, so that the
// wrappers act on this very object and its records can be read afterwards.
template <class T>
struct field_t {
  using model_type = T;

  void display(const T& value) { shown_m.push_back(value); }
  void monitor(setter_t<T> setter) { setter_m = std::move(setter); }
  void enable(bool enabled) { enabled_m = enabled; }

  std::vector<T> shown_m;
  setter_t<T> setter_m;
  std::optional<bool> enabled_m;
};

TEST(Assemblage, CleansUpNewestFirstAndOnce) {
  std::string order;
  const auto held = std::make_shared<int>();
  {
    assemblage_t assemblage;
    assemblage.cleanup([&] { order += 'a'; });
    auto& owned = assemblage.emplace<assemblage_t>();
    owned.cleanup([&] { order += 'b'; });
    // Too big to be kept in place, and enough to move those before them.
    const std::array<char, 64> big{'c'};
    for (int count = 0; count != 5; ++count) {
      assemblage.cleanup([&order, big, held] { order += big.front(); });
    }
    assemblage.cleanup([&order, held] { order += 'd'; });
    // The local, five copies in the big cleanups and one in the last: moving the entries has
    // neither lost a copy nor left one behind.
    EXPECT_EQ(held.use_count(), 7);
  }
  // The inner assemblage takes its turn as one of the entries: its 'b' runs when it is destroyed,
  // after all that was added later and before 'a'.
  EXPECT_EQ(order, "dcccccba");
  EXPECT_EQ(held.use_count(), 1);
}

// As many as a view's, which fill several of the runs that follow the first few.
TEST(Assemblage, KeepsWhatItMakesWhereItWasMade) {
  constexpr int count = 150;
  std::vector<int> read;
  {
    assemblage_t assemblage;
    std::vector<std::string*> made;
    for (int i = 0; i != count; ++i) {
      std::string& text = assemblage.emplace<std::string>(std::to_string(i));
      made.push_back(&text);
      // Added after its string, so it runs before that string is destroyed and may still read it.
      assemblage.cleanup([&read, &text] { read.push_back(std::stoi(text)); });
    }
    // The addresses were taken while the assemblage was growing; they hold only if growth never
    // moves an object.
    for (int i = 0; i != count; ++i) {
      EXPECT_EQ(*made[i], std::to_string(i));
    }
  }
  ASSERT_EQ(read.size(), count);
  for (int i = 0; i != count; ++i) {
    // Newest first, so the first number read is 149 and the last is 0.
    EXPECT_EQ(read[i], count - 1 - i);
  }
}

TEST(View, RefusesAValueThatIsNotOfItsModelType) {
  field_t<std::string> field;
  poly_view_t view(std::ref(field));
  view.display("text");
  EXPECT_THROW(view.display("name"_name), bad_cast);
  EXPECT_THROW(view.display({}), bad_cast);
  // The refused values threw before they reached the field.
  EXPECT_EQ(field.shown_m, std::vector<std::string>{"text"});
}

// A controller given an empty setter fails as an empty function does, whatever its model type.
TEST(Controller, AnEmptySetterFailsWhenItIsCalled) {
  field_t<double> number;
  field_t<any_regular_t> value;
  // Handing over the empty setter must not throw; only calling it does. The two fields cover a
  // setter that converts to a model type and one that takes any value.
  poly_controller_t(std::ref(number)).monitor({});
  poly_controller_t(std::ref(value)).monitor({});
  for (const auto& call : std::vector<std::function<void()>>{
           [&] { number.setter_m(1.5); }, [&] { value.setter_m(any_regular_t(2.0)); }}) {
    try {
      call();
      ADD_FAILURE() << "nothing thrown";
    } catch (const boost::bad_function_call& error) {
      EXPECT_STREQ(error.what(), "call to empty boost::function");
    }
  }
}

class CellAttachment : public testing::Test {
 protected:
  CellAttachment() {
    sheet_m->add_interface("count"_name, 2.9);
    sheet_m->update();
  }

  void attach(name_t cell) {
    attach_cell_controller(*assemblage_m, *sheet_m, cell, poly_controller_t(&field_m));
    // Attaching the view also shows the cell's present value, which is where the first entry in
    // shown_m comes from.
    attach_cell_view(*assemblage_m, *sheet_m, cell, poly_view_t(&field_m));
  }

  field_t<int> field_m;
  // Both are optional so that a test can end either one first. Left alone, the assemblage goes
  // before the sheet, being declared after it.
  std::optional<sheet_t> sheet_m{std::in_place};
  std::optional<assemblage_t> assemblage_m{std::in_place};
};

TEST_F(CellAttachment, TiesAFieldToItsCellForTheLifeOfTheAssemblage) {
  attach("count"_name);
  EXPECT_TRUE(field_m.enabled_m.has_value());

  field_m.setter_m(5);
  // The int reaches the cell as a double, and the setter has updated the sheet by itself.
  EXPECT_EQ(sheet_m->get("count"_name), 5.0);

  assemblage_m.reset();
  sheet_set_and_update(*sheet_m, "count"_name, 6);
  // 2.9 is cut to 2 for an int field, then comes the 5. The 6 was set after the tie was gone and
  // is not shown.
  EXPECT_EQ(field_m.shown_m, (std::vector{2, 5}));
}

TEST_F(CellAttachment, AnUnknownCellIsAnError) {
  // The misspelt name fails at once, when attaching, and not at the first update.
  EXPECT_THROW(attach("cuont"_name), std::logic_error);
}

TEST_F(CellAttachment, TheSheetMayGoFirst) {
  attach("count"_name);
  sheet_m.reset();
  // The cleanups run here without the sheet they were tied to, and must not touch it.
  assemblage_m.reset();
}

}  // namespace
}  // namespace tamrel
