#include <qelcore/debug/Assert.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/controls/UI_CurvePlot.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace qelvesklumo {

// "curveplot": a tone curve that the user edits. The bound cell holds {curve_data,
// selected_input, selected_output}: curve_data is either the 256 levels of a painted table or a
// list of points [x, y, corner], y being empty for a point of a constrained curve that has none
// yet. The widget sets the cell at every step of an edit, and then the cells that follow the
// selection. Further cells configure the plot; they are all found in the property model.
class UI_LumoCurvePlotAdapter : public UI_LumoNodeAdapterBase {
 public:
  using model_type = dictionary_t;

  explicit UI_LumoCurvePlotAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);
  // Throws bad_cast, before it changes anything, if "curve_data" is missing, is no array, or has
  // a point that is no array of two numbers or more (an empty y aside).
  void display(const dictionary_t& model);
  void monitor(tamrel::setter_t<dictionary_t> setter) { mSetter = std::move(setter); }

  controls::UI_CurvePlot& GetCurvePlot() const { return *mCurvePlot; }

 private:
  void FollowSettings(const DeclaredRequest& request);
  void FollowSelection(const DeclaredRequest& request);
  void SetCurveMode(name_t mode);
  void DisplayCornerPoint(bool corner);
  bool IsEcho(const dictionary_t& model, const tamrel::any_regular_t* curve);
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  // What the plot last sent in curve mode, until the model shows it back.
  struct Echo {
    tamrel::any_regular_t curve;
    double input = -1;
    double output = -1;
  };

  controls::UI_CurvePlotSharedPtr mCurvePlot;
  qelui::PointF32 mSize;
  tamrel::setter_t<dictionary_t> mSetter;
  tamrel::setter_t<bool> mCornerPointSetter;
  tamrel::setter_t<double> mSelectedPointCountSetter;
  tamrel::setter_t<double> mSelectedPointIndexSetter;
  bool mCornerPoint = false;
  Echo mEcho;
  // The curve that the plot last sent in curve mode, from which it makes the next.
  tamrel::any_regular_t mSent;
};

namespace {

using controls::UI_CurvePlot;
using controls::UI_CurvePlotCore;
using CurvePoint = UI_CurvePlotCore::CurvePoint;

// A plot of 255 by 255 pixels, one to a level, in its frame.
constexpr int kDefaultSide = 261;
constexpr name_t kCurveData = "curve_data"_name;
constexpr name_t kSelectedInput = "selected_input"_name;
constexpr name_t kSelectedOutput = "selected_output"_name;

constexpr auto kWidth = shared::kWidth.WithDefault(kDefaultSide, "The width, in whole pixels.");
constexpr auto kHeight = shared::kHeight.WithDefault(kDefaultSide, "The height, in whole pixels.");
constexpr Parameter<name_t> kGridSpacing{"grid_spacing"_name, kNoDefault,
                                         "A cell of the number of grid divisions per side."};
constexpr Parameter<name_t> kCurveModeCell{"curve_mode"_name, kNoDefault,
                                           "A cell of @curve or @discrete."};
constexpr Parameter<name_t> kHistogram{"histogram"_name, kNoDefault,
                                       "A cell of level counts to draw behind the curve."};
constexpr Parameter<name_t> kCurveConstraints{
    "curve_constraints"_name, kNoDefault,
    "A cell of the input levels at which the only points stand."};
constexpr Parameter<name_t> kDisplayCurves{
    "display_curves"_name, kNoDefault,
    "A cell of channel curves to show, read-only, in place of the curve."};
constexpr Parameter<name_t> kEnable{"enable"_name, kNoDefault,
                                    "A cell of a flag: whether the user may edit the curve."};
constexpr Parameter<name_t> kInputTracker{"input_tracker"_name, kNoDefault,
                                          "A cell of an input level to mark on the curve."};
constexpr Parameter<name_t> kCornerPoint{
    "corner_point"_name, kNoDefault, "A cell of a flag: whether the selected points are corners."};
constexpr Parameter<name_t> kSelectedPointCount{"selected_point_count"_name, kNoDefault,
                                                "A cell that gets the number of selected points."};
constexpr Parameter<name_t> kSelectedPointIndex{
    "selected_point_index"_name, kNoDefault,
    "A cell that gets the index of the one selected point, or -1."};

constexpr ParameterInfo kParameters[] = {
    kWidth,        kHeight,           kGridSpacing,        kCurveModeCell,
    kHistogram,    kCurveConstraints, kDisplayCurves,      kEnable,
    kInputTracker, kCornerPoint,      kSelectedPointCount, kSelectedPointIndex,
};

// Its "alt" gives no tooltip, and it takes no "scale", focus parameter, font, size or theme: of the
// common steps only the hover value and the layout's rules.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kHover, CommonStep::kLayoutRules},
    .mMeasure = MeasureRule::kOwn,
    // The bound cell's state does not matter: "enable" names the cell that does.
    .mEnable = EnableRule::kNone,
    .mControlMember = "mCurvePlot",
};

// Entries 0 and 1 must be there; a missing one is the same error as one of the wrong type.
const any_regular_t& EntryOf(const array_t& point, std::size_t index) {
  static const any_regular_t kMissing;
  return index < point.size() ? point[index] : kMissing;
}

CurvePoint ReadPoint(const any_regular_t& value) {
  const auto& point = value.cast<array_t>();
  const any_regular_t& x = EntryOf(point, 0);
  const any_regular_t& y = EntryOf(point, 1);
  CurvePoint result;
  result.x = static_cast<float>(x.cast<double>());
  result.y = point.size() > 1 && y.empty() ? -1 : static_cast<float>(y.cast<double>());
  if (point.size() > 2) {
    result.corner = tamrel::to_integer<std::int64_t>(point[2].cast<double>()) != 0;
  }
  return result;
}

array_t WritePoint(const CurvePoint& point) {
  return {any_regular_t(double(point.x)),
          point.y >= 0 ? any_regular_t(double(point.y)) : any_regular_t(),
          any_regular_t(point.corner ? 1.0 : 0.0)};
}

std::vector<std::int32_t> ReadLevels(const array_t& array) {
  std::vector<std::int32_t> levels;
  levels.reserve(array.size());
  for (const any_regular_t& level : array)
    levels.push_back(tamrel::to_integer<std::int32_t>(level.cast<double>()));
  return levels;
}

}  // namespace

UI_LumoCurvePlotAdapter::UI_LumoCurvePlotAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mCurvePlot(AdoptOrCreate<UI_CurvePlot>(request)),
      mSize(static_cast<float>(kWidth(request.arguments)),
            static_cast<float>(kHeight(request.arguments))) {
  mCurvePlot->SetFrame({0, 0, mSize.x, mSize.y});
  FollowSettings(request);
  FollowSelection(request);
  // Registered under the widget's identifier, though the node keeps no identifier of its own.
  TakeControl(*mCurvePlot);
  mCurvePlot->UI_Show(true);
  GetViewHolder().AddToParent(request.parent, mCurvePlot);
  GetViewHolder().InsertControl(GetIdentifierView(), mCurvePlot);
  NameControl(*mCurvePlot, mName);
  ListenInteractively(mCurvePlot->GetCore(), &UI_LumoCurvePlotAdapter::ChangeNotifier);
}

void UI_LumoCurvePlotAdapter::FollowSettings(const DeclaredRequest& request) {
  AdapterTies& ties = GetTies();
  constexpr CellSheet kSheet = CellSheet::kPropertyModel;
  FollowNamedCell<double>(ties, request, kSheet, kGridSpacing, [this](double divisions) {
    mCurvePlot->SetGridSpacing(tamrel::to_integer<std::int32_t>(divisions));
  });
  FollowNamedCell<name_t>(ties, request, kSheet, kCurveModeCell,
                          [this](name_t mode) { SetCurveMode(mode); });
  FollowNamedCell<dictionary_t>(
      ties, request, kSheet, kHistogram,
      [this](const dictionary_t& histogram) { mCurvePlot->SetHistogram(histogram); });
  FollowNamedCell<array_t>(ties, request, kSheet, kCurveConstraints, [this](const array_t& levels) {
    mEcho = {};
    mCurvePlot->SetCurveConstraints(ReadLevels(levels));
  });
  FollowNamedCell<dictionary_t>(
      ties, request, kSheet, kDisplayCurves,
      [this](const dictionary_t& curves) { mCurvePlot->SetDisplayCurves(curves); });
  FollowNamedCell<bool>(ties, request, kSheet, kEnable,
                        [this](bool enabled) { mCurvePlot->SetEnabled(enabled); });
  FollowNamedCell<double>(ties, request, kSheet, kInputTracker, [this](double level) {
    mCurvePlot->SetInputTracker(static_cast<float>(level));
  });
}

// The selection's cells are set by the widget; what they show back is only checked to be a
// number.
void UI_LumoCurvePlotAdapter::FollowSelection(const DeclaredRequest& request) {
  AdapterTies& ties = GetTies();
  constexpr CellSheet kSheet = CellSheet::kPropertyModel;
  FollowAndMonitorNamedCell<bool>(ties, request, kSheet, kCornerPoint, mCornerPointSetter,
                                  [this](bool corner) { DisplayCornerPoint(corner); });
  FollowAndMonitorNamedCell<double>(ties, request, kSheet, kSelectedPointCount,
                                    mSelectedPointCountSetter, [](double) {});
  FollowAndMonitorNamedCell<double>(ties, request, kSheet, kSelectedPointIndex,
                                    mSelectedPointIndexSetter, [](double) {});
}

void UI_LumoCurvePlotAdapter::SetCurveMode(name_t mode) {
  mEcho = {};
  if (mode == "discrete"_name) {
    mCurvePlot->SetPlotMode(UI_CurvePlot::kDiscreteMode);
  } else if (mode == "curve"_name) {
    mCurvePlot->SetPlotMode(UI_CurvePlot::kCurveMode);
  } else {
    QEL_ASSERT(0);
  }
}

// A painted table is the user's: in discrete mode the flag is only kept.
void UI_LumoCurvePlotAdapter::DisplayCornerPoint(bool corner) {
  if (corner == mCornerPoint) return;
  mCornerPoint = corner;
  mEcho = {};
  if (mCurvePlot->GetPlotMode() != UI_CurvePlot::kDiscreteMode) mCurvePlot->SetCornerPoint(corner);
}

void UI_LumoCurvePlotAdapter::display(const dictionary_t& model) {
  // Read where it stands: a curve may be long, and each copy of it costs as much again.
  static const any_regular_t kNoCurve;
  const any_regular_t* data = tamrel::find_value(model, kCurveData);
  if (IsEcho(model, data)) return;
  mSent = {};
  const array_t& curve = (data ? *data : kNoCurve).cast<array_t>();
  if (curve.size() == std::size_t{UI_CurvePlotCore::kLevels}) {
    mCurvePlot->SetLUT(ReadLevels(curve));
    return;
  }
  if (curve.size() >= UI_CurvePlotCore::kMaxCurvePoints) {
    qelcore::debug::DoSimpleAssert(
        "curve.size() < qelui::controls::UI_CurvePlotCore::kMaxCurvePoints");
  }
  std::vector<CurvePoint> points;
  points.reserve(curve.size());
  for (const any_regular_t& point : curve)
    points.push_back(ReadPoint(point));

  // The single selected point may have been moved by the model's selected levels.
  const std::int32_t selected = mCurvePlot->GetSelectedPointIndex();
  if (selected >= 0 && static_cast<std::size_t>(selected) < points.size()) {
    const auto level = [&](name_t key) {
      const any_regular_t* value = tamrel::find_value(model, key);
      return value ? static_cast<float>(value->cast<double>()) : -1.0F;
    };
    const float input = level(kSelectedInput), output = level(kSelectedOutput);
    if (input >= 0) points[selected].x = input;
    if (output >= 0) points[selected].y = output;
  }
  mCurvePlot->SetCurve(std::move(points));
}

// Whether the model is what the plot has just sent, the first time that it comes back: the plot
// shows it already, and setting it again would have a long curve walked and drawn anew at each
// step of a drag. The sent curve is held until then, so no other array can lie where it lies.
bool UI_LumoCurvePlotAdapter::IsEcho(const dictionary_t& model, const any_regular_t* curve) {
  const Echo sent = std::exchange(mEcho, {});
  if (!curve || sent.curve.empty() || !shares_storage(*curve, sent.curve)) return false;
  const auto same = [&](name_t key, double level) {
    const any_regular_t* value = tamrel::find_value(model, key);
    return value && *value == any_regular_t(level);
  };
  return same(kSelectedInput, sent.input) && same(kSelectedOutput, sent.output);
}

// Every step of an edit sends the whole curve, and then the selection. Where only some points
// changed in place since the last step, the curve shares the others with the one sent then, so
// that a step of a long curve costs what a short one does.
void UI_LumoCurvePlotAdapter::ChangeNotifier(
    const qelui::controls::UI_InteractiveControlChangedMessage& message) {
  if (!mSetter) return;
  UI_CurvePlotCore& core = mCurvePlot->GetCore();
  if (&message.GetControlAs<UI_CurvePlotCore>() != &core) {
    qelcore::debug::DoSimpleAssert("curvePlot.get() == mCurvePlot.get()->GetCore()");
  }

  any_regular_t sent;
  double input = -1, output = -1;
  if (mCurvePlot->GetPlotMode() == UI_CurvePlot::kCurveMode) {
    const std::vector<CurvePoint>& points = core.GetPoints();
    const std::optional<std::vector<std::int32_t>> changed = core.GetChangedPoints();
    if (changed && !mSent.empty()) {
      any_regular_t::replacements_t replacements;
      replacements.reserve(changed->size());
      for (const std::int32_t index : *changed)
        replacements.emplace_back(index, any_regular_t(WritePoint(points[index])));
      sent = replace_elements(mSent, std::move(replacements));
    } else {
      array_t curve;
      curve.reserve(points.size());
      for (const CurvePoint& point : points)
        curve.push_back(any_regular_t(WritePoint(point)));
      sent = any_regular_t(std::move(curve));
    }
    core.MarkChangedPoints();
    mSent = sent;
    if (const std::int32_t selected = mCurvePlot->GetSelectedPointIndex(); selected >= 0) {
      input = points[selected].x;
      output = points[selected].y;
    }
    mEcho = {sent, input, output};
  } else {
    array_t table;
    for (const std::int32_t level : mCurvePlot->GetLUT())
      table.push_back(any_regular_t(double(level)));
    sent = any_regular_t(std::move(table));
    mSent = {};
    mEcho = {};
  }
  // Inserted one by one, since the entries of a list would be copied.
  dictionary_t model;
  model.insert({kCurveData, std::move(sent)});
  model.insert({kSelectedInput, any_regular_t(input)});
  model.insert({kSelectedOutput, any_regular_t(output)});
  mSetter(model);
  if (mCornerPointSetter) mCornerPointSetter(mCurvePlot->IsSelectedPointCorner());
  if (mSelectedPointCountSetter) {
    mSelectedPointCountSetter(static_cast<double>(mCurvePlot->GetSelectedPointCount()));
  }
  if (mSelectedPointIndexSetter) {
    mSelectedPointIndexSetter(static_cast<double>(mCurvePlot->GetSelectedPointIndex()));
  }
}

void UI_LumoCurvePlotAdapter::measure(tamrel::extents_t& extents) { SetLengths(extents, mSize); }

void UI_LumoCurvePlotAdapter::place(const tamrel::place_data_t& place) {
  mCurvePlot->SetFrame(PlaceLabel(place));
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoCurvePlotAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoCurvePlotAdapter>;

}  // namespace qelvesklumo
