#pragma once

#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <boost/function/function_base.hpp>

#include <optional>
#include <utility>

namespace qelvesklumo {

// The base of an adapter that shows a cell as a T and sets it. It keeps the value that the control
// and the cell last agreed on, so that the sheet's echo of an edit does not disturb the control; a
// derived adapter reaches that value and the cell's setter only through the operations below.
template <typename T>
class UI_LumoValueAdapter : public UI_LumoNodeAdapterBase {
 public:
  using model_type = T;

  // Ignores a value that equals the last one. An adapter for any value starts from the empty one,
  // so a cell that is empty at first leaves the control as it was made; for any other adapter the
  // first value always counts.
  void display(const T& value) {
    if (IsLastValue(value)) return;
    mLastValue.emplace(value);
    Show(value);
  }

  // The cell's setter, to which Send hands each value as an any_regular_t. An empty one fails
  // when it is called, as a setter that sets no cell does.
  void monitor_any(tamrel::setter_t<> setter) {
    if (!setter) setter = [](const any_regular_t&) { throw boost::bad_function_call(); };
    mSetter = std::move(setter);
  }

 protected:
  using UI_LumoNodeAdapterBase::UI_LumoNodeAdapterBase;

  // Puts `value` into the control, which sends nothing for it.
  virtual void Show(const T& value) = 0;

  // Reports the user's edit, if the widget sets a cell. The sheet may show another value before
  // this returns, and what it throws passes through.
  void Send(T value) {
    mLastValue.emplace(value);
    if (mSetter) mSetter(any_regular_t(std::move(value)));
  }

  // Send, unless `value` is the last one. Answers whether it was sent.
  bool SendIfChanged(T value) {
    if (IsLastValue(value)) return false;
    Send(std::move(value));
    return true;
  }

  // Reports an edit and keeps the value last shown: the sheet's answer shows what the cell holds,
  // and ShowLast puts back what it held before where the sheet does not answer.
  void SendKeepingShown(T value) {
    if (mSetter) mSetter(any_regular_t(std::move(value)));
  }

  // Takes `value`, which the control shows already, as the one agreed on, without sending it.
  void Remember(T value) { mLastValue.emplace(std::move(value)); }

  // Has the next value that the sheet shows count, even if it equals the last one.
  void Forget() { mLastValue.reset(); }

  // Puts the last value back into the control, as after a user's edit that the control changed.
  void ShowLast() {
    if (mLastValue) Show(*mLastValue);
  }

  const std::optional<T>& GetLastValue() const { return mLastValue; }
  bool IsLastValue(const T& value) const { return mLastValue.has_value() && *mLastValue == value; }

  // Whether a user's edit reaches a cell.
  bool SetsCell() const { return static_cast<bool>(mSetter); }

 private:
  static std::optional<T> InitialValue() {
    if constexpr (std::is_same_v<T, any_regular_t>) return std::optional<T>(std::in_place);
    return std::nullopt;
  }

  std::optional<T> mLastValue = InitialValue();
  tamrel::setter_t<> mSetter;
};

}  // namespace qelvesklumo
