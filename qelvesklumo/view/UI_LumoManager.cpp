#include <qelvesklumo/view/UI_LumoManager.h>

#include <qelappsupport/feature/Features.h>
#include <qelcore/config/Client.h>
#include <qelcore/debug/Assert.h>
#include <qelcore/debug/CodeProfiler.h>
#include <qelvesklumo/view/ScriptErrors.h>
#include <qelvesklumo/view/UI_LayoutTheme.h>
#include <qelvesklumo/view/UI_LumoSignalCallbackSuite.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <qelvesklumo/view/widget/FactoryToken.h>
#include <qelvesklumo/view/widget/WidgetFactory.h>
#include <qelvesklumo/view/widget/WidgetParsing.h>
#include <qelvesklumo/library/binding/behavior.hpp>
#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/layout/lumo_callback_suite.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace qelvesklumo {
namespace {

using qelcore::debug::CodeProfiler;

constexpr int kMaxViewNesting = 64;
constexpr std::string_view kLayoutSource = "layout description";

constexpr int kProfileWhole = 6;
constexpr int kProfileStage = 7;

#if defined(__aarch64__)
constexpr name_t kArchitecture = "arm64"_name;
#else
constexpr name_t kArchitecture = "x64"_name;
#endif

// Never destroyed: a host's static object may release its view at any point of the process's exit,
// and the controls of views that nobody released must not go after the toolkit has.
std::shared_ptr<UI_LumoManager>& TheInstance() {
  static auto& instance = *new std::shared_ptr<UI_LumoManager>;
  return instance;
}

void MakeMissingSheets(ParserParams& params) {
  if (!params.mVeskSheet) {
    params.mVeskSheet = std::make_shared<tamrel::sheet_t>();
    params.mVeskSheet->update();
  }
  if (!params.mLayoutSheet) {
    params.mLayoutSheet = std::make_shared<tamrel::sheet_t>();
    params.mLayoutSheet->vm_m.set_variable_lookup([&sheet = *params.mLayoutSheet](name_t name) {
      return tamrel::lumo_variable_lookup(sheet, name);
    });
  }
}

FactoryToken MakeToken(UI_LumoViewHolder& view, const ParserParams& params,
                       const HostSettings& host) {
  FactoryToken token(params, host, &view);
  if (host.mActionHandler) token.mActionHandler = view.GetHandle().Guard(host.mActionHandler);
  return token;
}

std::string_view SourceName(const ParserParams& params) {
  return params.mSourceName.empty() ? kLayoutSource : std::string_view(params.mSourceName);
}

void ParseLayout(std::istream& layout, std::string_view name, const FactoryToken& token,
                 tamrel::virtual_machine_t& machine) {
  const CodeProfiler stage("qelvesklumo::UI_LumoManager::CreateView - tamrel::parse()",
                           kProfileStage);
  ParseWidgets(layout, name, WidgetNode(), token, machine);
}

// A widget's error carries the widget's position already; one of the layout engine's own, such as
// a conflict of alignments, gets the position of the view. A length error keeps its kind.
void EvaluateLayout(UI_LumoViewHolder& view) {
  const CodeProfiler stage("qelvesklumo::UI_LumoManager::CreateView - evaluate()", kProfileStage);
  try {
    view.Evaluate();
  } catch (const tamrel::stream_error_t&) {
    throw;
  } catch (const std::length_error&) {
    // A guide consumer's negative count, which the host gets as it is, already placed.
    throw;
  } catch (const std::exception& error) {
    throw tamrel::stream_error_t(error, view.GetViewPosition());
  }
}

// Shows the first line of the script that would have gone one level too deep.
[[noreturn]] void ThrowNestingTooDeep(std::istream& layout, std::string_view name) {
  tamrel::line_position_t start = make_stream_error_formatter(layout, name);
  start.offset_m = 0;
  ThrowFormatted(tamrel::stream_error_t("View nesting too deep.", start));
}

void SetInitialFocus(const ViewHandle& view) {
  if (UI_QELLumoRoot* root = view.GetRoot()) root->SetInitialFocus();
}

template <typename Function>
std::shared_ptr<const Function> ShareUnlessEmpty(Function function) {
  return function ? std::make_shared<const Function>(std::move(function)) : nullptr;
}

}  // namespace

// Counts one view under construction and points the shared machine at its layout sheet. The sheet
// of an outermost view stays in place for the host's own use of the machine.
class UI_LumoManager::ConstructionScope {
 public:
  ConstructionScope(UI_LumoManager& manager, SheetSharedPtr layoutSheet)
      : mManager(manager),
        mOuterSheet(std::exchange(manager.mCurrentLayoutSheet, std::move(layoutSheet))) {
    manager.mLayoutEngineVM.set_variable_lookup([&manager](name_t name) {
      const SheetSharedPtr sheet = manager.mCurrentLayoutSheet;
      return manager.variables_callback(sheet.get(), name);
    });
    if (manager.mViewsUnderConstruction++ == 0) manager.mLayoutsSpent = 0;
  }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
  ~ConstructionScope() {
    if (--mManager.mViewsUnderConstruction > 0) mManager.mCurrentLayoutSheet.swap(mOuterSheet);
  }

 private:
  UI_LumoManager& mManager;
  SheetSharedPtr mOuterSheet;
};

UI_LumoManager::HostScope::HostScope(SignalCallbackSuite& suite, CustomVariablesCallback variables,
                                     tamrel::array_function_lookup_t functions)
    : mManager(Instance()->shared_from_this()),
      mOuterSuite(mManager->mSignalCallbackSuite),
      mOuterVariables(mManager->mCustomVariablesCallback),
      mOuterFunctions(mManager->mArrayFunctionLookup) {
  mManager->mCustomVariablesCallback = ShareUnlessEmpty(std::move(variables));
  if (functions) {
    mManager->mArrayFunctionLookup = ShareUnlessEmpty(std::move(functions));
    mManager->mLayoutEngineVM.set_array_function_lookup(
        std::bind_front(&UI_LumoManager::array_function_callback, mManager.get()));
  }
  mManager->SetSignalCallbackSuite(&suite);
}

UI_LumoManager::HostScope::~HostScope() {
  mManager->SetSignalCallbackSuite(mOuterSuite);
  if (mManager->mViewsUnderConstruction > 0) {
    mManager->mCustomVariablesCallback.swap(mOuterVariables);
    mManager->mArrayFunctionLookup.swap(mOuterFunctions);
  }
}

UI_LumoManager::UI_LumoManager()
    : mRootBehavior(std::make_unique<tamrel::behavior_t>()),
      mLayoutTheme(std::make_unique<UI_LayoutTheme>(/*loadDefaults=*/true)),
      mWidgetFactory(QELWidgetFactory) {}

UI_LumoManager::~UI_LumoManager() = default;

UI_LumoManager* UI_LumoManager::Instance() {
  auto& instance = TheInstance();
  if (!instance) instance.reset(new UI_LumoManager);
  return instance.get();
}

void UI_LumoManager::TerminateInstance() {
  const auto manager = TheInstance();
  if (!manager) return;

  // Releasing one view may release others.
  while (!manager->mViewHolders.empty()) {
    manager->Release(manager->mViewHolders.front().get());
  }
  TheInstance().reset();
}

UI_LumoViewHolder* UI_LumoManager::CreateView(qelcore::UTF16String name, std::istream& layout,
                                              ParserParams params, const HostSettings& host) {
  if (mViewsUnderConstruction >= kMaxViewNesting) ThrowNestingTooDeep(layout, SourceName(params));
  const CodeProfiler profile("qelvesklumo::UI_LumoManager::CreateView", kProfileWhole);

  MakeMissingSheets(params);
  ReleaseLumoResources(name);

  // Through its root behavior the view keeps this manager, should a callback terminate it.
  const auto view = std::make_shared<UI_LumoViewHolder>(
      std::move(name), params, host,
      std::shared_ptr<tamrel::behavior_t>(shared_from_this(), mRootBehavior.get()));
  mViewHolders.push_back(view);
  mViewHoldersByName.emplace(view->GetIdentifier(), view.get());
  if (params.mUseVantorPolicy) AddStandardConstantsToSheet(*params.mLayoutSheet);

  const ConstructionScope construction(*this, params.mLayoutSheet);
  try {
    ParseLayout(layout, SourceName(params), MakeToken(*view, params, host), mLayoutEngineVM);
    ForgetWaitingLayout(*view);
    EvaluateLayout(*view);
    InitializeView(view->GetHandle(), params.mUseVantorPolicy);
  } catch (const tamrel::stream_error_t& error) {
    ForgetWaitingLayout(*view);
    Release(view.get());
    ThrowFormatted(error);
  } catch (...) {
    ForgetWaitingLayout(*view);
    Release(view.get());
    throw;
  }
  return view->IsReleased() ? nullptr : view.get();
}

void UI_LumoManager::EvaluateAfterInclusion(UI_LumoViewHolder& view) {
  if (mViewsUnderConstruction == 0) {
    view.Evaluate();
    return;
  }
  const auto waiting = std::ranges::find_if(
      mWaitingLayouts, [&](const auto& held) { return held.lock().get() == &view; });
  if (waiting == mWaitingLayouts.end()) mWaitingLayouts.push_back(view.weak_from_this());
}

void UI_LumoManager::EvaluateWaitingLayouts() {
  while (!mWaitingLayouts.empty()) {
    const std::shared_ptr<UI_LumoViewHolder> view = mWaitingLayouts.front().lock();
    mWaitingLayouts.erase(mWaitingLayouts.begin());
    if (view) view->Evaluate();
  }
}

void UI_LumoManager::ForgetWaitingLayout(const UI_LumoViewHolder& view) {
  std::erase_if(mWaitingLayouts, [&](const auto& held) {
    const auto locked = held.lock();
    return !locked || locked.get() == &view;
  });
}

// Under the Vantor policy the host's hooks have the last word on the focus; otherwise the script
// has.
void UI_LumoManager::InitializeView(const ViewHandle& view, bool useVantorPolicy) const {
  if (useVantorPolicy) SetInitialFocus(view);
  if (const SignalCallbackSuite* suite = mSignalCallbackSuite) {
    if (suite->mSetupPostCloseCallback && view.Lock()) suite->mSetupPostCloseCallback();
    if (suite->mInitialize && view.Lock()) {
      const CodeProfiler stage("qelvesklumo::UI_LumoManager::CreateView - Initialize()",
                               kProfileStage);
      suite->mInitialize();
    }
  }
  if (!useVantorPolicy) SetInitialFocus(view);
}

void UI_LumoManager::ReleaseLumoResources(const qelcore::UTF16String& name) {
  Release(GetViewHolder(name));
}

void UI_LumoManager::Release(const UI_QELLumoRoot* root) {
  const auto entry = std::ranges::find(mViewHolders, root, &UI_LumoViewHolder::GetQELLumoRoot);
  if (root && entry != mViewHolders.end()) Release(entry->get());
}

void UI_LumoManager::Release(const UI_LumoViewHolder* view) {
  const auto entry =
      std::ranges::find_if(mViewHolders, [view](const auto& held) { return held.get() == view; });
  if (entry == mViewHolders.end()) return;
  const CodeProfiler profile("qelvesklumo::UI_LumoManager::ReleaseLumoResources()", kProfileStage);

  // The registry is settled first, since the view's end may release the views nested in it.
  const auto released = std::move(*entry);
  mViewHolders.erase(entry);
  mViewHoldersByName.erase(released->GetIdentifier());
  released->MarkReleased();
}

UI_LumoViewHolder* UI_LumoManager::GetViewHolder(const qelcore::UTF16String& name) const {
  const auto entry = mViewHoldersByName.find(name);
  return entry == mViewHoldersByName.end() ? nullptr : entry->second;
}

UI_QELLumoRoot* UI_LumoManager::GetView(const qelcore::UTF16String& name) const {
  const UI_LumoViewHolder* view = GetViewHolder(name);
  return view ? view->GetQELLumoRoot() : nullptr;
}

qelui::ui::UI_NodeSharedPtr UI_LumoManager::GetControl(const qelcore::UTF16String& view,
                                                       const qelcore::UTF16String& identifier,
                                                       bool inAssertIfNotPresentB) const {
  const UI_LumoViewHolder* holder = GetViewHolder(view);
  if (!holder) {
    if (!mViewHolders.empty()) {
      qelcore::debug::DoSimpleAssert(
          "0",
          "qelvesklumo: Unable to locate top level view parent. Ensure identifier name "
          "is case correct between your script and source code.");
    }
    return nullptr;
  }

  auto control = holder->GetControl(identifier);
  if (!control) {
    QEL_ASSERT_MESSAGE(!inAssertIfNotPresentB,
                       "qelvesklumo: Unable to look-up control identifier. Ensure identifier name "
                       "is case correct between your script and source code.");
  }
  return control;
}

void UI_LumoManager::AddStandardConstantsToSheet(tamrel::sheet_t& sheet) {
  sheet.add_constant("os"_name, "mac"_name);
  sheet.add_constant("architecture"_name, kArchitecture);
  sheet.add_constant("kaldrup_build"_name, qelcore::config::IsKaldrup());
  sheet.add_constant("regulated_service"_name,
                     qelappsupport::feature::AreRegulatedServicesEnabled());
}

any_regular_t UI_LumoManager::variables_callback(tamrel::sheet_t* sheet, name_t name) {
  EvaluateWaitingLayouts();
  if (const auto callback = mCustomVariablesCallback) return (*callback)(name, sheet);
  return tamrel::lumo_variable_lookup(*sheet, name);
}

any_regular_t UI_LumoManager::array_function_callback(name_t name, const array_t& arguments) const {
  if (const auto lookup = mArrayFunctionLookup) return (*lookup)(name, arguments);
  QEL_ASSERT(false && "Invalid function name, no lookup installed for this function");
  return {};
}

}  // namespace qelvesklumo
