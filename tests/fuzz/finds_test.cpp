/*
 * Runs the inputs saved from earlier fuzzing through the harness of their kind again, and checks
 * that the grammar can still produce every available widget. A file's extension picks its harness,
 * so a new find needs only to be put in the folder. A crash ends the whole run, while a slow input
 * fails its test and lets the others go on.
 */
#include <fuzz/driver/Grammar.h>
#include <fuzz/harness/Harnesses.h>
#include <qelvesklumo/view/widget/WidgetFactory.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace fuzz {
namespace {

const std::filesystem::path kFolder = FUZZ_DIR;

// What the fuzzers take for a hang.
constexpr std::chrono::seconds kLongestRun{10};

// A find that has come back ends the process, so its name is written first.
void Replay(const std::string& target, void (*run)(std::string_view)) {
  for (const auto& file : std::filesystem::directory_iterator(kFolder / "finds")) {
    // extension() includes the dot, as in ".model".
    if (file.path().extension() != '.' + target) continue;
    // std::endl flushes, so the name is out even if the next call aborts.
    std::cout << file.path().filename() << std::endl;
    std::ifstream in(file.path(), std::ios::binary);
    const std::string input(std::istreambuf_iterator<char>(in), {});

    const auto start = std::chrono::steady_clock::now();
    run(input);
    // Checked only after the run has returned; it does not interrupt one that hangs.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kLongestRun)
        << file.path().filename() << " is slow again.";
  }
}

TEST(Finds, OfExpressions) { Replay("expression", RunExpression); }
TEST(Finds, OfModels) { Replay("model", RunModel); }
TEST(Finds, OfLayouts) { Replay("layout", RunLayout); }
TEST(Finds, OfViews) { Replay("view", RunView); }

TEST(Grammar, MakesEveryWidget) {
  const Grammar grammar(kFolder / "grammar");
  Dice dice(1);
  std::string layouts;
  for (int count = 0; count < 2000; ++count)
    layouts += '\n' + grammar.Make("view_1", dice);

  for (const tamrel::name_t widget : qelvesklumo::GetAvailableWidgetNames()) {
    // The line break before the name and the bracket after it keep a name from matching inside a
    // longer one, as "button" would in "radio_button(".
    EXPECT_NE(layouts.find('\n' + std::string(widget.view()) + '('), std::string::npos)
        << widget.view() << " is missing from fuzz/grammar/widgets.txt.";
  }
}

}  // namespace
}  // namespace fuzz
