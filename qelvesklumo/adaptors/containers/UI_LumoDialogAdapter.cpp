#include <qelvesklumo/adaptors/containers/UI_LumoDialogAdapter.h>

#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/view/DialogQELLumoRoot.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

#include <algorithm>
#include <utility>

namespace qelvesklumo {
namespace {

constexpr int kMinWidth = 100;
constexpr int kVantorMinWidth = 400;
constexpr int kMinHeight = 50;

constexpr int kMargin = 10;
constexpr int kSpacing = 20;

// The layout reads it too, and fails the view for a value that is no name.
constexpr auto kPlacement =
    Parameter<name_t>{"placement"_name, kNoDefault, "A row, or a column under the Vantor policy."}
        .Required();
constexpr Parameter<bool> kGrow{
    "grow"_name, false, "The user can enlarge the window, and the widgets that fill follow."};
constexpr Parameter<bool> kUseVantorMinWidth{"useVantorMinWidth"_name, false,
                                             "Makes the least width 400 in place of 100."};
constexpr Parameter<std::string> kResizeChildren{
    "resizeChildren"_name, kNoDefault,
    "Under the Vantor policy, `'true'` lets the widgets follow the window."};

constexpr ParameterInfo kParameters[] = {kPlacement, kGrow, kUseVantorMinWidth, kResizeChildren};

// The window takes its title and identifier, and none of the common steps of a control.
constexpr WidgetDeclaration kDeclaration = KeptIn(DeclareContainer(kParameters, {}), "mQelDialog");

// Empties the dialog, which a host may keep. A root is the last part of a view to go, so by then
// the controls can be destroyed where they are.
class OwningDialogRoot final : public DialogQELLumoRoot {
 public:
  OwningDialogRoot(UI_LumoDialog& dialog, const FactoryToken& token)
      : DialogQELLumoRoot(dialog, "dialog", token), mOwnedDialog(&dialog) {}
  ~OwningDialogRoot() override { mOwnedDialog->GetViewContainer()->DeleteChildren(); }

 private:
  boost::intrusive_ptr<UI_LumoDialog> mOwnedDialog;
};

}  // namespace

UI_LumoDialogAdapter::UI_LumoDialogAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mMinWidth(kUseVantorMinWidth(request.arguments) ? kVantorMinWidth : kMinWidth) {
  const bool grow = kGrow(request.arguments);
  const bool resizeChildren =
      GetUseVantorPolicy() ? kResizeChildren(request.arguments) == "true" : grow;

  mQelDialog = AdoptOrCreate<UI_LumoDialog>(request, MakeDialogOptions(grow));
  mQelDialog->UI_SetNodeID(qelcore::string::UTF16to8(GetIdentifierView()));
  mQelDialog->SetBypassLumoAdjustOnResize(GetUseVantorPolicy());
  mQelDialog->SetResizeChildren(resizeChildren);

  UI_LumoViewHolder& view = request.View();
  if (!view.GetQELLumoRoot()) {
    view.SetQELLumoRoot(std::make_unique<OwningDialogRoot>(*mQelDialog, request.token));
  }
  mQelDialog->SetQELLumoRoot(view.GetQELLumoRoot());
  view.InsertControl(GetIdentifierView(), mQelDialog->GetViewContainer());
}

qelui::ui::DialogOptions UI_LumoDialogAdapter::MakeDialogOptions(bool resizable) const {
  return {.supplier = GetDrawSupplier(),
          .title = GetName(),
          .size = qelcore::geom::ToFloat(qelui::PointI32{mMinWidth, kMinHeight}),
          .resizable = resizable,
          .hostWindow = GetViewHolder().GetPlatformWindow(),
          .parentNode = GetViewHolder().GetTopLevelParent()};
}

tamrel::layout_attributes_t UI_LumoDialogAdapter::GetDefaultLayoutAttributes() const {
  auto attributes =
      ContainerAttributes(GetUseVantorPolicy() ? tamrel::place_column : tamrel::place_row, kMargin);
  attributes.set_spacing(kSpacing);
  ApplyThemeToLayoutAttributes(*this, "dialog"_name, attributes);
  return attributes;
}

void UI_LumoDialogAdapter::measure(tamrel::extents_t& extents) const {
  extents.width() = mMinWidth;
  extents.height() = kMinHeight;
}

// Under the Vantor policy the window follows every layout. Otherwise it is sized only when it has
// to be, and stays where it was first put.
void UI_LumoDialogAdapter::place(const tamrel::place_data_t& place) {
  const qelui::RectF32 content = qelcore::geom::ToFloat(
      qelui::RectI32{place.left(), place.top(), std::max(place.width(), mMinWidth),
                     std::max(place.height(), kMinHeight)});
  mQelDialog->GetViewContainer()->UI_SetLocalRectF(content);
  const qelui::PointF32 size = mSizeLimit.Fit(content.Size());

  if (GetUseVantorPolicy()) {
    mQelDialog->SetMinimumSize(size);
  } else if (mQelDialog->UI_GetLocalRectF(false) ==
             qelui::RectF32{content.x, content.y, size.x, size.y}) {
    return;
  }
  mQelDialog->SetContentSize(size);
  if (!std::exchange(mPositioned, true) || GetUseVantorPolicy()) mQelDialog->Position();
}

const WidgetDeclaration& UI_LumoDialogAdapter::Declaration() { return kDeclaration; }

WidgetNode QEL_DialogAdapterFactory(const WidgetRequest& request) {
  auto& adapter = CreateAdapter<UI_LumoDialogAdapter>(request);
  WidgetNode node = AddContainer(request, adapter);

  // Only a handler at the keyboard's top level can be the target of a dispatch.
  AddKeyHandler(request, node, /*parent=*/{}, tamrel::poly_key_handler_t(&adapter));
  return node;
}

}  // namespace qelvesklumo
