// A host's own widget and a host's own control class, as a layout makes them: the client adapter
// factory gets the token and the parent node, the adapter finds its sheet and claims the focus,
// and the node factory hands a check box of the host's class to the library's adapter.

#include "Check.h"

#include <qelui/controls/UI_Checkbox.h>
#include <qelui/ui/UI_SubView.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/UI_LumoNodeAdapters.h>
#include <qelvesklumo/controls/UI_ColorManagedImage.h>
#include <qelvesklumo/view/widget/LayoutConversion.h>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <sstream>

using namespace qelvesklumo;

namespace {

// A bar whose length a cell gives.
class Meter final : public UI_QELClientWidgetLumoAdapter {
 public:
  // Runs while the layout is parsed, and leaves the sheet and the bar in the statics for main to
  // compare.
  Meter(const dictionary_t& params, const WidgetNode& parent, const FactoryToken& token)
      : UI_QELClientWidgetLumoAdapter(params, parent, token) {
    token.mViewHolder->AddToParent(parent, mBar);
    mBar->UI_Show(true);
    sCellSheet = token.FindSheet(value_or(params, "bind"_name, name_t()));
    token.SetFocusedNode(mBar);
    sBar = mBar.get();
  }

  // As a control of the toolkit that measures itself would: through the toolkit's records.
  void measure(tamrel::extents_t& extents) override {
    qelui::ui::LayoutExtents own = Create(extents);
    // A width of 90 is what main looks for once the view is placed.
    own.horizontal.length = 90;
    own.vertical.length = 12;
    extents = Convert(own);
  }
  void place(const tamrel::place_data_t& place) override {
    mBar->UI_SetLocalRect({place.left(), place.top(), place.width(), place.height()});
  }
  qelui::ui::UI_NodeSharedPtr GetContainer() override { return mBar; }
  bool GetIsContainer() const override { return false; }

  // Hold what the latest Meter found and made. sCellSheet shares ownership of its sheet; sBar
  // doesn't keep the bar alive, so it can only be followed while something else still holds the
  // node.
  static inline SheetSharedPtr sCellSheet;
  static inline qelui::ui::UI_Node* sBar = nullptr;

 private:
  qelui::ui::UI_SubViewSharedPtr mBar = new qelui::ui::UI_SubView;
};

class HostCheckbox final : public qelui::controls::UI_Checkbox {};

// The callback suite fills the sheet as the script is parsed; the update then works out its cells
// before a layout binds to them.
SheetSharedPtr SheetOf(const char* script) {
  auto sheet = std::make_shared<tamrel::sheet_t>();
  std::istringstream stream(script);
  tamrel::parse_vesk(stream, tamrel::line_position_t("extra"),
                     tamrel::make_sheet_callback_suite(*sheet));
  sheet->update();
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);

  const std::vector<name_t> names = GetAvailableWidgetNames();
  // Has to change with the table: a widget added or removed there alters this count.
  Check(names.size() == 84, "the table has 84 widgets");
  Check(!names.empty() && names.front() == "accordion_section"_name &&
            names.back() == "unit_edit_number"_name,
        "the widget names come in table order");
  Check(std::find(names.begin(), names.end(), "meter"_name) == names.end(),
        "a client's widget is not in the table");

  QWidget window;
  UI_Lumo lumo(nullptr, &window);
  std::vector<name_t> offered;
  // Null declines a widget, so checkbox goes on to the library's own adapter while meter gets the
  // host's. The names are collected for the counts below.
  lumo.SetClientWidgetAdpaterFactory(
      [&](const name_t& widget, const dictionary_t& params, const WidgetNode& parent,
          const FactoryToken& token) -> UI_QELClientWidgetLumoAdapter* {
        offered.push_back(widget);
        return widget == "meter"_name ? new Meter(params, parent, token) : nullptr;
      });
  boost::intrusive_ptr<HostCheckbox> hostBox;
  // The count behind an intrusive_ptr lives in the object, so the raw pointer can be returned
  // while hostBox keeps its own reference for the checks.
  lumo.SetClientWidgetNodeFactory([&](const name_t& widget, const dictionary_t&, const WidgetNode&,
                                      const FactoryToken&) -> qelui::ui::UI_Node* {
    if (widget != "checkbox"_name) return nullptr;
    hostBox = new HostCheckbox;
    return hostBox.get();
  });

  std::istringstream modelScript("sheet levels { interface: snap: true; }");
  const SheetSharedPtr model = lumo.ParseVeskScript(modelScript, nullptr, "levels.vsk");
  // Gives snap its value before the layout binds to it.
  model->update();
  ParserParams params;
  params.mVeskSheet = model;
  // level is neither in the model nor in the first of these, so the search for the meter's cell
  // has to go on to the second.
  params.mExtraSheets = {SheetOf("sheet a { interface: other: 1; }"),
                         SheetOf("sheet b { interface: level: 3; }")};
  std::istringstream layout(R"(layout levels {
    view subview() {
      meter(bind: @level);
      checkbox(name: "Snap", bind: @snap, identifier: "snap");
    }
  })");
  UI_QELLumoRoot* root = lumo.ParseLumoScript(layout, params);
  const ScopedView view(lumo.GetViewHandle());

  Check(root != nullptr, "the view has a root");
  // checkbox counts too, though the factory declined it: it must not be offered again.
  Check(std::count(offered.begin(), offered.end(), "checkbox"_name) == 1 &&
            std::count(offered.begin(), offered.end(), "meter"_name) == 1,
        "the client factory is offered every widget once");
  Check(Meter::sCellSheet == params.mExtraSheets[1],
        "FindSheet finds the extra sheet that declares the cell");
  // Testing root first turns a failed parse into a failed check instead of a call through a null
  // pointer.
  Check(root && root->GetLumoViewHolder()->GetFocusedNode().get() == Meter::sBar,
        "SetFocusedNode makes the widget's node the focused one");
  // This snap is the control's identifier, not the cell of that name.
  Check(hostBox && lumo.GetUINodePtr("snap", false).get() == hostBox.get(),
        "the library's check box adapter takes the host's control");
  Check(hostBox && hostBox->GetValue() == qelui::controls::ButtonValue::kOn,
        "the host's control shows its cell");
  // Turns the cell from true to false, so that the control is seen to follow and not merely to
  // start right.
  model->set("snap"_name, false);
  model->update();
  Check(hostBox && hostBox->GetValue() == qelui::controls::ButtonValue::kOff,
        "the host's control follows its cell");
  Check(qelui::ui::GetPlatformView(Meter::sBar)->width() == 90,
        "the host's widget is placed at the size that it measured");
  lumo.GetUINodePtr("snap", false)->UI_SetDisabled(true);
  Check(!qelui::ui::GetPlatformView(hostBox)->isEnabled(),
        "a host disables a control it was handed");

  // Only the border is set, so the check also expects the inset to be on without a call of its own
  // and the value to be empty while no picture is given.
  const boost::intrusive_ptr<controls::UI_ColorManagedImage> picture =
      new controls::UI_ColorManagedImage;
  picture->SetDisplayBorder(true);
  Check(picture->GetDisplayBorder() && picture->GetDisplayInset() && !picture->GetValue(),
        "a colour-managed picture of the host's, framed");
  return Result();
}
