/*
 * Puts the widgets of another layout in the place of one widget. The factory opens a level of
 * inclusion, fetches the text from the host and parses it directly under the requesting widget's
 * parent, which is why it returns an empty node. Names in the text are looked up among the
 * widget's arguments first and in the view's layout sheet second. Separate limits on nested
 * inclusions, on the depth of parents and on the number of inclusions stop layouts that include
 * themselves.
 */
#include <qelvesklumo/adaptors/containers/LayoutScript.h>

#include <qelcore/debug/CodeProfiler.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/view/UI_LumoSignalCallbackSuite.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>
#include <qelvesklumo/view/widget/WidgetParsing.h>
#include <qelvesklumo/library/layout/lumo_parser.hpp>

#include <sstream>
#include <stdexcept>
#include <string>

namespace qelvesklumo {
namespace {

constexpr Parameter<std::string> kIdentifier{"identifier"_name, kNoDefault,
                                             "The name of the layout."};
constexpr Parameter<int> kLayoutId{"layoutId"_name, kNoDefault, "Tells several uses of it apart."};

constexpr ParameterInfo kParameters[] = {kIdentifier, kLayoutId};

// It makes no widget of its own: its layout's widgets take what they declare.
// It reads none of the common parameters: the included layout's widgets read their own.
constexpr WidgetDeclaration kDeclaration = [] {
  WidgetDeclaration declaration = DeclareContainer(kParameters, {});
  declaration.mReadsCommonParameters = false;
  return declaration;
}();

// Each of its other parameters is a variable of the included layout, of any type.
std::optional<any_regular_t> FindVariable(const ParsedParameters& params, name_t name) {
  return Parameter<any_regular_t>(name, kNoDefault, {}).Find(params);
}

constexpr int kMaxNesting = 64;
constexpr int kProfilingLevel = 8;

// One level of inclusion, during which the view prefixes new identifiers with `name`.
class Inclusion {
 public:
  Inclusion(UI_LumoViewHolder& view, const qelcore::UTF16String& name) : mView(view) {
    // Checked before anything changes, because a constructor that throws gets no destructor call
    // to undo its work. The count starts at 0, so the 64th level finds 63 and passes, and the 65th
    // finds 64 and throws.
    if (sNesting == kMaxNesting) throw std::runtime_error("layout_script: nesting too deep.");
    mView.AppendToChildrenLayoutIdentifier(name);
    ++sNesting;
  }
  Inclusion(const Inclusion&) = delete;
  Inclusion& operator=(const Inclusion&) = delete;
  ~Inclusion() {
    --sNesting;
    mView.RestorePreviousChildrenLayoutIdentifier();
  }

 private:
  // Shared by all views; it counts the Inclusion objects that are alive.
  static inline int sNesting = 0;

  UI_LumoViewHolder& mView;
};

// The parser limits the depth of each text, but not that of texts included in one another.
void RequireRoomBelow(const WidgetNode& parent) {
  int depth = 0;
  for (const WidgetNode* node = parent.mParent.get(); node; node = node->mParent.get()) {
    // Counts the ancestors of `parent` without `parent` itself; one fewer than the maximum still
    // passes.
    if (++depth == tamrel::max_view_nesting) throw std::runtime_error("Views nested too deeply.");
  }
}

qelcore::UTF16String ReadLayoutId(const ParsedParameters& params) {
  const std::optional<int> id = kLayoutId.Find(params);
  // Without the parameter nothing is added to the name. An identifier "panel" with a layoutId of 2
  // gives the prefix "panel2".
  return id ? qelcore::string::UTF8to16(std::to_string(*id)) : qelcore::UTF16String();
}

boost::shared_array<char> FetchLayout(const qelcore::UTF16String& name) {
  const auto* host = UI_LumoManager::Instance()->GetSignalCallbackSuite();
  // The same exception that calling an empty std::function throws.
  if (!host) throw std::bad_function_call();
  return host->mGetLayoutStream(name);
}

void ParseInPlace(const char* layout, const DeclaredRequest& request) {
  tamrel::sheet_t& sheet = *request.View().GetLayoutSheet();

  tamrel::virtual_machine_t machine;
  machine.set_variable_lookup([&](name_t name) {
    // An argument hides a cell of the same name, and is found without evaluating the waiting
    // layouts.
    if (auto parameter = FindVariable(request.arguments, name)) return *std::move(parameter);
    // Has to come before the lookup below, which would otherwise read the sheet while layouts are
    // still waiting.
    UI_LumoManager::Instance()->EvaluateWaitingLayouts();
    return tamrel::lumo_variable_lookup(sheet, name);
  });

  std::istringstream script(layout);
  ParseWidgets(script, /*name=*/{}, request.parent, request.token, machine);
}

}  // namespace

const WidgetDeclaration& QEL_LayoutScriptDeclaration() { return kDeclaration; }

WidgetNode QEL_LayoutScriptAdapterFactory(const WidgetRequest& widget) {
  const qelcore::debug::CodeProfiler profile("qelvesklumo::QEL_LayoutScriptAdapterFactory()",
                                             kProfilingLevel);

  const DeclaredRequest request(widget, kDeclaration);
  // Done before the inclusion starts, so that a refusal leaves the view's prefix untouched.
  RequireRoomBelow(request.parent);
  const qelcore::UTF16String name = qelcore::string::UTF8to16(kIdentifier(request.arguments));
  // The id goes into the prefix but not into the name that is fetched, so several uses share one
  // text and still get distinct identifiers. The object must live until the function ends, since
  // parsing relies on its prefix; its destructor restores the previous one, also after an
  // exception.
  const Inclusion inclusion(request.View(), name + ReadLayoutId(request.arguments));
  // A null layout skips the rest and spends none of the budget.
  if (const auto layout = FetchLayout(name)) {
    if (!UI_LumoManager::Instance()->SpendLayoutBudget()) {
      throw std::runtime_error("layout_script: too many inclusions.");
    }
    ParseInPlace(layout.get(), request);
    UI_LumoManager::Instance()->EvaluateAfterInclusion(request.View());
  }
  return {};
}

}  // namespace qelvesklumo
