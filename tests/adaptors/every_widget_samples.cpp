/*
 * Keeps a table of sample layouts, one for each widget name in it, and turns an entry into scripts
 * that a test can open. Model writes the sheet around the sample's value for the cell `v`, and
 * Layout writes the view, putting a test's own parameters where the sample has its `$`. Many
 * samples also carry a second value and a gesture that works the control as a user would. The
 * gestures address the control as "w", so a sample with one must use that identifier.
 * FindDeclaration and WidgetNames read the program's widget table instead of the samples.
 */
#include <tests/adaptors/every_widget_samples.h>

#include <qelcore/filesupport/Dir.h>
#include <qelui/controls/ButtonValue.h>
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_ReferencePoint.h>
#include <qelvesklumo/controls/UI_BixStdEditNumber.h>
#include <qelvesklumo/view/widget/WidgetFactory.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/WhenModal.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QKeySequence>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace test_support {

// Walks the table from its start and calls the entry's function to get the declaration. A name
// that the table does not have throws, so a misspelt widget cannot pass for one without
// parameters.
const qelvesklumo::WidgetDeclaration& FindDeclaration(std::string_view widget) {
  for (const auto& entry : qelvesklumo::GetWidgetFactoryTable()) {
    if (entry.mWidget.view() == widget) return entry.mDeclaration();
  }
  throw std::out_of_range("No widget " + std::string(widget) + " in the table.");
}

namespace {

void ClickIt(TestView& view) { view.Click("w"); }
void TypeIntoIt(TestView& view) {
  view.Type("w", "4");
  // Return confirms what was typed. Typing alone may already have released the view, and then
  // there is no control left to take the key.
  if (!view.IsReleased()) PressKey(Qt::Key_Return);
}
void PanIt(TestView& view) {
  Focus(view.Control("w"));
  PressKey(Qt::Key_Left);
}
void StepIt(TestView& view) {
  Focus(view.Control("w"));
  PressKey(Qt::Key_Right);
}
// Turns to the next page with the command key and Tab, since Tab alone would move the focus on.
void TurnThePage(TestView& view) {
  Focus(view.Control("w"));
  PressKey(Qt::Key_Tab, qelui::utility::kCommandKey);
}

// A tree has no `bind` in these samples. The cell `v` comes in as the value of the row 'A'
// instead, and 'B' below it has no value.
const std::string kTreeRows = "items: [{name: 'A', value: @v, children: [{name: 'B'}]}]";
void BrowseDown(TestView& view) {
  Focus(view.Control("w"));
  PressKey(Qt::Key_Down);
}
void OpenAndCloseIt(TestView& view) {
  view.Click("w");
  // The click may have released the view, as in TypeIntoIt. Otherwise Return closes what the click
  // opened.
  if (!view.IsReleased()) PressKey(Qt::Key_Return);
}

void PickAColour(TestView& view) {
  // Has to be set up before the click: the click opens a modal dialog and does not return until
  // that is closed, so nothing after it could type the colour.
  const WhenModal user(TypeColour("#00ff00"));
  view.Click("w");
}

// The values 1 and 2 are also the first and second value of the samples that use these items, so
// both name an item.
const std::string kItems = "items: [{name: 'A', value: 1}, {name: 'B', value: 2}]";
// The two panels have the values of kItems, one page for each tab.
const std::string kPages =
    "{ panel(bind: @v, value: 1) { static_text(name: 'a'); }"
    "  panel(bind: @v, value: 2) { static_text(name: 'b'); } }";
// A scroll bar's cell holds a pair of numbers, which only a host can give it.
const ViewOptions kSpans = {.prepare = [](tamrel::sheet_t& model) {
  // Replaces the plain number that the model's text gives `v`, which a script could not write as a
  // pair.
  model.set(tamrel::name_t("v"), tamrel::any_regular_t(std::pair<float, float>{0, 20}));
}};
// A lock button's cell holds the button's own state, which only a host can give it.
const ViewOptions kLocked = {.prepare = [](tamrel::sheet_t& model) {
  model.set(tamrel::name_t("v"), tamrel::any_regular_t(qelui::controls::ButtonValue::kOff));
}};
// The first entry is for layout_script, which asks for "part", and the second for flyout_subview,
// whose sample names 'more.lumo' as its source.
const ViewOptions kServing = {
    .resources = {{"part", "layout part { view static_text(name: 'Included'); }"},
                  {"more.lumo", "layout more { view subview() { static_text(name: 'More'); } }"}}};

// Keeps the files that a widget writes out of the user's own preferences.
const ViewOptions kInTemporaryPreferences = {.configure = [](qelvesklumo::UI_Lumo&) {
  // The directory is set for the program and not for one view, which is why the host that is
  // passed in goes unused. It happens in `configure`, before the preset widget can write a file.
  qelcore::filesupport::Dir::SetGlobalPrefDir(qelcore::filesupport::Dir(qelcore::string::UTF8to16(
      (std::filesystem::temp_directory_path() / "every_widget").string())));
}};

}  // namespace

// An entry gives, in this order, the layout, the first value of `v`, a second value, the gesture,
// the options of the view and a test of whether the control is enabled. What an entry leaves out
// at its end keeps its default. The values are script text, so a string carries its own quotes.
// The table is built on the first call and reads the constants above, so no initialiser of a
// global in another file may call this.
const std::map<std::string, Sample>& Samples() {
  static const std::map<std::string, Sample> samples = {
      {"accordion_section",
       {"accordion_view() { accordion_section(identifier: 'w', name: 'S', $) { "
        "static_text(name: 'x'); } }"}},
      {"accordion_view",
       {"accordion_view(identifier: 'w', $) { accordion_section(name: 'S', open: true) { "
        "static_text(name: 'x'); } }"}},
      {"angle_altitude_picker",
       {"angle_altitude_picker(identifier: 'w', bind: @v, $);", "0", "45", StepIt}},
      {"angle_picker",
       {"angle_picker(identifier: 'w', name: 'Angle', bind: @v, $);", "0", "90", StepIt}},
      {"arrangement", {"arrangement(identifier: 'w', bind: @v, $) { static_text(name: 'x'); }"}},
      {"brush_shape",
       {"brush_shape(identifier: 'w', bind_angle: @v, bind_roundness: @go, $);", "0", "45",
        StepIt}},
      {"brush_shape_preview", {"brush_shape_preview(identifier: 'w', angle: @v, $);", "0", "45"}},
      {"button", {"button(identifier: 'w', name: 'Go', action: @go, $);", "0", "1", ClickIt}},
      {"button_bar",
       {"button_bar(identifier: 'w', bind: @v, " + kItems + ", $);", "1", "2", StepIt}},
      {"button_view",
       {"button_view(identifier: 'w', action: @go, $) { static_text(name: 'Go'); }", "0", "1",
        ClickIt}},
      {"buttongroup",
       {"buttongroup(identifier: 'w', $) { radio_button(name: 'A', bind: @v, "
        "value: 1); }",
        "0", "1"}},
      {"cancel_row", {"cancel_row($);"}},
      {"checkbox",
       {"checkbox(identifier: 'w', name: 'Box', bind: @v, $);", "false", "true", ClickIt}},
      {"color_ramp",
       {"color_ramp(identifier: 'w', bind: @v, format: {first: 0, last: 10}, $);", "1", "5",
        StepIt}},
      {"column", {"column($) { static_text(name: 'x'); }"}},
      {"combo_slider",
       {"combo_slider(identifier: 'w', bind: @v, max_value: 10, $);", "1", "5",
        [](TestView& view) {
          // This control is stepped with Up, where the plain slider uses Right.
          Focus(view.Control("w"));
          PressKey(Qt::Key_Up);
        }}},
      {"combobox",
       {"combobox(identifier: 'w', bind: @v, items: [{name: 'A', value: 'a'}, {name: 'B', "
        "value: 'b'}], $);",
        "'a'", "'b'", TypeIntoIt}},
      {"controllink",
       {"controllink(identifier: 'w', bind: @v, value_on: 1, value_off: 0, $);", "0", "1",
        ClickIt}},
      {"curveplot",
       {"curveplot(identifier: 'w', bind: @v, $);", "{curve_data: [[0, 0], [255, 255]]}",
        "{curve_data: [[0, 40], [255, 200]]}", ClickIt}},
      {"dialog", {"view dialog(identifier: 'w', name: 'Dialog', $) { static_text(name: 'x'); }"}},
      {"display_number", {"display_number(identifier: 'w', bind: @v, $);", "1", "2"}},
      {"display_text", {"display_text(identifier: 'w', bind: @v, $);", "'a'", "'b'"}},
      {"edit_number",
       {"edit_number(identifier: 'w', name: 'N', bind: @v, $);",
        "1",
        "2",
        TypeIntoIt,
        {},
        [](const TestView& view) {
          using qelvesklumo::controls::UI_BixStdEditNumber;
          // The control is made of several parts, and whether it can be edited shows in its field,
          // so that is what is asked.
          return !view.Control<UI_BixStdEditNumber>("w").GetField()->UI_IsDisabled();
        }}},
      {"edit_text", {"edit_text(identifier: 'w', bind: @v, $);", "'a'", "'b'", TypeIntoIt}},
      {"file_picker",
       {"file_picker(identifier: 'w', bind: @v, $);", "'/srv/a.txt'", "'/srv/b.txt'", TypeIntoIt}},
      {"flyout_menu", {"flyout_menu(items: [{name: 'One', bind: @v, value: 1}], $);"}},
      {"flyout_subview",
       {"flyout_subview(identifier: 'w', lumo_source: 'more.lumo', $);", "0", "1", {}, kServing}},
      {"group", {"group(identifier: 'w', name: 'G', $) { static_text(name: 'x'); }"}},
      {"guide_consumer", {"guide_consumer($) { static_text(name: 'x'); }"}},
      {"histogram",
       {"histogram(identifier: 'w', bind: @v, $);", "{black: [1, 5, 2]}", "{red: [4, 0, 9]}"}},
      {"hot_text_url",
       {"hot_text_url(identifier: 'w', name: 'Help', url: 'https://example.org/', bind: @v, $);",
        "'a'", "'b'"}},
      {"image", {"image(identifier: 'w', bind_view: @v, $);", "'a'", "'b'"}},
      {"inline_edit_number",
       {"inline_edit_number(identifier: 'w', bind: @v, $);", "1", "2", StepIt}},
      {"inline_edit_text",
       {"inline_edit_text(identifier: 'w', bind: @v, supports_inline_editing: true, $);", "'a'",
        "'b'",
        [](TestView& view) {
          // The text is first only shown. The click opens it for editing and gives it the focus,
          // which Type relies on, as it sends its keys without naming a control.
          view.Click("w");
          Type("new");
          if (!view.IsReleased()) PressKey(Qt::Key_Return);
        }}},
      {"knob", {"knob(identifier: 'w', name: 'Gain', bind: @v, $);", "0", "50", StepIt}},
      {"layout_script", {"layout_script(identifier: 'part', $);", "0", "1", {}, kServing}},
      {"link",
       {"link(identifier: 'w', bind: @v, value_on: 1, value_off: 0, $);", "0", "1", ClickIt}},
      {"link_button",
       {"link_button(identifier: 'w', name: 'More', action: @more, $);", "0", "1", ClickIt}},
      {"list",
       {"list(identifier: 'w', bind: @v, " + kItems + ", $);", "1", "2",
        [](TestView& view) {
          // From 'A', which the value 1 selects, Down leads to 'B', so `v` becomes 2.
          Focus(view.Control("w"));
          PressKey(Qt::Key_Down);
        }}},
      {"list_box", {"list_box(identifier: 'w', " + kTreeRows + ", $);", "0", "1", BrowseDown}},
      {"list_control",
       {"list_control(identifier: 'w', " + kTreeRows + ", $);", "0", "1", BrowseDown}},
      {"mode_switcher",
       {"mode_switcher(identifier: 'w', bind: @v, characters: 8, " + kItems + ", $);", "1", "2",
        StepIt}},
      {"multicolumn_tree",
       {"multicolumn_tree(identifier: 'w', " + kTreeRows + ", $);", "0", "1", BrowseDown}},
      {"ok_cancel_column", {"ok_cancel_column($);"}},
      {"ok_cancel_row", {"ok_cancel_row($);"}},
      {"ok_row", {"ok_row($);"}},
      {"optional",
       {"optional(identifier: 'w', bind: @v, value: 1, $) { static_text(name: 'x'); }", "1", "2"}},
      {"overlay", {"overlay($) { static_text(name: 'x'); }"}},
      {"panel",
       {"panel(identifier: 'w', bind: @v, value: 1, $) { static_text(name: 'x'); }", "1", "2"}},
      {"pin_selector", {"pin_selector(identifier: 'w', bind: @v, $);", "0", "4", StepIt}},
      {"placeholder", {"placeholder(width: 20, height: 20, $);"}},
      {"popup",
       {"popup(identifier: 'w', bind: @v, " + kItems + ", $);", "1", "2",
        [](TestView& view) {
          // The key goes to the popup without a click to open it first.
          Focus(view.Control("w"));
          PressKey(Qt::Key_Down);
        }}},
      {"popup_item", {"popup(bind: @v) { popup_item(name: 'A', value: 1, $); }"}},
      {"popup_listbox", {"popup_listbox(identifier: 'w', bind: @v, $);", "0", "1"}},
      {"popup_window",
       {"popup_window(identifier: 'w', bind: @v, $);", "'a.png'", "'b.png'", OpenAndCloseIt}},
      {"preset",
       {"preset(identifier: 'w', name: 'sample', bind: [[@v, 'V']], $);", "0", "1", nullptr,
        kInTemporaryPreferences}},
      {"preview",
       {"preview(identifier: 'w', bind_view: @v, bind_controller: @v, $);", "0", "1", PanIt}},
      {"progress_bar", {"progress_bar(identifier: 'w', bind: @v, $);", "1", "2"}},
      {"qel_edit_number", {"qel_edit_number(identifier: 'w', bind: @v, $);", "1", "2", TypeIntoIt}},
      {"qel_lock_button",
       {"qel_lock_button(identifier: 'w', bind: @v, $);", "0", "1", ClickIt, kLocked}},
      {"qel_scroll_bar",
       {"qel_scroll_bar(identifier: 'w', bind: @v, minLength: 100, minThickness: 16, $);", "0", "1",
        StepIt, kSpans}},
      {"qel_text_crawl",
       {"qel_text_crawl(identifier: 'w', text: 'News', width: 80, height: 30, $);"}},
      {"radio_button",
       {"radio_button(identifier: 'w', name: 'One', bind: @v, value: 1, $);", "0", "1", ClickIt}},
      {"radiogroup",
       {"radiogroup(identifier: 'w', $) { radio_button(name: 'A', bind: @v, "
        "value: 1); }",
        "0", "1"}},
      {"ref_point",
       {"ref_point(bind: @v, $);",
        "@top_left",
        "@center",
        {},
        {},
        [](const TestView& view) {
          // The sample has no identifier to look for, so the control is found by its class.
          return !view.First<qelui::controls::UI_ReferencePoint>().UI_IsDisabled();
        }}},
      {"reveal",
       {"reveal(identifier: 'w', name: 'More', bind: @v, value_on: 1, $);", "0", "1", ClickIt}},
      {"row", {"row($) { static_text(name: 'x'); }"}},
      {"search_box", {"search_box(identifier: 'w', bind: @v, $);", "0", "1"}},
      {"separator", {"separator(identifier: 'w', $);"}},
      {"sequence_list", {"sequence_list(identifier: 'w', $);"}},
      {"sft_tree", {"sft_tree(identifier: 'w', " + kTreeRows + ", $);", "0", "1", BrowseDown}},
      {"slider", {"slider(identifier: 'w', bind: @v, max_value: 10, $);", "1", "5", StepIt}},
      {"spin_button",
       {"spin_button(identifier: 'w', bind: @v, minLength: 100, minThickness: 16, $);", "0", "1",
        StepIt, kSpans}},
      {"static_text", {"static_text(identifier: 'w', name: 'Hello', $);"}},
      {"subview", {"subview(identifier: 'w', $) { static_text(name: 'x'); }"}},
      {"subview_root", {"view subview_root($) { static_text(name: 'x'); }"}},
      {"swatch",
       {"swatch(identifier: 'w', bind: @v, wants_focus: true, $);", "{r: 1, g: 0, b: 0}",
        "{r: 0, g: 0, b: 1}", PickAColour}},
      {"swatch_pair", {"swatch_pair(bind_first: @v, $);", "'red'", "'blue'"}},
      {"tab_group",
       {"tab_group(identifier: 'w', bind: @v, " + kItems + ", $) " + kPages, "1", "2",
        TurnThePage}},
      {"tab_group_vertical",
       {"tab_group_vertical(identifier: 'w', bind: @v, " + kItems + ", $) " + kPages, "1", "2",
        TurnThePage}},
      {"tab_view_legacy",
       {"tab_view_legacy(identifier: 'w', bind: @v, value: 1, $) "
        "{ static_text(name: 'x'); }",
        "1", "2"}},
      {"toggle_button",
       {"toggle_button(identifier: 'w', name: 'T', bind: @v, value_on: 1, value_off: 0, $);", "0",
        "1", ClickIt}},
      {"toggler",
       {"toggler(identifier: 'w', bind: @v, on_text: 'On', off_text: 'Off', $);", "0", "1",
        ClickIt}},
      {"unit_edit_number",
       {"unit_edit_number(identifier: 'w', bind: @v, $);", "1", "2", TypeIntoIt}},
  };
  return samples;
}

// The value is pasted in as script text: "'a'" gives `v: 'a';`, and a dictionary works the same
// way. While `on` is true `result` reads `v`. Once `on` is false `result` is 0 and `v` no longer
// counts for it, so one cell lets a test switch whether `v` matters. The cells `go` and `more` are
// there for the samples that name them, and `t` feeds the output `text`.
std::string Model(const Sample& sample) {
  return "interface: on: true; v: " + sample.value +
         "; hover: ''; t: ''; go: 0; more: 0; output: result <== on ? v : 0; text <== t;";
}

// The names are kept by hand and must follow the text in Model. The output `text` is not among
// them.
const std::vector<std::string>& ModelCells() {
  static const std::vector<std::string> cells = {"on", "v", "hover", "t", "go", "more", "result"};
  return cells;
}

namespace {

// Where the arguments of the call around `at` begin and end, within the brackets.
std::pair<std::size_t, std::size_t> ArgumentsAround(const std::string& layout, std::size_t at) {
  // Goes back from `at` and counts the closing brackets it meets, so that whole groups are passed
  // over. In "popup(items: [{value: 1}], $)" the depth rises to 2 at the brace, is back at 0 after
  // the square bracket, and the round one then ends the search. `begin` is the place just after
  // it. Quotes are not looked at, so brackets within a quoted text of a sample must come in pairs.
  std::size_t begin = at;
  for (int depth = 0; begin > 0; --begin) {
    const char c = layout[begin - 1];
    if (c == ')' || c == ']' || c == '}') ++depth;
    if (c == '(' || c == '[' || c == '{') {
      // An opening bracket that nothing seen so far has closed is the one around `at`.
      if (depth == 0) break;
      --depth;
    }
  }
  // The same search forwards, with the brackets changing roles. `end` is the place of the closing
  // bracket itself, so the range holds the arguments without either bracket. With no bracket
  // around `at` the range is the whole layout.
  std::size_t end = at;
  for (int depth = 0; end < layout.size(); ++end) {
    const char c = layout[end];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) break;
      --depth;
    }
  }
  return {begin, end};
}

// The arguments of a call, split at its commas that no bracket or quote holds.
std::vector<std::string> SplitArguments(std::string_view arguments) {
  // Starts with one empty part, so there is always a last part to add to, and an empty text gives
  // a single empty part. As an example, "name: 'A, B', items: [1, 2], $" gives three parts, since
  // the first comma is in quotes and the third in brackets.
  std::vector<std::string> parts(1);
  int depth = 0;
  char quote = 0;
  for (const char c : arguments) {
    // Within quotes only the same kind of quote ends the text, so brackets, commas and the other
    // kind are plain characters. The quotes themselves stay in the part. A backslash has no
    // special meaning.
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      --depth;
    } else if (c == ',' && depth == 0) {
      parts.emplace_back();
      // Leaves out the comma, which belongs to neither part.
      continue;
    }
    parts.back() += c;
  }
  for (std::string& part : parts) {
    // A part of nothing but spaces is emptied here, as find_first_not_of gives npos. On the empty
    // part the next line then adds 1 to npos, which makes 0, and erases nothing.
    part.erase(0, part.find_first_not_of(' '));
    part.erase(part.find_last_not_of(' ') + 1);
  }
  return parts;
}

}  // namespace

// Writes the sample's layout with `parameters` in place of the `$` and without the argument named
// `without`, if there is one. For the checkbox, "alt: 'x'" and "bind" give "checkbox(identifier:
// 'w', name: 'Box', alt: 'x');". Only the call that holds the `$` is changed, so an argument of a
// call around it or within its braces stays.
std::string Layout(const Sample& sample, const std::string& parameters, std::string_view without) {
  std::string layout = sample.layout;
  // The sample must have a `$`. Without one, find gives npos, which is no place in the text to
  // search from.
  const auto [begin, end] = ArgumentsAround(layout, layout.find('$'));
  std::string arguments;
  for (const std::string& part :
       SplitArguments(std::string_view(layout).substr(begin, end - begin))) {
    if (part.empty()) continue;
    // The colon makes the whole name count: "bind" removes `bind: @v` but leaves `bind_view: @v`.
    if (!without.empty() && part.starts_with(std::string(without) + ':')) continue;
    // With nothing to put in, the `$` goes together with its comma, so "row($)" becomes "row()".
    if (part == "$" && parameters.empty()) continue;
    // The comma is written before an argument and only if one precedes it, so leaving out the
    // first or the last one leaves no stray comma.
    if (!arguments.empty()) arguments += ", ";
    arguments += part == "$" ? parameters : part;
  }
  // Done last, because `begin` and `end` are places in the unchanged text. The brackets around the
  // arguments stay.
  return layout.replace(begin, end - begin, arguments);
}

// Gives the names in the order of the program's table and not from Samples, so that a widget
// without a sample is among them too.
std::vector<std::string> WidgetNames() {
  std::vector<std::string> names;
  for (const auto& entry : qelvesklumo::GetWidgetFactoryTable())
    names.emplace_back(entry.mWidget.view());
  return names;
}

}  // namespace test_support
