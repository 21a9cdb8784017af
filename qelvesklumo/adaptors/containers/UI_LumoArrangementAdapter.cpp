/*
 * Turns the arguments of an "arrangement" request into the settings of an arrangement view, and
 * keeps the layout's idea of its size in step with the view's own. The constructor switches
 * arranging off, configures the view and subscribes to its notices; measure switches arranging on
 * and reports the rounded best size; place hands over the frame and asks for a later flow. When
 * the view has rearranged itself, Rearranged compares its best size with mMeasuredSize, which
 * measure stored, and starts a new layout if they differ.
 */
#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_ArrangementView.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoEnablingAdapter.h>

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace qelvesklumo {

// "arrangement": flows its widgets in rows or columns, wrapping or not, as its "arrangementType"
// says, and takes the size that shows them all. Its bound cell only enables and disables it.
class UI_LumoArrangementAdapter final : public UI_LumoEnablingAdapter {
 public:
  explicit UI_LumoArrangementAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  // Takes the placed frame, and flows the widgets in it once the layout has placed them.
  void place(const tamrel::place_data_t& place);

 private:
  void Configure(const ParsedParameters& params);
  // Lays the view out again if the best size is no longer the one measured.
  void Rearranged();

  qelui::controls::UI_ArrangementViewSharedPtr mArrangementView;
  // The size that measure last reported, in whole pixels. Rearranged compares with it exactly, so
  // both must round in the same way.
  qelui::PointF32 mMeasuredSize;
};

namespace {

using qelui::controls::GroupAlignment;
using qelui::controls::GroupArrangementType;

constexpr Parameter<std::string> kArrangementType{
    "arrangementType"_name, "autoLayout",
    "`'row'`, `'column'`, `'flipping'`, `'horizontalWrapping'`, `'verticalWrapping'` or "
    "`'autoLayout'`."};
// A word and not a bool: "true" turns the lines on, while an unknown word is reported and leaves
// them off.
constexpr Parameter<std::string> kHasSeparators{"hasSeparators"_name, "false",
                                                "`'true'` draws lines between the widgets."};
constexpr PixelParameter<float> kHorizontalSpacing{"horizontalSpacing"_name, 0,
                                                   "Between widgets side by side."};
constexpr PixelParameter<float> kVerticalSpacing{"verticalSpacing"_name, 0,
                                                 "Between widgets one above the other."};
constexpr PixelParameter<float> kLeftMargin{"leftMargin"_name, 0, "Inside the left edge."};
constexpr PixelParameter<float> kRightMargin{"rightMargin"_name, 0, "Inside the right edge."};
constexpr PixelParameter<float> kTopMargin{"topMargin"_name, 0, "Inside the top edge."};
constexpr PixelParameter<float> kBottomMargin{"bottomMargin"_name, 0, "Inside the bottom edge."};
constexpr Parameter<std::string> kHorizontalAlignment{"horizontalAlignment"_name, "left",
                                                      "`'left'`, `'center'` or `'right'`."};
constexpr Parameter<std::string> kVerticalAlignment{"verticalAlignment"_name, "top",
                                                    "`'top'`, `'center'` or `'bottom'`."};

// The edge bindings, which the arrangement takes whatever the policy; the base reads them.
constexpr Parameter<bool> kBindLeft{"bindLeft"_name, false,
                                    "Keeps the left edge to the parent's, under any policy."};
constexpr Parameter<bool> kBindTop{"bindTop"_name, false,
                                   "Keeps the top edge to the parent's, under any policy."};
constexpr Parameter<bool> kBindRight{"bindRight"_name, false, "Keeps the right edge, likewise."};
constexpr Parameter<bool> kBindBottom{"bindBottom"_name, false, "Keeps the bottom edge, likewise."};

constexpr ParameterInfo kParameters[] = {
    kBindLeft,      kBindTop,           kBindRight,           kBindBottom,       kArrangementType,
    kHasSeparators, kHorizontalSpacing, kVerticalSpacing,     kLeftMargin,       kRightMargin,
    kTopMargin,     kBottomMargin,      kHorizontalAlignment, kVerticalAlignment};

constexpr CheckWaiver kOnlyEnables[] = {
    {WidgetCheck::kReleasable, "Its cell only enables and disables it: it never sets it."},
};

// The arrangement takes its edge bindings always, and none of the common steps.
constexpr WidgetDeclaration kDeclaration = KeptIn(
    DeclareContainer(kParameters, {}, WidgetBinding::kFull, kOnlyEnables), "mArrangementView");

// The word's place in `words`; none for one that is missing or empty, and for any other, after
// reporting `condition`.
template <std::size_t Count>
std::optional<std::size_t> FindWord(const ParsedParameters& params,
                                    const Parameter<std::string>& key,
                                    const std::array<std::string_view, Count>& words,
                                    const char* condition) {
  const auto word = key.Find(params);
  if (!word || word->empty()) return std::nullopt;
  const auto found = std::find(words.begin(), words.end(), *word);
  if (found != words.end()) return static_cast<std::size_t>(found - words.begin());
  qelcore::debug::DoSimpleAssert(condition);
  return std::nullopt;
}

// The position of the word becomes the enum value by a cast, so `words` must stand in the order of
// GroupAlignment's values. "center" gives 1; a missing or unknown word gives 0, the same as "left"
// or "top".
GroupAlignment ReadAlignment(const ParsedParameters& params, const Parameter<std::string>& key,
                             const std::array<std::string_view, 3>& words, const char* condition) {
  return static_cast<GroupAlignment>(FindWord(params, key, words, condition).value_or(0));
}

// Writes `value` into `member`, and has the group take it, if it is news. NaN is always news.
void Assign(qelui::controls::DynamicGroup& group, float& member, float value) {
  if (member == value) return;
  member = value;
  group.Invalidate();
}

}  // namespace

UI_LumoArrangementAdapter::UI_LumoArrangementAdapter(const DeclaredRequest& request)
    : UI_LumoEnablingAdapter(request),
      mArrangementView(AdoptOrCreate<qelui::controls::UI_ArrangementView>(request)) {
  // Arranging is switched off here and on again in measure, so the settings below go in before the
  // first measured flow.
  mArrangementView->EnableArrangement(false);
  Configure(request.arguments);
  mArrangementView->UI_SetLayoutBinding(mLayoutBinding);
  // The callback holds a bare `this`, so the subscription must not outlast the adapter; it is
  // handed to the adapter's ties for keeping.
  GetTies().Keep(mArrangementView->NotifyWhenRearranged([this] { Rearranged(); }));
  Install(request, *mArrangementView);
}

void UI_LumoArrangementAdapter::Configure(const ParsedParameters& params) {
  qelui::controls::UI_ArrangementView& group = *mArrangementView;
  // These words must stand in the order of GroupArrangementType, since the index is cast to it:
  // "flipping" is at 2. A missing or unknown word falls back to kAutoLayout, which has to agree
  // with the default declared for the key.
  constexpr std::array<std::string_view, 6> kTypes{
      "row", "column", "flipping", "horizontalWrapping", "verticalWrapping", "autoLayout"};
  group.SetArrangementType(static_cast<GroupArrangementType>(
      FindWord(params, kArrangementType, kTypes, "arrangementTypeString == \"\"")
          .value_or(static_cast<std::size_t>(GroupArrangementType::kAutoLayout))));

  // Comparing the optional with 1 settles three cases at once: "true" is at index 1 and gives
  // true, "false" is at 0, and a missing or unknown word is an empty optional, which equals no
  // number.
  constexpr std::array<std::string_view, 2> kSeparatorWords{"false", "true"};
  group.EnableSeparators(
      FindWord(params, kHasSeparators, kSeparatorWords, "separatorsString == \"\"") == 1);

  Assign(group, group.horizontalSpacing, kHorizontalSpacing(params));
  Assign(group, group.verticalSpacing, kVerticalSpacing(params));
  Assign(group, group.leftMargin, kLeftMargin(params));
  Assign(group, group.rightMargin, kRightMargin(params));
  Assign(group, group.topMargin, kTopMargin(params));
  Assign(group, group.bottomMargin, kBottomMargin(params));

  group.horizontalAlignment =
      ReadAlignment(params, kHorizontalAlignment, {"left", "center", "right"},
                    "horizontalAlignmentString == \"\"");
  group.verticalAlignment = ReadAlignment(params, kVerticalAlignment, {"top", "center", "bottom"},
                                          "verticalAlignmentString == \"\"");
  group.Rearrange();
}

void UI_LumoArrangementAdapter::measure(tamrel::extents_t& extents) {
  mArrangementView->EnableArrangement(true);
  const qelui::PointF32 best = mArrangementView->BestSize();
  // Rounded up, so that the reported size is no less than the widgets need: a best size of 120.2
  // by 40 becomes 121 by 40.
  mMeasuredSize = {std::ceil(best.x), std::ceil(best.y)};
  SetLengths(extents, mMeasuredSize);
}

void UI_LumoArrangementAdapter::place(const tamrel::place_data_t& place) {
  mArrangementView->UI_SetLocalRectF(GetPlacedRect(place));
  mArrangementView->RearrangeLater();
}

void UI_LumoArrangementAdapter::Rearranged() {
  const qelui::PointF32 best = mArrangementView->BestSize();
  // A change within the same whole pixel is ignored: after 120.2 was measured as 121, a best size
  // of 120.9 returns here, and 121.1 goes on as 122. This also ends the cycle, since the new
  // layout's measure stores the new size and a later notice then finds it equal.
  if (qelui::PointF32{std::ceil(best.x), std::ceil(best.y)} == mMeasuredSize) return;
  // The copy holds the view through the new layout. After ReEvaluateLumoView no member of this
  // adapter is touched, so the last step does not depend on the adapter still being there.
  const auto keep = mArrangementView;
  ReEvaluateLumoView();
  // The layout has just placed the widgets again, over one another.
  keep->Rearrange();
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoArrangementAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoArrangementAdapter>;

}  // namespace qelvesklumo
