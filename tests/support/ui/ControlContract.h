#pragma once

// What every control promises. A control joins the table with one entry in any test file:
//
//   const bool kCheckboxContract = JoinControlContract<UI_Checkbox>({
//       .name = "Checkbox",
//       .make = [] { return MakeCheckbox(u"Keep proportions"); },
//       .set = [](UI_Checkbox& box) { box.SetValue(ButtonValue::kOn); },
//       .edit = [](UI_Checkbox& box) { Click(box); },
//       .editByKeyboard = [] { PressKey(Qt::Key_Space); },
//       .showsText = true,
//   });
//
// Its tests are then called ControlContract_Checkbox.*.

#include <qelui/controls/UI_ControlView.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace test_support {

template <typename Control>
struct ControlCase {
  std::string name;
  // A fresh control, with a text or a label that names it.
  std::function<boost::intrusive_ptr<Control>()> make;
  // Changes the value as the program would.
  std::function<void(Control&)> set;
  // One complete edit of a fresh control by the user; empty if it takes no input. The control may
  // be gone once the edit has been reported.
  std::function<void(Control&)> edit;
  // The same with keys alone, the control having the focus; empty if its kind does not allow that.
  std::function<void()> editByKeyboard;
  // Whether it shows a text that must fit into the size that it measures.
  bool showsText = false;
  // For a control that has no size of its own.
  std::optional<qelui::PointF32> size;
  // Whether it reports each new frame as a change, since its callers rely on hearing of it.
  bool reportsFrames = false;
};

void RegisterControlCase(ControlCase<qelui::controls::UI_ControlView> entry);

template <typename Control>
bool JoinControlContract(ControlCase<Control> entry) {
  using Base = qelui::controls::UI_ControlView;
  const auto onBase = [](std::function<void(Control&)> action) -> std::function<void(Base&)> {
    if (!action) return nullptr;
    return [action](Base& control) { action(static_cast<Control&>(control)); };
  };
  RegisterControlCase({entry.name, entry.make, onBase(entry.set), onBase(entry.edit),
                       entry.editByKeyboard, entry.showsText, entry.size, entry.reportsFrames});
  return true;
}

}  // namespace test_support
