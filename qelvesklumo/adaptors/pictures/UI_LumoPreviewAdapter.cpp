#include <qelvesklumo/adaptors/pictures/UI_LumoPreviewAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelui/ui/Layout.h>
#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/controls/UI_PreviewPreview.h>
#include <qelvesklumo/view/widget/CellBinding.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <algorithm>
#include <utility>

namespace qelvesklumo {
namespace {

using controls::UI_Preview;

constexpr auto kWidth =
    shared::kWidth.WithDefault(0, "The width at first; it measures at least 250.");
constexpr auto kHeight =
    shared::kHeight.WithDefault(0, "The height at first; it measures at least 275.");
constexpr auto kColorManaged = shared::kColorManaged.WithDefault(
    true, "Hands the shown value to the colour management; false shows none.");
constexpr auto kBindView =
    shared::kBindView.WithMeaning("The cell whose value goes to the colour management, unread.");
constexpr auto kBindController = shared::kBindController.WithMeaning(
    "The cell that gets the state, the drawing area's identifier and async_blit.");

constexpr ParameterInfo kParameters[] = {kWidth, kHeight, kColorManaged, kBindView,
                                         kBindController};

// It binds "bind_view" and "bind_controller", never "bind".
// It reads no focus parameter, and keeps the toolkit's font, size and theme.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kDisplaySteps,
    .mMeasure = MeasureRule::kOwn,
    .mEnable = EnableRule::kNone,
    .mControlMember = "mPreview",
};

bool& Toggle() {
  static bool toggle = false;
  return toggle;
}

}  // namespace

dictionary_t MakePreviewStateDictionary(const controls::PreviewState& state) {
  const bool toggle = std::exchange(Toggle(), !Toggle());
  return {
      {"height"_name, any_regular_t(double(state.height))},
      {"delta_x"_name, any_regular_t(double(state.delta.x))},
      {"delta_y"_name, any_regular_t(double(state.delta.y))},
      {"dragging"_name, any_regular_t(state.dragging)},
      {"width"_name, any_regular_t(double(state.width))},
      {"zoom"_name, any_regular_t(state.zoom)},
      {"identifier"_name, any_regular_t(tamrel::string_t(state.identifier))},
      {"blit_callback_void"_name, any_regular_t(reinterpret_cast<void*>(&controls::async_blit))},
      {"modifier_set"_name, any_regular_t(double(state.modifiers.Bits()))},
      {"__toggle__"_name, any_regular_t(toggle)},
  };
}

UI_LumoPreviewAdapter::UI_LumoPreviewAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mPreview(AdoptOrCreate<UI_Preview>(request)),
      mColorManaged(kColorManaged(request.arguments)) {
  const float width = static_cast<float>(std::max(kWidth(request.arguments), 0));
  const float height = static_cast<float>(std::max(kHeight(request.arguments), 0));
  mPreview->UI_SetLocalRectF({0, 0, width, height});
  Install(request, *mPreview);
  NameControl(*mPreview, mName);
  ListenInteractively(*mPreview, &UI_LumoPreviewAdapter::ChangeNotifier);
}

void UI_LumoPreviewAdapter::measure(tamrel::extents_t& extents) {
  qelui::ui::LayoutExtents measured;
  mPreview->Measure(measured);
  SetLengths(extents, {float(measured.horizontal.length), float(measured.vertical.length)});
}

// Every placing is reported, as the host may render at each layout.
void UI_LumoPreviewAdapter::place(const tamrel::place_data_t& place) {
  const bool outer = std::exchange(mPlacing, true);
  struct Restore {
    bool& flag;
    bool value;
    ~Restore() { flag = value; }
  } restore{mPlacing, outer};
  UI_LumoNodeAdapterBase::place(place);
}

void UI_LumoPreviewAdapter::display(const any_regular_t& value) {
  if (!mColorManaged) {
    QEL_ASSERT_MESSAGE(false, "Color management must be on.");
    return;
  }
  mPreview->SetBlitCallback(value);
}

// A report that changes a widget of the view may leave the view a layout to do once this one is
// over, which places the preview again. Were that placing reported too, a cell that changes some
// widget at every report would have the view laid out without end.
void UI_LumoPreviewAdapter::ChangeNotifier() {
  if (!mSetter || mInNotification) return;
  const controls::PreviewState& state = mPreview->GetPreviewState();
  const std::pair size{state.width, state.height};
  if (mPlacing && mAwaitingOwnLayout && size == mReportedSize) return;
  mInNotification = true;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{mInNotification};
  mReportedSize = size;
  const auto setter = mSetter;
  setter(any_regular_t(MakePreviewStateDictionary(state)));
  AwaitLayoutOfOwnReport();
}

// The view owes a layout when the report queued changes for it. Those that come before its layout
// are run first, and then the ones after it: the wait ends after the layout that it owes, whether
// or not this report was itself made in one.
void UI_LumoPreviewAdapter::AwaitLayoutOfOwnReport() {
  tamrel::visible_change_queue_t& queue = GetViewHolder().GetVisibleChangeQueue();
  if (queue.idle() || mAwaitingOwnLayout) return;
  mAwaitingOwnLayout = true;
  queue.before_layout_m.insert(GetTies().Guard([this, &queue] {
    queue.after_layout_m.insert(GetTies().Guard([this] { mAwaitingOwnLayout = false; }));
  }));
}

const WidgetDeclaration& UI_LumoPreviewAdapter::Declaration() { return kDeclaration; }

WidgetNode QEL_PreviewAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest declared(request, kDeclaration);
  auto& adapter = CreateAdapter<UI_LumoPreviewAdapter>(declared);
  WidgetNode node = AddLeaf(declared, adapter);
  BindViewCell(adapter, declared, kBindView);
  if (const name_t cell = kBindController(declared.arguments)) {
    ConnectController(adapter.GetTies(), declared, CellSheet::kLayoutFirst, cell,
                      tamrel::poly_controller_t(&adapter));
  }
  return node;
}

}  // namespace qelvesklumo
