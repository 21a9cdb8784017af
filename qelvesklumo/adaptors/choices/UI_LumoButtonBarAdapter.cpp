/*
 * Shows a list of items as a bar of buttons and ties the pressed one to a cell. Each new list
 * rebuilds the buttons together with mValues, which translates a button's number to its value and
 * back, so the two must stay the same length and order. Show takes a value from the cell to the
 * bar, and ChangeNotifier takes a click from the bar to the cell. The size comes from the bar's
 * own preference, and a list that arrives after the first placement asks for a new layout.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/choices/UI_LumoButtonBarAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/ImageStates.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <algorithm>
#include <stdexcept>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr auto kItems = shared::kItems.WithMeaning(
    "The buttons, or a cell of the property model that holds them. Each has a `value`, a `name` or "
    "an [`image`](common.md#images), and perhaps an `alt`.");
constexpr Parameter<bool> kIsVertical{"is_vertical"_name, false, "Stacks the buttons."};
constexpr Parameter<bool> kHasSeparators{"hasSeparators"_name, true, "Lines between them."};
constexpr PixelParameter<float> kWidthMargin{"width_margin"_name, 0,
                                             "More room across each button."};
constexpr PixelParameter<float> kHeightMargin{"height_margin"_name, 0,
                                              "More room down each button."};
constexpr auto kInnerBevel =
    shared::kInnerBevel.WithDefault(true, "The inner bevel of the bar's relief.");
constexpr auto kOuterBevel =
    shared::kOuterBevel.WithDefault(true, "The outer bevel of the bar's relief.");
constexpr Parameter<bool> kInnerGradient{"button_inner_gradient"_name, true,
                                         "The inner gradient of the bar's relief."};

// A button's text is its "name", translated; an item without a text or an image makes none.
constexpr ItemRules kButtonItemRules{.nameRequired = false};

constexpr ParameterInfo kParameters[] = {
    kItems,        kIsVertical, kHasSeparators, kWidthMargin,
    kHeightMargin, kInnerBevel, kOuterBevel,    kInnerGradient,
};

// Each button has its own "alt"; the bar takes none, nor a font, a theme or the layout rules.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kHover, CommonStep::kFocus, CommonStep::kScale},
    .mLabel = LabelKind::kControlName,
    .mMeasure = MeasureRule::kOwn,
    .mItems = ItemSource::kItems,
};

// Read once, while the bar is being constructed; the first margin is the horizontal one.
UI_ButtonBar::Look ReadLook(const ParsedParameters& params) {
  return {
      .isVertical = kIsVertical(params),
      .innerBevel = kInnerBevel(params),
      .outerBevel = kOuterBevel(params),
      .innerGradient = kInnerGradient(params),
      .hasSeparators = kHasSeparators(params),
      .margin = {kWidthMargin(params), kHeightMargin(params)},
  };
}

}  // namespace

UI_LumoButtonBarAdapter::UI_LumoButtonBarAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request), mButtonBar(new UI_ButtonBar(ReadLook(request.arguments))) {
  Listen(*mButtonBar, &UI_LumoButtonBarAdapter::ChangeNotifier);
  mLabelString = mName;  // Also where there is a "label".
  CreateDeclaredLabel(request, *mButtonBar);
  Install(request, *mButtonBar);

  // The constructor fills the bar by no other way, so a list written directly in the script comes
  // through here just as one from a cell does. It stands last because SetButtonList works on the
  // finished bar.
  FollowParameter<array_t>(GetTies(), request, CellSheet::kPropertyModel, kItems,
                           [this](const auto& items) { SetButtonList(items); });
}

void UI_LumoButtonBarAdapter::SetButtonList(const array_t& items) {
  // Asked before the buttons are removed, so that the focus can be given back to the bar once the
  // new ones exist.
  const bool hadFocus = mButtonBar->UI_HasKeyboardFocus();
  mButtonBar->RemoveAllButtons();
  mButtonBar->UI_SetLocalRectF({});  // Or it would arrange all its buttons for each new one.
  mValues.clear();
  for (const any_regular_t& element : items) {
    const ItemEntry entry = ReadItem(element, kButtonItemRules);
    if (!entry.GetItem().contains("value"_name))
      QEL_ASSERT(false && "Every button must have a value");
    // An item without a text or an image makes no button, and its value must then be left out as
    // well. With the items A, an empty one and C, the buttons are 0 and 1 and mValues holds A and
    // C; storing the empty item's value would make a click on C send the wrong one.
    if (UI_Button* button = AddButton(entry)) {
      button->UI_SetToolTip(ReadLocalizedText(entry.GetItem(), "alt"_name));
      mValues.push_back(entry.value);
    }
  }
  // The new buttons start without the cell's selection, so the last known value is looked up
  // again. If the new list lacks it, Select gets nullopt and nothing is thrown, unlike in Show.
  if (const auto& last = GetLastValue(); last && !last->empty()) {
    mButtonBar->Select(FindButton(*last));
  }
  // The bar's rectangle was emptied above, and place is what gives it a frame again. Before the
  // first placement there is no need to ask, since that layout is still to come.
  if (mWasPlaced) ReEvaluateLumoView();
  if (hadFocus) mButtonBar->UI_GainKeyboardFocus(qelui::ui::FocusReason::kProgram);
}

UI_Button* UI_LumoButtonBarAdapter::AddButton(const ItemEntry& entry) {
  // An image takes precedence over a text. Null tells SetButtonList that the item made no button.
  if (dictionary_t images; ReadImageParameter(entry.GetItem(), images)) {
    // The lambda keeps its own copy of the images, because the local dictionary is gone by the
    // time the bar asks for a picture.
    return &mButtonBar->AddPictureButton(GetTies().Guard(
        [this, images](UI_PictureSupplyMessage& message) { SupplyButtonImage(images, message); }));
  }
  return entry.row.text.empty() ? nullptr : &mButtonBar->AddTextButton(entry.row.text);
}

void UI_LumoButtonBarAdapter::SupplyButtonImage(const dictionary_t& images,
                                                UI_PictureSupplyMessage& message) const {
  // The name is worked out for each message, so the picture can differ with the button's state and
  // the icon type.
  AnswerWithImage(message,
                  GetImageNameForState(images, message.GetStateFlags(), message.GetIconType()));
}

void UI_LumoButtonBarAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mButtonBar->UI_GetPreferredSize(), qelui::ui::GetFontSize());
}

void UI_LumoButtonBarAdapter::place(const tamrel::place_data_t& place) {
  qelui::RectF32 frame = PlaceLabel(place);
  // Keeps the bar at its preferred width instead of stretching it: a frame 300 wide with a
  // preferred width of 180 becomes 180. The position and the height stay as PlaceLabel gave them.
  frame.width = mButtonBar->UI_GetPreferredSize().x;
  mButtonBar->UI_SetLocalRectF(frame);
  mWasPlaced = true;
}

std::optional<std::size_t> UI_LumoButtonBarAdapter::FindButton(const any_regular_t& value) const {
  // Where several buttons share a value, the first one stands for it.
  const auto found = std::ranges::find(mValues, value);
  if (found == mValues.end()) return std::nullopt;
  return static_cast<std::size_t>(found - mValues.begin());
}

void UI_LumoButtonBarAdapter::Show(const any_regular_t& value) {
  if (const auto number = FindButton(value)) return mButtonBar->Select(number);

  QEL_ASSERT(false && "Invalid value. No match found in model");
  // Comes before the throw, so that the bar does not go on showing the earlier value as if it were
  // the cell's.
  mButtonBar->SetValueUnknown();
  throw std::invalid_argument(
      "The cell holds a value that none of the buttons has as its \"value\".");
}

void UI_LumoButtonBarAdapter::ChangeNotifier() {
  // Relies on a button being selected and on mValues matching the buttons. Otherwise value() or
  // at() throws, and nothing is sent.
  const any_regular_t& value = mValues.at(mButtonBar->GetSelection().value());
  SendIfChanged(value);
}

const WidgetDeclaration& UI_LumoButtonBarAdapter::Declaration() { return kDeclaration; }

// Generates the template's members in this source file, where the adapter's definition and
// DeclaredWidget.h are both at hand.
template struct DeclaredWidget<UI_LumoButtonBarAdapter>;

}  // namespace qelvesklumo
