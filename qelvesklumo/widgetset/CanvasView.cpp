/*
 * Creates one canvas view from a layout script and returns its platform view to the host.
 * CreateCanvasView starts the framework, wraps the text in a stream and lets ParseCanvasView
 * configure a UI_Lumo and parse. During the parse the canvas factory makes a QELCanvasLumoAdapter
 * for the top widget, which owns the container and supplies the view's root. A shared TopWidget
 * carries the supplier in and the widget's name and parameters out. Once the view is registered,
 * each failure has to release it.
 */
#include <qelvesklumo/widgetset/CanvasView.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/UI_QELClientWidgetLumoAdapter.h>
#include <qelvesklumo/view/widget/FactoryToken.h>
#include <qelvesklumo/widgetset/CanvasStartUp.h>
#include <qelvesklumo/widgetset/QELCanvas.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <memory>
#include <sstream>
#include <string>

namespace qelvesklumo::canvas {
namespace {

using qelui::ui::OS_ViewContainer;
using qelui::ui::UI_DialogViewContainer;

// The root of a canvas view: its container, which the host shows inside its own widgets.
class WyxQELLumoRoot final : public UI_QELLumoRoot {
 public:
  WyxQELLumoRoot(std::string name, const FactoryToken& token, QELCanvas& canvas)
      : UI_QELLumoRoot(std::move(name), token), mCanvas(canvas) {}

  void Show() override { mCanvas.GetContainerNode().UI_Show(true); }
  qelui::ui::UI_NodeSharedPtr GetRootContainer() override { return &mCanvas.GetContainerNode(); }

 private:
  QELCanvas& mCanvas;
};

// The top widget of a canvas view: it takes no room of its own, and gives the canvas the size that
// the layout arrives at.
class QELCanvasLumoAdapter final : public UI_QELClientWidgetLumoAdapter {
 public:
  QELCanvasLumoAdapter(name_t widget, const dictionary_t& params, const WidgetNode& parent,
                       const FactoryToken& token,
                       std::unique_ptr<qelui::paint::SupplierInterface> supplier)
      : UI_QELClientWidgetLumoAdapter(params, parent, token) {
    // Only "dialog" gets a dialog container; every other widget name gets the plain one. Adopt has
    // to run before the lines below, which use both pointers.
    if (widget == "dialog"_name) {
      Adopt(new QELContainer<UI_DialogViewContainer>);
    } else {
      Adopt(new QELContainer<OS_ViewContainer>);
    }
    mContainer->UI_SetTitle(GetName());
    mCanvas->SetDrawSupplier(std::move(supplier));
    mCanvas->SetWantsKeyboardFocus(GetCommonParameters().mWantsFocus);
    mCanvas->SetView(token.mViewHolder->GetHandle());
    mCanvas->FollowTheme();
    // Made last because the root keeps a reference to the canvas.
    mRoot = std::make_unique<WyxQELLumoRoot>(std::string(widget.view()), token, *mCanvas);
  }

  void place(const tamrel::place_data_t& place) override {
    // Only the size is used. The position is left alone, because the host places the container
    // among its own widgets.
    mCanvas->SetSize({place.width(), place.height()});
  }

  qelui::ui::UI_NodeSharedPtr GetContainer() override { return mContainer; }
  UI_QELLumoRoot* GetQELLumoRoot() override { return mRoot.get(); }

 private:
  template <class Base>
  void Adopt(QELContainer<Base>* container) {
    // Both members point to the same object through different bases. mContainer holds the
    // reference that keeps it alive, and mCanvas is valid only as long as that does.
    mContainer = container;
    mCanvas = container;
  }

  boost::intrusive_ptr<OS_ViewContainer> mContainer;
  QELCanvas* mCanvas = nullptr;
  // Declared after mContainer and so destroyed before it, while the canvas that the root refers to
  // still exists.
  std::unique_ptr<WyxQELLumoRoot> mRoot;
};

// What the factory of one call hands back. It takes the first widget only: the view's top one.
struct TopWidget {
  name_t mName;
  dictionary_t mParams;
  // Belongs to this struct until the factory moves it into the canvas; if no widget is made, it is
  // freed with the struct.
  std::unique_ptr<qelui::paint::SupplierInterface> mSupplier;
  bool mTaken = false;
};

ClientWidgetAdapterFactory MakeCanvasFactory(std::shared_ptr<TopWidget> top) {
  return [top = std::move(top)](const name_t& widget, const dictionary_t& params,
                                const WidgetNode& parent,
                                const FactoryToken& token) -> UI_QELClientWidgetLumoAdapter* {
    // Declines each widget after the first, and also the first if the view already has a root.
    if (top->mTaken || token.mViewHolder->GetQELLumoRoot()) return nullptr;
    top->mTaken = true;
    top->mName = widget;
    top->mParams = params;
    return new QELCanvasLumoAdapter(widget, params, parent, token, std::move(top->mSupplier));
  };
}

ActionHandler MakeActionHandler(const dictionary_t& params) {
  const auto* notifier = tamrel::get_if<wyx::button_notifier_t>(params, "button_notifier"_name);
  if (!notifier || !*notifier) return {};
  void* data = value_or<void*>(params, "button_notifier_data"_name, nullptr);
  // The notifier is copied, so the handler does not depend on `params` after this call. The data
  // pointer is merely passed along, as the last argument, and the host has to keep what it points
  // to alive.
  return [notify = *notifier, data](name_t action, const any_regular_t& value) {
    notify(action, value, data);
  };
}

ResourceProvider MakeResourceProvider(const dictionary_t& params) {
  const auto* provider = tamrel::get_if<wyx::resource_provider_t>(params, "resource_provider"_name);
  if (!provider || !*provider) return {};
  void* data = value_or<void*>(params, "resource_provider_data"_name, nullptr);
  return [provide = *provider, data](name_t resource) { return provide(resource, data); };
}

// Everything up to the view's parse. The view is registered when this returns.
UI_QELLumoRoot* ParseCanvasView(std::istream& stream, wyx::sheet_shared_ptr_t sheet,
                                const dictionary_t& params, const std::shared_ptr<TopWidget>& top) {
  // A plain pointer is enough here: moving the supplier into the canvas changes its owner, not its
  // address, and `top` belongs to the caller and outlives this object.
  UI_Lumo lumo(top->mSupplier.get());
  // The factory, the handlers and the resource folder have to be set before ParseLumoScript, which
  // creates the widgets while it reads.
  lumo.SetClientWidgetAdpaterFactory(MakeCanvasFactory(top));
  if (const auto* folder = tamrel::get_if<string_t>(params, "resource-directory"_name)) {
    lumo.SetResourceDirectory(folder->view());
  }
  lumo.SetActionHandler(MakeActionHandler(params));
  lumo.SetResourceProvider(MakeResourceProvider(params));
  UI_QELLumoRoot* root = lumo.ParseLumoScript(stream, std::move(sheet), nullptr);
  // Without a root there is no view for the caller to release, so the resources are given back
  // here.
  if (!root) lumo.ReleaseLumoResources();
  return root;
}

}  // namespace

wyx::WYXCanvasControlRef CreateCanvasView(const char* text, std::uint32_t length,
                                          wyx::sheet_shared_ptr_t sheet, const dictionary_t& params,
                                          wyx::layout_sheet_ptr_t& layoutSheet, name_t* widgetName,
                                          dictionary_t* widgetParams,
                                          wyx::opaque_layout_root_t* root) {
  // Cleared first, so that every early return leaves null in the outputs.
  layoutSheet = nullptr;
  if (root) *root = nullptr;
  if (IsTerminated()) return nullptr;
  InitializeFrameworkOnce();
  QEL_ASSERT_MESSAGE(text || length == 0, "inExpression || inExpressionSize == 0");
  if (!text && length != 0) return nullptr;

  // The length is passed explicitly, so the text needs no terminating zero. A null text of length
  // 0 is parsed as an empty script.
  std::istringstream stream(std::string(text ? text : "", length));
  auto top = std::make_shared<TopWidget>();
  top->mSupplier = qelui::paint::NewOSSupplier();
  UI_QELLumoRoot* lumoRoot = ParseCanvasView(stream, std::move(sheet), params, top);
  // Written even when the parse fails, so the host can learn which widget was reached; both are
  // empty if the factory took none.
  if (widgetName) *widgetName = top->mName;
  if (widgetParams) *widgetParams = top->mParams;
  if (!lumoRoot) return nullptr;

  const ViewHandle view(lumoRoot);
  // The view is registered by now and would outlive a failure here, so each way out without a
  // result releases it.
  try {
    const auto lock = view.Lock();
    // The root hands out a node, and the cast crosses from there to the canvas side of the same
    // object. It gives null for a container of another kind.
    auto* canvas = lock ? dynamic_cast<QELCanvas*>(lumoRoot->GetRootContainer().get()) : nullptr;
    if (!canvas) {
      view.Release();
      return nullptr;
    }
    if (const auto* state = tamrel::get_if<dictionary_t>(params, "layout_state"_name)) {
      // Applied after the parse, when the script's cells exist, so that the host's saved values
      // replace the script's initial ones.
      lock->GetLayoutSheet()->set(*state);
    }
    if (const auto* hitTest = tamrel::get_if<bool>(params, "supports_hittest"_name)) {
      canvas->SetSupportsHitTest(*hitTest);
    }
    OS_ViewContainer& container = canvas->GetContainerNode();
    layoutSheet = lock->GetLayoutSheet().get();
    // This is the address of the OS_ViewContainer base, which can differ from that of the
    // QELCanvas base, so converting it back has to start from OS_ViewContainer.
    if (root) *root = &container;
    return container.UI_GetPlatformView();
  } catch (...) {
    view.Release();
    throw;
  }
}

}  // namespace qelvesklumo::canvas
