/*
 * Wraps an outline box as a container that can carry one header widget, built either from a
 * "header" call or as a plain text from the group's name. The factory creates the adapter, adds
 * its node and then calls CreateHeader, because the header is created inside that node. measure
 * stores the header's extents in mHeaderExtents and the placing methods work from them, so a
 * measure has to come before a place. The generation of the skins decides who positions the
 * header: with the older ones place does it, with the newer ones the box calls back.
 */
#include <qelvesklumo/adaptors/containers/UI_LumoGroupBoxAdapter.h>

#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/adaptors/containers/GroupHeader.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelui::skins::IsRunningV7OrBeyond;

constexpr int kVantorMargin = 10;
constexpr int kDividerTopMargin = 10;
// By how much a group is wider than its header, besides three of the theme's gaps.
constexpr int kHeaderSlack = 15;
constexpr qelui::PointF32 kV7LabelOffset{0, 8};

constexpr Parameter<std::string> kHeader{
    "header"_name, kNoDefault,
    "A call of `checkbox`, `radio_button`, `popup`, `button_bar` or `display_text`, with that "
    "widget's own keys."};
constexpr Parameter<bool> kDividerMode{
    "dividerMode"_name, false,
    "A line along the top in place of a frame, by default under the Vantor policy. The group then "
    "fills its column, and has a margin only at the top. Needs skins of generation 7."};
constexpr PixelParameter<float> kInsetLeft{
    "insetLeft"_name, 0,
    "Draws the frame that far inside; the children stay where they are. Ignored under the Vantor "
    "policy."};
constexpr PixelParameter<float> kInsetTop{"insetTop"_name, 0, "The same at the top."};
constexpr PixelParameter<float> kInsetRight{"insetRight"_name, 0, "The same at the right."};
constexpr PixelParameter<float> kInsetBottom{"insetBottom"_name, 0, "The same at the bottom."};

// The group's title, read as it stands for the header that shows it.
constexpr Parameter<any_regular_t> kName{"name"_name, kNoDefault, {}};

constexpr ParameterInfo kParameters[] = {
    kHeader,
    kDividerMode,
    FrameSides::kLeftFrame,
    FrameSides::kRightFrame,
    FrameSides::kTopFrame,
    FrameSides::kBottomFrame,
    kInsetLeft,
    kInsetTop,
    kInsetRight,
    kInsetBottom,
};

// The box shows its name itself, and takes no keyboard and no look of a control.
constexpr WidgetDeclaration kDeclaration =
    KeptIn(DeclareContainer(kParameters, {CommonStep::kTooltip, CommonStep::kHover,
                                          CommonStep::kLayoutRules, CommonStep::kScale}),
           "mGroupBox");

OutlineBoxInsets ReadInsets(const ParsedParameters& params) {
  return {kInsetLeft(params), kInsetTop(params), kInsetRight(params), kInsetBottom(params)};
}

HeaderCall MakeTitleCall(const any_regular_t& name) {
  return {"display_text"_name, {{"value"_name, name}, {"dialog_resize"_name, "always"_name}}};
}

}  // namespace

UI_LumoGroupBoxAdapter::UI_LumoGroupBoxAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mGroupBox(AdoptOrCreate<UI_OutlineBox>(request)),
      mFrame(request.arguments),
      mInsets(GetUseVantorPolicy() ? OutlineBoxInsets() : ReadInsets(request.arguments)) {
  tamrel::layout_attributes_t themed;
  mHeaderGap = GetLayoutThemeAndSpacingValues(themed, "group"_name);
  mHeaderMargins = themed.horizontal().margin_m;

  if (IsRunningV7OrBeyond()) {
    // Find tells an absent key from a false one: an explicit false keeps the frame under the
    // Vantor policy, while an absent key gives the divider there.
    const bool divider = kDividerMode.Find(request.arguments).value_or(GetUseVantorPolicy());
    mGroupBox->SetEnclosureFormat(divider ? OutlineBoxEnclosureFormat::kDivider
                                          : OutlineBoxEnclosureFormat::kFrame);
    mGroupBox->SetLabelOffset(kV7LabelOffset);
  }
  mGroupBox->SetInsets(mInsets);
  mGroupBox->SetSectionLabel(mName);
  mGroupBox->UI_SetLocalRect({0, 0, mWidth, mHeight});
  Install(request, *mGroupBox);
}

// The title shows once: in its header widget with the older skins, and as the box's own label with
// the newer ones, for which that widget only keeps the room.
void UI_LumoGroupBoxAdapter::CreateHeader(const DeclaredRequest& request, const WidgetNode& group) {
  const auto text = kHeader(request.arguments);
  const std::optional<any_regular_t> name = kName.Find(request.arguments);
  // With neither text nor name mHeader stays null, and measure and place leave the header out.
  // Past this line an empty text means that the name exists, which lets the title case dereference
  // it.
  if (text.empty() && !name) return;

  mHeaderIsTitle = text.empty();
  mGroupBox->SetDrawsSectionLabel(!mHeaderIsTitle || IsRunningV7OrBeyond());

  const HeaderCall call = mHeaderIsTitle ? MakeTitleCall(*name) : ParseHeader(text);
  mHeaderAlignment = value_or<name_t>(call.mParams, "horizontal"_name);
  mHeader = CreateWidgetInHeader({call.mWidget, call.mParams, group, request.token});
}

void UI_LumoGroupBoxAdapter::SetDynamicName(const any_regular_t& value) {
  UI_LumoNodeAdapterBase::SetDynamicName(value);
  mGroupBox->SetSectionLabel(mName);
}

tamrel::layout_attributes_t UI_LumoGroupBoxAdapter::GetDefaultLayoutAttributes() const {
  const bool divider = GetEnclosureFormat() == OutlineBoxEnclosureFormat::kDivider;
  auto attributes =
      ContainerAttributes(tamrel::place_column, GetUseVantorPolicy() ? kVantorMargin : 0);
  if (divider) attributes.horizontal().alignment_m = tamrel::align_fill;
  ApplyThemeToLayoutAttributes(*this, "group"_name, attributes);
  // Comes after the theme, so that the theme's margins do not survive: all go to 0, and then the
  // top alone gets kDividerTopMargin, 10.
  if (divider && IsRunningV7OrBeyond()) {
    attributes.set_margin(0);
    attributes.vertical().margin_m.first = kDividerTopMargin;
  }
  return attributes;
}

void UI_LumoGroupBoxAdapter::measure(tamrel::extents_t& extents) {
  extents.width() = mWidth;
  extents.height() = mHeight;

  if (mHeader) {
    mHeaderExtents = {};
    mHeader->measure(mHeaderExtents);
    const int middle = mHeaderExtents.height() / 2;
    // Half the header's height, so that the outline's top edge runs level with the header's
    // middle: a header 17 high gives 8. This replaces a given "insetTop", and reaches the box when
    // place sets the insets again.
    mInsets.top = static_cast<float>(middle);
    if (mHeaderExtents.width() >= mWidth) {
      extents.width() = mHeaderExtents.width() + 3 * mHeaderGap + kHeaderSlack;
    }
  }

  mFrame.ApplyTo(extents);
  // If the frame takes no room at the top, the header's height becomes the top border, so that the
  // children start below it.
  if (mFrame.mVertical.first == 0) extents.vertical().border_m = {mHeaderExtents.height(), 0};

  // The newer skins' box places a header widget itself, and draws the title after it, for which
  // the group is made wide enough.
  if (mHeader && !mHeaderIsTitle) {
    const qelui::PointI32 size{mHeaderExtents.width(), mHeaderExtents.height()};
    // The box may call this back later and the lambda captures `this`, so it goes through Guard.
    // It places the header with the extents of the last measure, and takes just the horizontal
    // position from the box.
    mGroupBox->SetHeading(ToFloat(size), GetTies().Guard([this](const qelui::RectF32& frame) {
      mHeader->place(MakeHeaderPlace(static_cast<int>(frame.x)));
    }));
    if (IsRunningV7OrBeyond() && mGroupBox->DrawsSectionLabel()) {
      const int heading = LimitPixels(std::ceil(mGroupBox->GetHeadingWidth()));
      // A heading of 130.2 becomes 131, and with a gap of 5 needs 131 + 15 + 15 = 161; a group
      // that is already wider keeps its width.
      extents.width() = std::max(extents.width(), heading + 3 * mHeaderGap + kHeaderSlack);
    }
  }
}

tamrel::place_data_t UI_LumoGroupBoxAdapter::MakeHeaderPlace(int left) const {
  tamrel::place_data_t header;
  for (const auto slice : {tamrel::horizontal_slice, tamrel::vertical_slice}) {
    header.slice_m[slice].length_m = mHeaderExtents.slice_m[slice].length_m;
    header.slice_m[slice].guide_set_m = mHeaderExtents.slice_m[slice].guide_set_m;
  }
  header.horizontal().position_m = left;
  return header;
}

// Unless it is told otherwise, a header with a label lines up with the group's labelled widgets.
int UI_LumoGroupBoxAdapter::GetHeaderPosition(const tamrel::place_data_t& group) const {
  const int room = LimitPixels(group.width());
  const int width = mHeaderExtents.width();
  if (mHeaderAlignment == "align_left"_name) return mHeaderMargins.first;
  // In a group 200 wide, a header 60 wide starts at 100 - 30 = 70; on the right, with a right
  // margin of 10, it starts at 200 - 10 - 60 = 130.
  if (mHeaderAlignment == "align_center"_name) return room / 2 - width / 2;
  if (mHeaderAlignment == "align_right"_name) return room - mHeaderMargins.second - width;

  const tamrel::guide_set_t& outer = group.horizontal().guide_set_m;
  const tamrel::guide_set_t& own = mHeaderExtents.horizontal().guide_set_m;
  if (outer.empty() || own.empty()) return mHeaderMargins.first;
  // Shifts the header so that its first guide falls on the group's: 80 for the group and 30 for
  // the header give 50. "align_fill" comes here too for its left edge.
  return LimitPixels(outer.front()) - own.front();
}

// Only the older skins have the group place its header along the top; the newer ones' box places
// it, and a title widget there only keeps the room of the title that the box draws.
void UI_LumoGroupBoxAdapter::PlaceHeader(const tamrel::place_data_t& group) {
  tamrel::place_data_t header = MakeHeaderPlace(GetHeaderPosition(group));
  auto& across = header.horizontal();
  if (mHeaderAlignment == "align_fill"_name) {
    const int end = LimitPixels(group.width()) - mHeaderMargins.second;
    // The header is stretched to the right margin, but not made narrower than it was measured: 60
    // wide and starting at 20, in a group 200 wide with a right margin of 10, it gets max(60, 190
    // - 20) = 170.
    across.length_m = std::max(across.length_m, end - across.position_m);
  }

  const qelui::RectI32 frame{header.left(), 0, header.width(), header.height()};
  // Taken after the stretching, so the rectangle covers the final width; the negative inset adds
  // one gap on the left and on the right.
  mGroupBox->SetLocalClipRect(ToFloat(frame).Inset(-static_cast<float>(mHeaderGap), 0));
  mHeader->place(header);
}

void UI_LumoGroupBoxAdapter::place(const tamrel::place_data_t& place) {
  if (mHeader && !IsRunningV7OrBeyond()) PlaceHeader(place);
  // measure changes mInsets.top in the member alone, so the box gets it here, before the base does
  // its placing.
  mGroupBox->SetInsets(mInsets);
  UI_LumoNodeAdapterBase::place(place);
}

const WidgetDeclaration& UI_LumoGroupBoxAdapter::Declaration() { return kDeclaration; }

WidgetNode QEL_GroupAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest declared(request, UI_LumoGroupBoxAdapter::Declaration());
  auto& adapter = CreateAdapter<UI_LumoGroupBoxAdapter>(declared);
  WidgetNode node = AddContainer(declared, adapter);
  adapter.CreateHeader(declared, node);
  return node;
}

}  // namespace qelvesklumo
