#include <qelcore/config/ErrorManager.h>
#include <qelcore/debug/Assert.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/controls/UI_PopupWindow.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/view/UI_LumoSubView.h>
#include <qelvesklumo/view/ViewHandle.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/ImageStates.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/Resources.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>
#include <qelvesklumo/library/binding/controller.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace qelvesklumo {

// "popup_window": a picture button that opens a window holding the layout in the resource
// "lumo_source". That layout is a view of its own, with this view's property model and action
// handler, and is released with this adapter. The bound cell gives the button's picture, and is
// never set.
class UI_LumoPopupWindowAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  // Throws what parsing the nested layout throws, and std::runtime_error for a layout that is
  // already being built further out, which would include itself for ever, or for one more than the
  // view's budget of layouts (see UI_LumoManager::SpendLayoutBudget).
  explicit UI_LumoPopupWindowAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  // An image-state dictionary, or the name of the image for every state.
  void display(const any_regular_t& value);
  void monitor(tamrel::setter_t<any_regular_t>) {}

 protected:
  void GetImage(qelui::controls::UI_PictureSupplyMessage& message) const override;

 private:
  // An empty sub-view where there is no layout to show, or its top widget is no "subview".
  qelui::ui::UI_SubViewSharedPtr BuildContent(const DeclaredRequest& request);
  void ApplyBorder(const ParsedParameters& params);

  boost::intrusive_ptr<controls::UI_PopupWindow> mPopup;
  dictionary_t mImages;
  ScopedView mContentView;
};

namespace {

constexpr Parameter<std::string> kLumoSource{
    "lumo_source"_name, kNoDefault,
    "The file name of the layout in the window. It is asked of the host's resource provider, or, "
    "where the host has none, looked for in its resource folder. Without one that can be found, "
    "the window is empty."};
constexpr auto kShowBorder = shared::kShowBorder.WithDefault(
    kNoDefault,
    "True draws the border always, and a line before the arrow; false never draws either.");
constexpr Parameter<bool> kShowPopupIndicator{"show_popup_indicator"_name, true,
                                              "Draws the arrow."};

constexpr ParameterInfo kParameters[] = {kLumoSource, kShowBorder, kShowPopupIndicator};

// Neither font, theme nor size variation: the picture button keeps those of the toolkit. Its label
// is the control's own, whose mnemonic opens the window from the keyboard.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kFocus,
               CommonStep::kLayoutRules, CommonStep::kScale},
    .mLabel = LabelKind::kName,
};

// The layouts of popup windows that are being built, outermost first.
class BuildingSource {
 public:
  explicit BuildingSource(std::string source) {
    if (std::ranges::find(Sources(), source) != Sources().end()) {
      throw std::runtime_error("popup_window: recursive lumo_source " + source);
    }
    Sources().push_back(std::move(source));
  }
  BuildingSource(const BuildingSource&) = delete;
  BuildingSource& operator=(const BuildingSource&) = delete;
  ~BuildingSource() { Sources().pop_back(); }

 private:
  static std::vector<std::string>& Sources() {
    static std::vector<std::string> sources;
    return sources;
  }
};

// From the host's resource supplier where it has one, and from the resource folder only without.
std::string ReadContentScript(const std::string& source, const DeclaredRequest& request) {
  if (const ResourceProvider& provider = request.token.mResourceProvider) {
    const std::vector<std::uint8_t> bytes = provider(name_t(source));
    return std::string(bytes.begin(), bytes.end());
  }
  const qelcore::filesupport::Dir& folder = request.View().GetResourceDir();
  if (!folder.Exists()) return {};
  const auto text = qelcore::filesupport::File(folder, qelcore::string::UTF8to16(source)).Read();
  return text ? std::string(text->begin(), text->end()) : std::string();
}

qelui::ui::UI_SubViewSharedPtr MakeEmptyContent() {
  auto empty = qelcore::utility::MakeRef<qelui::ui::UI_SubView>();
  empty->UI_SetLocalRectF({0, 0, 0, 0});
  return empty;
}

}  // namespace

UI_LumoPopupWindowAdapter::UI_LumoPopupWindowAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mPopup(AdoptOrCreate<controls::UI_PopupWindow>(request, 0, 4)),
      mImages(mImageStates) {
  SupplyImages(*mPopup);
  ApplyBorder(request.arguments);
  CreateDeclaredLabel(request, *mPopup);
  Install(request, *mPopup);
  mPopup->InitPopupWindow(BuildContent(request));
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoPopupWindowAdapter>() {
  return kDeclaration;
}

void UI_LumoPopupWindowAdapter::ApplyBorder(const ParsedParameters& params) {
  mPopup->SetDrawPopupArrow(true);
  if (const std::optional<bool> border = kShowBorder.Find(params)) {
    mPopup->SetDisplayBorderAlways(*border);
    mPopup->SetDisplayBorderNever(!*border);
    mPopup->SetDrawDivider(*border);
  }
  mPopup->SetDrawPopupArrow(kShowPopupIndicator(params));
}

qelui::ui::UI_SubViewSharedPtr UI_LumoPopupWindowAdapter::BuildContent(
    const DeclaredRequest& request) {
  const std::string source = kLumoSource(request.arguments, "");
  if (source.empty()) return MakeEmptyContent();
  const BuildingSource building(source);

  std::string script;
  try {
    script = ReadContentScript(source, request);
  } catch (const std::exception&) {
    // The host hears why its window stays empty.
    qelcore::config::ReportCurrentException();
    return MakeEmptyContent();
  }
  if (script.empty()) return MakeEmptyContent();
  // Each window may hold two more, which would double the work at each level.
  if (!UI_LumoManager::Instance()->SpendLayoutBudget()) {
    throw std::runtime_error("popup_window: too many inclusions.");
  }

  // The window's layout is the host's, not the host's clients': they see none of its widgets.
  FactoryToken token = request.token;
  token.mClientWidgetAdapterFactory = nullptr;
  token.mClientWidgetNodeFactory = nullptr;
  std::istringstream stream(script);
  UI_Lumo host(GetDrawSupplier());
  host.SetActionHandler(request.token.mActionHandler);
  UI_QELLumoRoot* root = host.ParseSubviewLumoScript(stream, token, source);
  ScopedView view(host.GetViewHandle());

  // A view of another kind, a dialog for one, is no content for a window that is not its own.
  auto content =
      boost::dynamic_pointer_cast<UI_LumoSubView>(root ? root->GetRootContainer() : nullptr);
  if (!content) return MakeEmptyContent();
  mContentView = std::move(view);
  return content;
}

void UI_LumoPopupWindowAdapter::display(const any_regular_t& value) {
  mImages = dictionary_t();
  if (const auto* states = value.get_if<dictionary_t>()) {
    mImages = *states;
  } else if (const auto* text = value.get_if<string_t>()) {
    mImages["normal"_name] = *text;
  } else if (const auto* name = value.get_if<name_t>()) {
    mImages["normal"_name] = string_t(name->c_str());
  } else {
    QEL_ASSERT_MESSAGE(false, "Wrong data type used for Popup window image.");
  }
  ReadImageSet(mImages);
  mPopup->UI_Invalidate();
}

void UI_LumoPopupWindowAdapter::GetImage(qelui::controls::UI_PictureSupplyMessage& message) const {
  AnswerWithImage(message,
                  GetImageNameForState(mImages, message.GetStateFlags(), message.GetIconType()));
}

void UI_LumoPopupWindowAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mPopup->GetPreferredSize().Size(), mPopup->GetFontSize());
}

template struct DeclaredWidget<UI_LumoPopupWindowAdapter>;

}  // namespace qelvesklumo
