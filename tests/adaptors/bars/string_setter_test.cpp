// The road from a field of text to its cell, which every widget of a string takes.

#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/values/string.hpp>

namespace qelvesklumo {
namespace {

using namespace test_support;

// Whichever of a and b was edited last stays when the total changes.
constexpr char kModel[] = R"(
  interface: note: 'draft'; total: 3; a: 1; b: 2;
  logic: relate { total <== a + b; a <== total - b; b <== total - a; })";

TEST(StringSetter, SendsTheTextAsAStringAfterTouchingItsCells) {
  const struct {
    std::string touch;
    double a, b;
  } cases[] = {{"", 8, 2}, {", touch: [@a]", 1, 9}, {", touch: [@total, @a]", 1, 9}};
  for (const auto& [touch, a, b] : cases) {
    TestView view(kModel, "edit_text(identifier: 'note', bind: @note" + touch + ");");
    view.Set("a", 1);
    view.Set("b", 2);
    view.Type("note", "");
    PressKey(Qt::Key_Return);
    const any_regular_t note = view.Cell("note");
    ASSERT_NE(note.get_if<string_t>(), nullptr) << touch;
    EXPECT_EQ(note, std::string()) << touch;

    view.Set("total", 10);
    EXPECT_EQ(view.Cell("a"), a) << touch;
    EXPECT_EQ(view.Cell("b"), b) << touch;
  }
}

}  // namespace
}  // namespace qelvesklumo
