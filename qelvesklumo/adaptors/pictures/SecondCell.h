#pragma once

#include <qelvesklumo/view/widget/AdapterTies.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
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
  // matters changes, for as long as `ties` lives. A missing cell throws what the sheet throws.
  template <typename Show, typename EnabledChanged>
  void Bind(AdapterTies& ties, const WidgetRequest& request, name_t cell, Show show,
            EnabledChanged enabledChanged) {
    tamrel::sheet_t& sheet = *request.token.SheetFor(CellSheet::kPropertyModel, cell);
    ties.AttachView(sheet, cell, MakeView<T>([this, show = std::move(show)](const T& value) {
                      if (mAgreed == value) return;
                      mAgreed = value;
                      show(value);
                    }));
    ties.AttachController(
        sheet, cell,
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

}  // namespace qelvesklumo
