#include <qelvesklumo/view/UI_Lumo.h>

#include <qelcore/debug/Assert.h>
#include <qelcore/utility/Guid.h>
#include <qelcore/utility/StrictCast.h>
#include <qelui/ui/UI_Dialog.h>
#include <qelvesklumo/view/ScriptErrors.h>
#include <qelvesklumo/view/UI_LumoDialogBase.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/FactoryToken.h>
#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <qelvesklumo/view/UI_LumoSignalCallbackSuite.h>
#include <algorithm>
#include <iterator>
#include <qelvesklumo/library/binding/behavior.hpp>
#include <qelvesklumo/library/property_model/vesk_callback_suite.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <utility>

namespace qelvesklumo {
namespace {

using qelcore::UTF16String;
using qelui::paint::SupplierInterface;
using qelui::ui::UI_NodeSharedPtr;

SheetSharedPtr MakeSelfContainedSheet() {
  auto sheet = std::make_shared<tamrel::sheet_t>();
  sheet->vm_m.set_variable_lookup([&cells = *sheet](name_t name) { return cells.get(name); });
  return sheet;
}

tamrel::array_function_lookup_t BindSheet(CustomArrayFunctionLookup lookup, SheetSharedPtr sheet) {
  if (!lookup) return {};
  return
      [lookup = std::move(lookup), sheet = std::move(sheet)](
          name_t name, const array_t& arguments) { return lookup(name, arguments, sheet.get()); };
}

// The top widget of a nested view must make that view's root, so the host is not offered it.
ClientWidgetAdapterFactory BelowTheRoot(ClientWidgetAdapterFactory factory) {
  if (!factory) return {};
  return [factory = std::move(factory)](const name_t& widget, const dictionary_t& params,
                                        const WidgetNode& parent, const FactoryToken& token) {
    return token.mViewHolder->GetQELLumoRoot() ? factory(widget, params, parent, token) : nullptr;
  };
}

void KeepFromShrinking(UI_QELLumoRoot& root) {
  if (const auto dialog = root.GetParentDialog()) {
    dialog->SetMinimumSize(dialog->UI_GetLocalRectF(false).Size());
  }
}

}  // namespace

UI_Lumo::UI_Lumo(const SupplierInterface* supplier, std::nullptr_t)
    : mIdentifier(qelcore::utility::Guid::CreateUnique().AsString()),
      mHost{.mDrawSupplier = supplier} {}

UI_Lumo::UI_Lumo(const SupplierInterface* supplier, qelui::ui::UI_Node* parent)
    : UI_Lumo(supplier) {
  mHost.mParentNode = parent;
}

UI_Lumo::UI_Lumo(const SupplierInterface* supplier, QWidget* window) : UI_Lumo(supplier) {
  mHost.mPlatformWindow = window;
}

UI_Lumo::~UI_Lumo() = default;

void UI_Lumo::SetIdentifier(UTF16String identifier) { mIdentifier = std::move(identifier); }

void UI_Lumo::SetDrawSupplier(const SupplierInterface* supplier) { mHost.mDrawSupplier = supplier; }

void UI_Lumo::SetLUMORootThemeName(qelcore::utility::ImmutableString name) {
  mHost.mRootThemeName = std::move(name);
}

void UI_Lumo::SetResourceDirectory(std::string_view path) {
  SetResourceDirectory(qelcore::string::UTF8to16(path));
}

void UI_Lumo::SetResourceDirectory(UTF16String path) { mHost.mResourceDirectory = std::move(path); }

void UI_Lumo::SetResourceProvider(ResourceProvider provider) {
  mHost.mResourceProvider = std::move(provider);
}

void UI_Lumo::SetResourceManager(const qelui::utility::ResourceManager* manager) {
  mHost.mResourceManager = manager;
}

void UI_Lumo::SetActionHandler(ActionHandler handler) { mHost.mActionHandler = std::move(handler); }

void UI_Lumo::SetClientWidgetAdpaterFactory(ClientWidgetAdapterFactory factory) {
  mHost.mClientWidgetAdapterFactory = std::move(factory);
}

void UI_Lumo::SetClientWidgetNodeFactory(ClientWidgetNodeFactory factory) {
  mHost.mClientWidgetNodeFactory = std::move(factory);
}

void UI_Lumo::SetCustomVariablesCallback(CustomVariablesCallback callback) {
  mCustomVariablesCallback = std::move(callback);
}

void UI_Lumo::SetCustomArrayFunctionLookup(CustomArrayFunctionLookup lookup) {
  mCustomArrayFunctionLookup = std::move(lookup);
}

tamrel::virtual_machine_t& UI_Lumo::GetLayoutEngineVM() const {
  return UI_LumoManager::Instance()->mLayoutEngineVM;
}

SheetSharedPtr UI_Lumo::ParseVeskScript(std::istream& stream, SheetSharedPtr sheet,
                                        const std::string& streamName) {
  if (!sheet) sheet = MakeSelfContainedSheet();
  try {
    tamrel::parse_vesk(stream, make_stream_error_formatter(stream, streamName),
                       tamrel::make_sheet_callback_suite(*sheet));
  } catch (const tamrel::stream_error_t& error) {
    ThrowFormatted(error);
  }
  return sheet;
}

UI_QELLumoRoot* UI_Lumo::ParseLumoScript(std::istream& stream, const ParserParams& params) {
  const bool useVantorPolicy = GetUseVantorPolicy();
  UI_LumoViewHolder* holder = nullptr;
  {
    auto suite = GetSignalCallbackSuite();
    const UI_LumoManager::HostScope scope(suite, mCustomVariablesCallback,
                                          BindSheet(mCustomArrayFunctionLookup, params.mVeskSheet));
    holder = UI_LumoManager::Instance()->CreateView(mIdentifier, stream, params, mHost);
  }
  if (!holder) qelcore::debug::DoSimpleAssert("0", "UI_LumoViewHolder could not be created.");

  const ViewHandle view = holder ? holder->GetHandle() : ViewHandle();
  try {
    if (view.GetRoot() && !useVantorPolicy) KeepFromShrinking(*view.GetRoot());
    if (params.mSettlesOnlyItself) {
      if (const auto lock = view.Lock()) holder->GetVisibleChangeQueue().update();
    } else {
      RunRootBehavior();
    }
  } catch (...) {
    view.Release();
    throw;
  }
  return view.GetRoot();
}

UI_QELLumoRoot* UI_Lumo::ParseLumoScript(std::istream& stream, SheetSharedPtr veskSheet,
                                         SheetSharedPtr layoutSheet) {
  return ParseLumoScript(stream, {.mVeskSheet = std::move(veskSheet),
                                  .mLayoutSheet = std::move(layoutSheet),
                                  .mUseVantorPolicy = GetUseVantorPolicy()});
}

UI_QELLumoRoot* UI_Lumo::ParseSubviewLumoScript(std::istream& stream, const FactoryToken& token,
                                                std::string sourceName) {
  SetResourceProvider(token.mResourceProvider);
  SetResourceManager(token.mResourceManager);
  if (const auto& folder = token.mViewHolder->GetResourceDir().FullPath(); !folder.empty()) {
    SetResourceDirectory(folder);
  }
  SetClientWidgetAdpaterFactory(BelowTheRoot(token.mClientWidgetAdapterFactory));

  return ParseLumoScript(stream, token.GetInnerViewParams(std::move(sourceName)));
}

ViewHandle UI_Lumo::GetViewHandle() const {
  UI_LumoViewHolder* view = UI_LumoManager::Instance()->GetViewHolder(mIdentifier);
  return view ? view->GetHandle() : ViewHandle();
}

boost::intrusive_ptr<qelui::lumocontracts::UI_LumoDialogBase> UI_Lumo::GetView() {
  UI_QELLumoRoot* root = UI_LumoManager::Instance()->GetView(mIdentifier);
  if (!root) return nullptr;
  return &qelcore::utility::StrictCast<qelui::lumocontracts::UI_LumoDialogBase>(
      root->GetRootContainer().get());
}

UI_NodeSharedPtr UI_Lumo::GetControl(const UTF16String& view, const UTF16String& identifier,
                                     bool assertIfMissing) const {
  return UI_LumoManager::Instance()->GetControl(view, identifier, assertIfMissing);
}

UI_NodeSharedPtr UI_Lumo::GetUINodePtr(std::string_view identifier, bool assertIfMissing) const {
  return GetControl(mIdentifier, qelcore::string::UTF8to16(identifier), assertIfMissing);
}

void UI_Lumo::ReleaseLumoResources() {
  UI_LumoManager::Instance()->ReleaseLumoResources(mIdentifier);
}

void UI_Lumo::Release(const UI_QELLumoRoot* root) { UI_LumoManager::Instance()->Release(root); }

void UI_Lumo::RunRootBehavior() { UI_LumoManager::Instance()->GetRootBehavior()(); }

qelui::lumocontracts::UI_LumoSignalCallbackSuite UI_Lumo::GetSignalCallbackSuite() {
  return {.mInitialize = [this] { Initialize(); },
          .mGetLayoutStream = [this](const UTF16String& name) { return GetLayoutStream(name); },
          .mSetupPostCloseCallback = [this] { SetupPostCloseCallback(); }};
}

boost::shared_array<char> UI_Lumo::GetLayoutStream(const UTF16String& /*name*/) { return {}; }

}  // namespace qelvesklumo
