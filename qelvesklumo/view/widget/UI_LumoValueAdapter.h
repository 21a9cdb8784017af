#pragma once

#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <optional>
#include <utility>

namespace qelvesklumo {

// The base of an adapter that shows a cell as a T and sets it. It keeps the value that the control
// and the cell last agreed on, so that the sheet's echo of an edit does not disturb the control.
template <typename T>
class UI_LumoValueAdapter : public UI_LumoNodeAdapterBase {
 public:
  using model_type = T;

  // Ignores a value that equals the last one. An adapter for any value starts from the empty one,
  // so a cell that is empty at first leaves the control as it was made; for any other adapter the
  // first value always counts.
  void display(const T& value) {
    if (mCachedValue.has_value() && *mCachedValue == value) return;
    mCachedValue.emplace(value);
    Show(value);
  }

  void monitor(tamrel::setter_t<T> setter) { mSetter = std::move(setter); }

 protected:
  using UI_LumoNodeAdapterBase::UI_LumoNodeAdapterBase;

  virtual void Show(const T& value) = 0;

  // Reports the user's edit, if the widget sets a cell. The sheet may show another value before
  // this returns, and what it throws passes through.
  void Send(T value) {
    mCachedValue.emplace(value);
    if (mSetter) mSetter(value);
  }

  std::optional<T> mCachedValue = InitialValue();
  tamrel::setter_t<T> mSetter;

 private:
  static std::optional<T> InitialValue() {
    if constexpr (std::is_same_v<T, any_regular_t>) return std::optional<T>(std::in_place);
    return std::nullopt;
  }
};

}  // namespace qelvesklumo
