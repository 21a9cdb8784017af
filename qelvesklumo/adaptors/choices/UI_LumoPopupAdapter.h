#pragma once

#include <qelui/controls/UI_Popup.h>
#include <qelvesklumo/adaptors/choices/PopupEntries.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <span>
#include <string>

namespace tamrel {
struct number_unit_t;
}

namespace qelvesklumo {

// "popup": a menu of "items" that shows the one whose value its cell holds, and a custom text for
// any other value. The user's choice sets the cell or, for an action item, acts as a button does.
class UI_LumoPopupAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoPopupAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // The popup beside a number field, with the first of `units` current. It reads no parameter and
  // is bound to nothing: the field's adapter listens to it, measures it and places it.
  UI_LumoPopupAdapter(const WidgetRequest& request, std::span<const tamrel::number_unit_t> units);
  ~UI_LumoPopupAdapter() override;

  qelui::controls::UI_Popup& GetPopup() const { return *mPopup; }
  void measure(tamrel::extents_t& extents);

 private:
  enum class Face { kText, kPicture, kButton };

  Face ChooseFace(const ParsedParameters& params) const;
  qelui::controls::UI_PopupSharedPtr MakePopup(const DeclaredRequest& request);
  qelui::controls::UI_PopupSharedPtr MakePicturePopup(const DeclaredRequest& request);
  int ChooseLeastWidth(const ParsedParameters& params) const;
  void SetInitialSize(int width);

  qelui::controls::PopupItemList GetTextsToFit() const;
  qelui::PointF32 MeasureText() const;
  qelui::PointF32 GetMeasuredSize() const;

  void BindDisabledItems(const DeclaredRequest& request);
  void SetItems(const array_t& items);

  void Show(const any_regular_t& value) override;
  void ChangeNotifier();

  Face mFace = Face::kText;
  bool mIncludeCustomItem = true;
  std::string mCustomItemName;  // Not yet localized.
  bool mDynamicLayout = false;
  int mMaxV7Width = 0;
  qelui::controls::UI_PopupSharedPtr mPopup;
  int mFieldWidth = 0;  // The least size of the popup itself.
  int mFieldHeight = 0;
  PopupEntries mEntries;
};

WidgetNode QEL_PopupAdapterFactory(const WidgetRequest& request);

// "popup_item": appends an entry without a value to the popup around it. Throws qel_exception if
// its parent is no popup.
WidgetNode QEL_PopupItemAdapterFactory(const WidgetRequest& request);
const WidgetDeclaration& GetPopupItemDeclaration();  // No parameters beside the common "name".

}  // namespace qelvesklumo
