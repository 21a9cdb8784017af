/*
 * Opens scripts that fail and checks the text of the resulting error, in which a message is
 * followed by places in the scripts, from a "File: " line to a caret line. PlacesOf cuts these
 * places out of the text, and ExpectEachPlaceOnce requires at least one and no two alike. Several
 * cases fail inside nested views, where the places run from the innermost script outwards, and
 * then also check that no view is left.
 */
#include <tests/support/view/TestView.h>
#include <tests/view/Probe.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace test_support;

// Whether every multi-byte sequence of `text` is whole.
bool IsWholeUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The first byte gives the length: 0xC3 0xA9 starts with 0xC3 and so takes two bytes. Cut
    // after 0xC3, the text is too short for that; cut before 0xA9, it goes on with a continuation
    // byte where a first byte is due. Both fail.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead & 0xC0) == 0x80 || at + length > text.size()) return false;
    for (std::size_t next = at + 1; next < at + length; ++next) {
      if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

// The places of an error's report, each from its "File: " line to its caret line, in order.
std::vector<std::string> PlacesOf(std::string_view error) {
  std::vector<std::string> places;
  for (std::size_t at = error.find("File: "); at != std::string_view::npos;
       at = error.find("File: ", at)) {
    const std::size_t end = error.find("^^^\n", at);
    // A last place without a caret line is left out.
    if (end == std::string_view::npos) break;
    // The 4 takes in the carets and their line break. The next search starts at the carets, so it
    // cannot find the same "File: " again.
    places.emplace_back(error.substr(at, end + 4 - at));
    at = end;
  }
  return places;
}

void ExpectEachPlaceOnce(const std::string& error) {
  std::vector<std::string> places = PlacesOf(error);
  EXPECT_FALSE(places.empty()) << error;
  // Sorting puts equal places side by side for adjacent_find. Whole texts are compared, so two
  // lines of one file are different places.
  std::ranges::sort(places);
  EXPECT_EQ(std::ranges::adjacent_find(places), places.end()) << error;
}

TEST(ScriptErrors, ANestedViewsErrorHasNoEmptyLinesAndEachPlaceOnce) {
  const auto loadAgain = [](name_t widget, const dictionary_t&, const WidgetNode&,
                            const FactoryToken& token) -> UI_QELClientWidgetLumoAdapter* {
    if (widget != "again"_name) return nullptr;
    // The subview holds again() itself, so the error passes out through a parse inside a parse.
    std::istringstream stream(LayoutScript("view subview() { again(); }"));
    UI_Lumo(nullptr).ParseSubviewLumoScript(stream, token);
    return nullptr;
  };
  const auto configure = [&](UI_Lumo& host) { host.SetClientWidgetAdpaterFactory(loadAgain); };
  const std::string error = ErrorOfOpening("", "again();", {.configure = configure});
  EXPECT_EQ(error.find("\n\n"), std::string::npos) << error;
  EXPECT_TRUE(error.ends_with("^^^\n")) << error;
  ExpectEachPlaceOnce(error);
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(ScriptErrors, AnErrorThroughSeveralNestedFilesShowsEachPlaceOnceInnermostFirst) {
  const std::map<std::string, std::string> files = {
      {"outer.lumo",
       "layout outer\n{\n view subview() {\n  flyout_subview(lumo_source: "
       "'inner.lumo');\n }\n}\n"},
      {"inner.lumo", "layout inner\n{\n view subview() {\n\n  checkbox(bind: @nothing);\n }\n}\n"},
      {"self.lumo",
       "layout self\n{\n view subview() {\n  flyout_subview(lumo_source: "
       "'self.lumo');\n }\n}\n"},
  };
  const std::string chain = ErrorOfOpening(
      "", "layout l {\n view dialog() {\n  flyout_subview(lumo_source: 'outer.lumo');\n }\n}",
      {.resources = files});
  ExpectEachPlaceOnce(chain);
  std::vector<std::string> files_named;
  for (const std::string& place : PlacesOf(chain)) {
    files_named.push_back(place.substr(0, place.find('\n')));
  }
  EXPECT_EQ(files_named, (std::vector<std::string>{"File: inner.lumo", "File: outer.lumo",
                                                   "File: layout description"}))
      << chain;

  // self.lumo includes itself until the nesting limit stops it, so the error passes the same place
  // repeatedly on its way out and must still show it once.
  const std::string limit = ErrorOfOpening(
      "", "layout l {\n view dialog() {\n  flyout_subview(lumo_source: 'self.lumo');\n }\n}",
      {.resources = files});
  EXPECT_TRUE(limit.starts_with("View nesting too deep.\n")) << limit;
  ExpectEachPlaceOnce(limit);
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(ScriptErrors, APlaceInANestedViewNamesTheFileThatItStandsIn) {
  const std::string self =
      "layout self\n{\n view subview() {\n  popup_window(lumo_source: 'self.lumo');\n }\n}\n";
  const std::string error = ErrorOfOpening(
      "", "layout l {\n view dialog() {\n\n  popup_window(lumo_source: 'self.lumo');\n }\n}",
      {.resources = {{"self.lumo", self}}});
  EXPECT_EQ(
      error,
      "popup_window: recursive lumo_source self.lumo\n"
      "File: self.lumo\nLine 00004: popup_window(lumo_source: 'self.lumo');\nchar 00000: ^^^\n"
      "File: layout description\n"
      "Line 00004: popup_window(lumo_source: 'self.lumo');\nchar 00000: ^^^\n");
  EXPECT_EQ(ViewCount(), 0U);
}

// A widget shows its cell's first value only once the whole script has been read; a value that it
// cannot show is still an error at that widget, and not at a later one.
TEST(ScriptErrors, AValueThatAWidgetCannotShowIsAnErrorAtThatWidget) {
  // Of two widgets that cannot show their values, the first is the one in error.
  for (const char* later :
       {"  checkbox(name: 'Shown', bind: @count);\n", "  edit_text(bind: @count);\n"}) {
    const std::string error = ErrorOfOpening(
        "interface: count: 5; label: 'Count';",
        std::string("layout l {\n view dialog() {\n  static_text(bind_view: @label);\n"
                    "  edit_text(bind: @count);\n") +
            later + " }\n}");
    EXPECT_EQ(error,
              "bad_cast: double -> string_t:version_1:tamrel\n"
              "File: layout description\nLine 00004: edit_text(bind: @count);\nchar 00000: ^^^\n")
        << later;
    EXPECT_EQ(ViewCount(), 0U);
  }
}

TEST(ScriptErrors, TheCaretLineCutsNoCharacterInTwo) {
  // The first script starts with a three-byte mark and the second has two-byte letters shortly
  // before its mistake, so an excerpt cut by bytes could split one of them.
  for (const std::string_view layout : {
           "\xEF\xBB\xBFlayout l { view dialog() { checkbox(); } }",
           "layout l { view dialog() { static_text(name: \"\xC3\xA9t\xC3\xA9\" chekbox(); } }",
       }) {
    const std::string error = ErrorOfOpening("", layout);
    EXPECT_NE(error.find("^^^"), std::string::npos) << error;
    EXPECT_TRUE(IsWholeUtf8(error)) << error;
  }
}

}  // namespace
}  // namespace qelvesklumo
