#pragma once

#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/view/widget/AdapterTies.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

#include <optional>
#include <utility>

namespace qelvesklumo {

// A cell of the property model that a value widget shows and sets beside its own, such as a dial's
// altitude. Like the adapter base for the widget's own cell, it keeps the value that the control
// and the cell last agreed on, so that the sheet's echo of an edit does not disturb the control;
// and it knows whether the cell matters.
template <typename T>
class SecondCell {
 public:
  // `shown` is what the control shows already: a first value of the cell that equals it is not
  // shown again. Without it, the first value always is.
  explicit SecondCell(std::optional<T> shown = std::nullopt) : mAgreed(std::move(shown)) {}

  // Shows each new value of `cell` by `show`, and calls `enabledChanged` when whether the cell
  // matters changes, for as long as `ties` lives. Its setter sets the cell alone and updates the
  // sheet. A missing cell throws what the sheet throws.
  template <typename Show, typename EnabledChanged>
  void Bind(AdapterTies& ties, const WidgetRequest& request, name_t cell, Show show,
            EnabledChanged enabledChanged) {
    FollowCell<T>(ties, request, CellSheet::kPropertyModel, cell,
                  [this, show = std::move(show)](const T& value) {
                    if (mAgreed == value) return;
                    mAgreed = value;
                    show(value);
                  });
    MonitorCell(
        ties, request, CellSheet::kPropertyModel, cell,
        MakeController<T>([this](tamrel::setter_t<T> setter) { mSetter = std::move(setter); },
                          [this, enabledChanged = std::move(enabledChanged)](bool enabled) {
                            mEnabled = enabled;
                            enabledChanged();
                          }));
  }

  bool IsEnabled() const { return mEnabled; }

  // Reports the user's edit, if the cell is bound. What the sheet throws passes through.
  void Send(const T& value) {
    if (!mSetter) return;
    mAgreed = value;
    mSetter(value);
  }

  // Send, unless `value` is the one last agreed on.
  void SendIfChanged(const T& value) {
    if (mAgreed != value) Send(value);
  }

 private:
  std::optional<T> mAgreed;
  tamrel::setter_t<T> mSetter;
  bool mEnabled = false;
};

// A dial that shows and sets a number cell, bound as any widget's, and beside it a further number
// cell of the property model. Its control is disabled only while neither cell matters.
template <typename Control>
class UI_LumoTwoCellDialAdapter : public UI_LumoValueAdapter<double> {
 public:
  void measure(tamrel::extents_t& extents) { SetLengths(extents, mSize); }

 protected:
  // Whether the widget's own cell matters: its declaration leaves the control to this.
  void EnableParts(bool enabled) override {
    mOwnEnabled = enabled;
    UpdateEnabled();
  }

  // `secondShown` is what the control shows of the further cell before it is bound.
  UI_LumoTwoCellDialAdapter(const DeclaredRequest& request, std::optional<double> secondShown)
      : UI_LumoValueAdapter(request),
        mControl(AdoptOrCreate<Control>(request)),
        mSecond(secondShown) {}

  // Shows the further cell by the control's `show`.
  void BindSecond(const WidgetRequest& request, name_t cell, void (Control::*show)(double)) {
    mSecond.Bind(
        GetTies(), request, cell, [this, show](double value) { (mControl.get()->*show)(value); },
        [this] { UpdateEnabled(); });
  }

  // The side of the dial, and the control's frame.
  void SetSize(qelui::PointF32 size) {
    mSize = size;
    mControl->UI_SetLocalRectF({0, 0, size.x, size.y});
  }

  // Installs the configured control, names it to screen readers and hears the user's edits.
  void Install(const WidgetRequest& request) {
    UI_LumoValueAdapter::Install(request, *mControl);
    NameControl(*mControl, mName);
    ListenInteractively(*mControl, &UI_LumoTwoCellDialAdapter::ChangeNotifier);
  }

  // Sends the control's values after each step of the user's edit.
  virtual void ChangeNotifier() = 0;

  boost::intrusive_ptr<Control> mControl;
  SecondCell<double> mSecond;

 private:
  void UpdateEnabled() { mControl->SetDisabled(!mOwnEnabled && !mSecond.IsEnabled()); }

  qelui::PointF32 mSize;
  bool mOwnEnabled = false;
};

}  // namespace qelvesklumo
