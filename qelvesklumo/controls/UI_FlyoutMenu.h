#pragma once

#include <qelui/controls/ItemModel.h>
#include <qelui/controls/UI_PictureButton.h>
#include <qelvesklumo/view/HostSettings.h>
#include <qelvesklumo/view/ViewHandle.h>

#include <memory>
#include <vector>

namespace tamrel {
class behavior_t;
}

namespace qelvesklumo::controls {

// A small picture button that opens a menu of item dictionaries. Choosing an item calls the action
// handler, copies a value into a cell, toggles a check-box cell or sets its cell; the entry of an
// item whose cell holds its value has a check mark, and one whose value is among the disabled
// values cannot be chosen. Titles are plain text. Without a picture of its own, the button draws a
// small menu glyph.
//
// A cell is read from the property model if it is an output there, and else from the layout sheet
// if it is an interface cell there; it is written to the property model if it is an input there,
// which is then updated, and else to the layout sheet, which is not. Any other cell is reported.
//
// The handler and the updates may change the items or release the view: a choice works on the
// items that its menu showed, keeps the button alive until it is done, and runs the root behavior
// only while the view is still there.
class UI_FlyoutMenu : public qelui::controls::UI_PictureButton {
 public:
  UI_FlyoutMenu();

  void SetActionHandler(const ActionHandler& handler) { mActionHandler = handler; }
  void SetVeskSheet(const SheetSharedPtr& sheet) { mVeskSheet = sheet; }
  void SetLumoSheet(const SheetSharedPtr& sheet) { mLumoSheet = sheet; }
  // The behavior that is run after a cell has been set, while `view` has not been released.
  void SetRootBehavior(tamrel::behavior_t* behavior, ViewHandle view);
  // Each replaces its list; the menu is built again as it next opens.
  void SetItems(const array_t& items);
  void SetDisabledItems(const array_t& values);

  any_regular_t GetCellValue(name_t name) const;
  void SetCellValue(name_t name, const any_regular_t& value) const;

  // Opens the menu at the button's top right corner, and acts on the choice. Throws what the
  // handler and the sheets throw, and bad_cast or std::out_of_range for a malformed item.
  void OpenMenu();

  void Trigger(qelui::utility::ModKeys modKeys) override;
  bool UI_DoMouseEvent(UI_Node* target, const qelui::ui::MouseEvent& event) override;
  qelui::PointF32 UI_GetPreferredSize(
      const qelui::paint::SupplierInterface* supplier = nullptr) const override;

 protected:
  ~UI_FlyoutMenu() override;

  void DrawButtonFace(const qelui::controls::DrawButtonParameters& parameters,
                      qelui::paint::Painter& painter) const override;

 private:
  void BuildMenu();
  std::vector<qelui::controls::ItemPath> UpdateCheckMarks(const array_t& items) const;
  void Act(const dictionary_t& item) const;
  void RunRootBehavior() const;

  ActionHandler mActionHandler;
  SheetSharedPtr mVeskSheet;
  SheetSharedPtr mLumoSheet;
  tamrel::behavior_t* mRootBehavior = nullptr;
  ViewHandle mView;
  array_t mItems;
  array_t mDisabledItems;
  bool mMenuDirty = true;
  // The entries, as built from mItems. An open menu keeps its own.
  std::shared_ptr<const qelui::controls::ItemModel> mMenu;
};

}  // namespace qelvesklumo::controls
