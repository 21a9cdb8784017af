#include <tests/support/view/TestView.h>
#include <tests/view/Probe.h>

#include <sstream>
#include <string_view>

namespace qelvesklumo {
namespace {

using namespace test_support;

// Whether every multi-byte sequence of `text` is whole.
bool IsWholeUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead & 0xC0) == 0x80 || at + length > text.size()) return false;
    for (std::size_t next = at + 1; next < at + length; ++next) {
      if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

TEST(ScriptErrors, ANestedViewsErrorHasNoEmptyLinesAndEachPlaceOnce) {
  const auto loadAgain = [](name_t widget, const dictionary_t&, const WidgetNode&,
                            const FactoryToken& token) -> UI_QELClientWidgetLumoAdapter* {
    if (widget != "again"_name) return nullptr;
    std::istringstream stream(LayoutScript("view subview() { again(); }"));
    UI_Lumo(nullptr).ParseSubviewLumoScript(stream, token);
    return nullptr;
  };
  const auto configure = [&](UI_Lumo& host) { host.SetClientWidgetAdpaterFactory(loadAgain); };
  const std::string error = ErrorOfOpening("", "again();", {.configure = configure});
  EXPECT_EQ(error.find("\n\n"), std::string::npos) << error;
  EXPECT_TRUE(error.ends_with("^^^\n")) << error;
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(ScriptErrors, TheCaretLineCutsNoCharacterInTwo) {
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
