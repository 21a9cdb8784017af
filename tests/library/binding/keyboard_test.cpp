/*
 * Checks the order in which a keyboard offers a key to its tree of handlers, and that a handler
 * may change or destroy that tree while a key is on its way. Each handler appends its letter to
 * one string shared through the fixture, so the text returned by a press is the order of asking.
 * Each press also empties that string, so no expectation sees the letters of an earlier one.
 */
#include <qelvesklumo/library/binding/keyboard.hpp>

#include <qelvesklumo/library/binding/assemblage.hpp>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tamrel {
namespace {

// Its letter is its target, and the one key that it consumes.
struct lettered_handler_t {
  bool handle_key(key_code_t key, bool, modifiers_t) {
    // The letter is read after the action has run, so the handler object must outlive its action
    // even when the action releases the handler's owner.
    action_m();
    *asked_m += letter_m;
    return key == letter_m;
  }
  any_regular_t handler_target() const { return std::string(1, letter_m); }

  char letter_m;
  std::string* asked_m;
  std::function<void()> action_m;
};

class Keyboard : public testing::Test {
 protected:
  poly_key_handler_t handler(
      char letter, std::function<void()> action = [] {}) {
    return poly_key_handler_t(lettered_handler_t{letter, &asked_m, std::move(action)});
  }

  // The handlers that were asked, and a '!' if the key was consumed.
  std::string press(keyboard_t& keyboard, const char* target, char key = '?') {
    if (keyboard.dispatch(key, true, modifiers_t::none, target)) asked_m += '!';
    return std::exchange(asked_m, {});
  }

  keyboard_t keyboard_m;
  std::string asked_m;
};

TEST_F(Keyboard, OffersAKeyToTheTargetsSubtreeChildrenFirst) {
  EXPECT_EQ(press(keyboard_m, "D"), "");

  const auto dialog = keyboard_m.insert({}, handler('D'));
  const auto first = keyboard_m.insert(dialog, handler('a'));
  keyboard_m.insert(dialog, handler('b'));
  keyboard_m.insert(first, handler('x'));
  keyboard_m.insert(keyboard_m.insert({}, handler('D')), handler('z'));

  // x is a child of a and is asked before it; D comes last. z hangs under a second D at the top
  // level and is not asked, so the search ends with the first match.
  EXPECT_EQ(press(keyboard_m, "D"), "xabD");
  EXPECT_EQ(press(keyboard_m, "D", 'a'), "xa!");
  EXPECT_EQ(press(keyboard_m, "a"), "") << "only the top level is searched";
}

TEST_F(Keyboard, ChildrenTakeThePlaceOfAnErasedHandler) {
  const auto dialog = keyboard_m.insert({}, handler('D'));
  keyboard_m.insert(dialog, handler('a'));
  const auto middle = keyboard_m.insert(dialog, handler('b'));
  keyboard_m.insert(dialog, handler('c'));
  const auto child = keyboard_m.insert(middle, handler('x'));
  keyboard_m.insert(middle, handler('y'));

  keyboard_m.erase(middle);
  // x and y move up, in their order, to the place that b had between a and c.
  EXPECT_EQ(press(keyboard_m, "D"), "axycD");
  keyboard_m.erase(child);
  // Erasing a position that is already gone must change nothing.
  keyboard_m.erase(child);
  EXPECT_EQ(press(keyboard_m, "D"), "aycD");
  keyboard_m.erase(dialog);
  // With the dialog gone its children are at the top level, where y can be found as a target.
  EXPECT_EQ(press(keyboard_m, "y"), "y");
}

TEST_F(Keyboard, AHandlerMayReleaseItsView) {
  auto view = std::make_unique<assemblage_t>();
  const auto dialog = attach_key_handler(*view, {}, handler('D'));
  attach_key_handler(*view, dialog, handler('a', [&] { view.reset(); }));
  attach_key_handler(*view, dialog, handler('b'));

  // The action of a drops all three handlers in the middle of the dispatch, so b and D are no
  // longer asked.
  EXPECT_EQ(press(keyboard_t::get(), "D"), "a");
  EXPECT_EQ(press(keyboard_t::get(), "D"), "");
}

TEST_F(Keyboard, AHandlerMayDestroyTheKeyboard) {
  auto keyboard = std::make_unique<keyboard_t>();
  keyboard->insert(keyboard->insert({}, handler('D')), handler('a', [&] { keyboard.reset(); }));
  // D, the parent, would be next, but the keyboard is gone by then and the dispatch has to end
  // without using it.
  EXPECT_EQ(press(*keyboard, "D"), "a");
}

}  // namespace
}  // namespace tamrel
