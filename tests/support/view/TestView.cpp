/*
 * Opens a view from a model script and a layout script in a host of its own, and acts on it
 * through simulated clicks and keys. The constructor makes the host and the sheet, installs the
 * action handler, runs the callbacks of the options and leaves parsing and showing to Replace.
 * Controls are looked up through the holder behind the host's view handle, so a lookup after a
 * release throws. Cells are read and set through SheetOf, which chooses between the layout's sheet
 * and the model.
 */
#include <tests/support/view/TestView.h>

#include <qelui/paint/Supplier.h>
#include <qelui/ui/UI_Container.h>
#include <qelvesklumo/view/UI_LumoDialog.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ScopedSkinGeneration.h>
#include <tests/support/ui/WhenModal.h>
#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QRegularExpression>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace test_support {
namespace {

using qelui::PointI32;
using qelui::utility::ModKeys;
using tamrel::any_regular_t;
using tamrel::name_t;

// How far in from the left edge Click aims, unless the middle is nearer: a control 100 wide is
// clicked at 8, one 10 wide at 5.
constexpr float kLeftEnd = 8;

// Searches the whole script for the pattern. No multiline option is set, so `^` stands for the
// start of the script and not of each line.
bool Matches(std::string_view script, const char* pattern) {
  return QString::fromUtf8(QByteArrayView(script)).contains(QRegularExpression(pattern));
}

// Turns a null pointer into an exception. `what` completes the sentence, so "root" gives "The view
// has no root."
template <typename T>
T& Require(T* object, std::string_view what) {
  if (!object) throw std::logic_error("The view has no " + std::string(what) + ".");
  return *object;
}

}  // namespace

// Serves resources and named layout scripts from one map, which it moves out of the options. The
// other options stay usable for the TestView constructor.
class TestView::TestHost final : public qelvesklumo::UI_Lumo {
 public:
  explicit TestHost(ViewOptions& options)
      : UI_Lumo(qelui::paint::GetDefaultSupplier()),
        mResources(std::move(options.resources)),
        mSkins(options.skinGeneration) {
    SetUseVantorPolicy(options.vantorPolicy);
    // Without resources the host keeps whatever provider it already has.
    if (mResources.empty()) return;
    SetResourceProvider([this](name_t name) {
      // A name that is not in the map gets an empty entry there, so the provider answers with no
      // bytes and does not throw.
      const std::string& bytes = mResources[name.c_str()];
      return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    });
  }

  // Members are destroyed after this body, so mResources and the skin generation are still there
  // while the resources are released.
  ~TestHost() override { ReleaseLumoResources(); }

  boost::shared_array<char> GetLayoutStream(const qelcore::UTF16String& name) override {
    const std::string& script = mResources[qelcore::string::UTF16to8(name)];
    if (script.empty()) return {};
    // One element more than the script has, and all zeroed by the `()`. The copy below does not
    // write a terminator, so this last zero ends the text.
    boost::shared_array<char> text(new char[script.size() + 1]());
    script.copy(text.get(), script.size());
    return text;
  }

 private:
  std::map<std::string, std::string> mResources;
  ScopedSkinGeneration mSkins;
};

TestView::TestView(std::string_view model, std::string_view layout, ViewOptions options)
    : mHost(std::make_unique<TestHost>(options)),
      mSheet(MakeSheet(model)),
      mExtraSheets(std::move(options.extraSheets)) {
  // The action is recorded first, so a handler that reads Actions() finds it there. The handler is
  // called through a copy, which lets it replace itself with OnAction while it runs.
  mHost->SetActionHandler([this](name_t action, const any_regular_t& value) {
    mActions.push_back({action.c_str(), value});
    if (const auto handler = mOnAction) handler(action, value);
  });
  if (options.configure) options.configure(*mHost);
  if (options.prepare) {
    options.prepare(*mSheet);
    // Brings the cells that depend on the prepared ones up to date before the layout is parsed
    // against the sheet.
    mSheet->update();
  }
  Replace(layout);
}

// Releases before any member is destroyed, so an action reported meanwhile still finds mActions
// and mOnAction. If the constructor throws, this does not run, and the destructor of TestHost
// releases instead.
TestView::~TestView() { Release(); }

void TestView::Replace(std::string_view layout) {
  std::istringstream script(LayoutScript(layout));
  qelvesklumo::UI_QELLumoRoot* root =
      mHost->ParseLumoScript(script, {.mVeskSheet = mSheet,
                                      .mExtraSheets = mExtraSheets,
                                      .mUseVantorPolicy = mHost->GetUseVantorPolicy()});
  // With no root there is nothing to show, and the call returns without an error.
  if (!root) return;

  root->GetRootContainer()->UI_Show(true);
  Window().show();
  Activate(Window());
}

// Asks the handle directly, because Holder would throw once the view is gone.
bool TestView::IsReleased() const { return !mHost->GetViewHandle().Lock(); }

qelvesklumo::UI_Lumo& TestView::Host() const { return *mHost; }

// The pointer locked here is let go on return, so the reference does not keep the holder alive.
// Don't hold on to it across Release or Replace.
qelvesklumo::UI_LumoViewHolder& TestView::Holder() const {
  return Require(mHost->GetViewHandle().Lock().get(), "holder any more");
}

qelvesklumo::UI_LumoDialog& TestView::Dialog() const {
  return qelcore::utility::StrictCast<qelvesklumo::UI_LumoDialog>(mHost->GetView().get());
}

QWidget& TestView::Window() const {
  return *Require(Holder().GetRootContainer().get(), "root").UI_GetPlatformView();
}

bool TestView::HasControl(std::string_view identifier) const {
  return Holder().GetControl(qelcore::string::UTF8to16(identifier)) != nullptr;
}

qelui::ui::UI_Node& TestView::FindControl(std::string_view identifier) const {
  return Require(Holder().GetControl(qelcore::string::UTF8to16(identifier)).get(),
                 "control \"" + std::string(identifier) + '"');
}

// Searches breadth-first: nodes are taken from the front and their children added at the back. A
// match directly under the root is therefore found before a deeper one, even if the deeper one
// sits in an earlier branch.
qelui::ui::UI_Node& TestView::FindFirst(
    const std::function<bool(const qelui::ui::UI_Node&)>& is) const {
  std::vector<qelui::ui::UI_Node*> waiting{Holder().GetRootContainer().get()};
  while (!waiting.empty()) {
    qelui::ui::UI_Node* node = waiting.front();
    waiting.erase(waiting.begin());
    if (!node) continue;
    if (is(*node)) return *node;
    if (auto* container = dynamic_cast<qelui::ui::UI_Container*>(node)) {
      for (std::size_t child = 0; child < container->ChildCount(); ++child) {
        waiting.push_back(container->ChildGet(child).get());
      }
    }
  }
  throw std::logic_error("The view has no such node.");
}

bool TestView::HasFocus(std::string_view identifier) const {
  return Control(identifier).UI_HasKeyboardFocus();
}

qelui::RectI32 TestView::Frame(std::string_view identifier) const {
  const QWidget& peer = Peer(identifier);
  // Maps the widget's own origin through all its parents: a control at (5, 6) in a panel at (10,
  // 20) of the window gives (15, 26).
  const QPoint origin = peer.mapTo(peer.window(), QPoint());
  return {origin.x(), origin.y(), peer.width(), peer.height()};
}

PointI32 TestView::Size() const { return {Window().width(), Window().height()}; }

void TestView::Click(std::string_view identifier, ModKeys keys) {
  const qelui::PointF32 middle = Control(identifier).UI_GetLocalRectF(false).Center();
  // The qualification is needed, since a plain Click would find the member function.
  test_support::Click(
      Control(identifier),
      {.at = qelui::PointF32{std::min(kLeftEnd, middle.x), middle.y}, .keys = keys});
}

void TestView::Type(std::string_view identifier, std::string_view text) {
  Activate(Window());
  // A refusal is reported but does not stop the function, so the keys below are still sent.
  EXPECT_TRUE(Control(identifier).UI_GainKeyboardFocus(qelui::ui::FocusReason::kTabForward))
      << identifier << " does not take the focus.";
  // Selects all the text, so that what is typed next replaces it.
  PressKey(Qt::Key_A, qelui::utility::kCommandKey);
  // Typing an empty text would leave the selection as it is, so it is deleted instead.
  if (text.empty()) PressKey(Qt::Key_Delete);
  test_support::Type(text);
}

void TestView::Press(Qt::Key key, ModKeys keys) {
  Activate(Window());
  PressKey(key, keys);
}

void TestView::Resize(PointI32 size) {
  Window().resize(size.x, size.y);
  ProcessEvents();
}

void TestView::RunModal(std::function<void()> user) {
  // Offscreen, a hidden window keeps the focus, and so would not be activated when it comes back.
  Dialog().UI_Show(false);
  Window().windowHandle()->destroy();
  // Has to exist before Show, which does not return until `user` has ended the modal run.
  const WhenModal whenModal(std::move(user));
  Holder().GetQELLumoRoot()->Show();
}

// An input cell of the layout sheet hides a model cell of the same name. Once the view is released
// the model answers for every name.
tamrel::sheet_t& TestView::SheetOf(name_t cell) const {
  const auto view = mHost->GetViewHandle().Lock();
  return view && view->GetLayoutSheet()->has_input(cell) ? *view->GetLayoutSheet() : *mSheet;
}

any_regular_t TestView::Cell(std::string_view name) const {
  return SheetOf(name_t(name)).get(name_t(name));
}

void TestView::Set(std::string_view name, const any_regular_t& value) {
  tamrel::sheet_t& sheet = SheetOf(name_t(name));
  sheet.set(name_t(name), value);
  sheet.update();
  qelvesklumo::UI_Lumo::RunRootBehavior();
}

std::vector<std::string> TestView::ActionNames() const {
  std::vector<std::string> names;
  for (const Action& action : mActions) {
    names.push_back(action.name);
  }
  return names;
}

// Evaluates in a machine of its own with no variable lookup installed, so the expression cannot
// read a sheet's cells.
any_regular_t Value(std::string_view expression) {
  std::istringstream text{std::string(expression)};
  tamrel::array_t tokens;
  tamrel::expression_parser(text, {}).require_expression(tokens);
  return tamrel::virtual_machine_t().value_of(tokens);
}

// A view that opens is released again before the empty string is returned. Only exceptions derived
// from std::exception are turned into text; others pass through.
std::string ErrorOfOpening(std::string_view model, std::string_view layout, ViewOptions options) {
  try {
    const TestView view(model, layout, std::move(options));
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

// Wraps a bare body, so "interface: a: 1;" is parsed as "sheet test { interface: a: 1; }". The
// host here serves only to parse and is gone afterwards, while the sheet lives on through its
// shared pointer.
qelvesklumo::SheetSharedPtr MakeSheet(std::string_view model) {
  std::istringstream script(Matches(model, R"(^\s*sheet\b)")
                                ? std::string(model)
                                : "sheet test { " + std::string(model) + "\n}\n");
  auto sheet = qelvesklumo::UI_Lumo(nullptr).ParseVeskScript(script, nullptr, "model");
  sheet->update();
  return sheet;
}

// Adds only the layers that are missing. `checkbox(...)` gets a dialog and then a layout around
// it, `view dialog(...) {...}` gets only the layout, and a script that starts with "layout" is
// returned unchanged.
std::string LayoutScript(std::string_view layout) {
  std::string script(layout);
  if (Matches(script, R"(^\s*layout\b)")) return script;
  if (!Matches(script, R"(\bview\s+\w+\()")) {
    script = R"(view dialog(name: "Test", placement: @place_column) { )" + script + "\n}";
  }
  return "layout test { " + script + "\n}\n";
}

void ExpectEachShown(ShownCases cases,
                     const std::function<std::string(std::string_view parameters)>& shown) {
  for (const auto& [parameters, text] : cases) {
    EXPECT_EQ(shown(parameters), text) << parameters;
  }
}

}  // namespace test_support
