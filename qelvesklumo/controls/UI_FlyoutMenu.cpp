/*
 * Opens a context menu from a small button and turns the chosen row into an action or a write to a
 * sheet. OpenMenu() rebuilds the menu model if the items or the disabled values have changed,
 * reads the check marks from the cells, runs the menu and hands the chosen item to Act(). The
 * model has one row for each entry of the items, so a row number finds its item again. Cells are
 * looked up in the VSK sheet first and in the LUMO sheet second.
 */
#include <qelvesklumo/controls/UI_FlyoutMenu.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/ControlDrawing.h>
#include <qelui/dialogs/ContextMenu.h>
#include <qelui/paint/Painter.h>
#include <qelui/paint/Path.h>
#include <qelui/utility/PainterImageResourceCache.h>
#include <qelvesklumo/library/binding/behavior.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <algorithm>

namespace qelvesklumo::controls {
namespace {

using namespace qelui::controls;
using qelui::PointF32;
using qelui::ui::ColorID;

constexpr PointF32 kButtonSize{17, 11};
constexpr std::string_view kSeparator = "-";
// A host's resource that takes the place of the glyph; its dark form ends in "_D".
constexpr std::string_view kIconName = "VR_Flyout_SM_N";

const dictionary_t& AsItem(const any_regular_t& item) { return item.cast<dictionary_t>(); }

// An item without a type, or with one that is not a name, is an ordinary entry.
bool IsCheckbox(const dictionary_t& item) {
  const auto* type = find_value(item, "type"_name);
  return type && type->get_if<name_t>() && *type->get_if<name_t>() == "checkbox"_name;
}

// The fallback is taken by value because it doubles as the result: an entry found under the key is
// written over it.
any_regular_t ValueOr(const dictionary_t& item, name_t key, any_regular_t fallback) {
  get_value(item, key, fallback);
  return fallback;
}

name_t NameAt(const dictionary_t& item, name_t key) {
  return dictionary_get(item, key).cast<name_t>();
}

bool Has(const dictionary_t& item, name_t key) { return find_value(item, key) != nullptr; }

// Three lines and an arrow that points to where the menu opens.
void DrawGlyph(qelui::paint::SurfaceInterface& surface, const qelui::RectF32& area,
               const qelui::paint::ColorRGBA& color) {
  // Centres the button's box and rounds to whole units before stepping in by 2. In an area of 21
  // by 15 at the origin, the glyph starts at (4, 4).
  const PointF32 origin{std::round(area.x + (area.width - kButtonSize.x) / 2) + 2,
                        std::round(area.y + (area.height - kButtonSize.y) / 2) + 2};
  for (int line = 0; line < 3; ++line) {
    surface.FillRect({origin.x, origin.y + 3.0f * static_cast<float>(line), 8, 1.2f}, color);
  }
  qelui::paint::PathP arrow;
  arrow.MoveTo({origin.x + 10, origin.y}).LineTo({origin.x + 14, origin.y + 3.5f});
  arrow.LineTo({origin.x + 10, origin.y + 7}).Close();
  surface.Fill(arrow, {color});
}

}  // namespace

UI_FlyoutMenu::UI_FlyoutMenu() {
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kButtonMenu);
  UI_SetLocalRectF({0, 0, kButtonSize.x, kButtonSize.y});
  SetWantsKeyboardFocus(true);
}

UI_FlyoutMenu::~UI_FlyoutMenu() = default;

void UI_FlyoutMenu::SetRootBehavior(tamrel::behavior_t* behavior, ViewHandle view) {
  // Kept as a plain pointer and not owned; RunRootBehavior() uses it only while the view can be
  // locked.
  mRootBehavior = behavior;
  mView = std::move(view);
}

void UI_FlyoutMenu::SetItems(const array_t& items) {
  mItems = items;
  mMenuDirty = true;
}

void UI_FlyoutMenu::SetDisabledItems(const array_t& values) {
  mDisabledItems = values;
  mMenuDirty = true;
}

// An output is enough in the VSK sheet, while a LUMO cell has to be both input and output. If
// neither sheet has the cell, this asserts and returns an empty value.
any_regular_t UI_FlyoutMenu::GetCellValue(name_t name) const {
  if (mVeskSheet && mVeskSheet->has_output(name)) return mVeskSheet->get(name);
  if (mLumoSheet && mLumoSheet->has_input(name) && mLumoSheet->has_output(name)) {
    return mLumoSheet->get(name);
  }
  qelcore::debug::DoSimpleAssert(
      "UI_FlyoutMenu::GetCellValue: Target is missing from both VSK & LUMO sheets!");
  return {};
}

void UI_FlyoutMenu::SetCellValue(name_t name, const any_regular_t& value) const {
  // The update may release the view, and with it this button's hold on nothing but the sheet.
  if (const SheetSharedPtr vesk = mVeskSheet; vesk && vesk->has_input(name)) {
    vesk->set(name, value);
    // The VSK sheet is updated at once, so that the root behavior, which runs after the write,
    // meets recalculated cells.
    vesk->update();
  } else if (mLumoSheet && mLumoSheet->has_input(name) && mLumoSheet->has_output(name)) {
    mLumoSheet->set(name, value);
  } else {
    qelcore::debug::DoSimpleAssert(
        "UI_FlyoutMenu::SetCellValue: Target is missing from both VSK & LUMO sheets!");
  }
}

void UI_FlyoutMenu::BuildMenu() {
  // A new model is made rather than the old one changed, because OpenMenu() may still be running a
  // menu on the old one.
  auto menu = std::make_shared<ItemModel>();
  for (const any_regular_t& element : mItems) {
    const dictionary_t& item = AsItem(element);
    const std::string_view name = dictionary_get(item, "name"_name).cast<string_t>().view();
    if (name == kSeparator) {
      // A separator takes up a row as well, which keeps the row numbers equal to the item indices.
      menu->Append({});
      continue;
    }
    const auto* value = find_value(item, "value"_name);
    // Items are disabled by their value, so one without a value stays enabled.
    const bool disabled =
        value && std::ranges::find(mDisabledItems, *value) != mDisabledItems.end();
    // Only "-" is a separator: an empty name is an entry without a title.
    menu->Append({.text = qelcore::string::UTF8to16(name), .disabled = disabled, .blank = true});
  }
  mMenu = std::move(menu);
  mMenuDirty = false;
}

std::vector<ItemPath> UI_FlyoutMenu::UpdateCheckMarks(const array_t& items) const {
  std::vector<ItemPath> checked;
  if (!mVeskSheet) return checked;
  for (int row = 0; row < static_cast<int>(items.size()); ++row) {
    const dictionary_t& item = AsItem(items[row]);
    // Only items that are bound and neither write to another cell nor run an action can carry a
    // mark.
    if (!Has(item, "bind"_name) || Has(item, "bind_output"_name) || Has(item, "action"_name)) {
      continue;
    }
    // Every bound item reads its cell, which reports one that neither sheet has.
    const any_regular_t value = GetCellValue(NameAt(item, "bind"_name));
    const any_regular_t* compared = find_value(item, "value"_name);
    const any_regular_t on = ValueOr(item, "value_on"_name, true);
    // A checkbox is marked when its cell equals "value_on", or true if it has none; other items
    // compare their "value" and get no mark without one.
    if (IsCheckbox(item)) compared = &on;
    if (compared && *compared == value) checked.push_back({row});
  }
  return checked;
}

void UI_FlyoutMenu::OpenMenu() {
  // Keeps the button alive while the menu and the chosen action run.
  const auto self = UI_Retain();
  if (mMenuDirty || !mMenu) BuildMenu();
  // Whatever runs meanwhile may replace the items, and with them the menu's own.
  const array_t items = mItems;
  const std::shared_ptr<const ItemModel> menu = mMenu;
  // Worked out at each opening and not in BuildMenu(), since a cell can change without making the
  // menu dirty.
  const std::vector<ItemPath> checked = UpdateCheckMarks(items);

  const qelui::RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  SetDownState(true);
  // The menu opens from the button's top right corner.
  const ItemPath chosen = qelui::dialogs::RunContextMenu(
      this, *menu, UI_LocalToGlobalF(PointF32{frame.x + frame.width, frame.y}), checked);
  SetDownState(false);
  // Anything but a path of one row ends here, an empty path included. The row is looked up in the
  // copy taken before the menu ran, which matches the rows that were shown.
  if (chosen.size() != 1 || chosen.front() >= static_cast<int>(items.size())) return;
  Act(AsItem(items[chosen.front()]));
}

void UI_FlyoutMenu::Act(const dictionary_t& item) const {
  // An action goes to the handler and leaves the sheets and the root behavior alone. Without a
  // handler, the item is treated like the others below.
  if (Has(item, "action"_name) && mActionHandler) {
    const name_t action = NameAt(item, "action"_name);
    // Called through a copy, so that the handler may replace mActionHandler while it runs.
    const ActionHandler handler = mActionHandler;
    if (const auto* value = find_value(item, "value"_name)) return handler(action, *value);
    // Without a value of its own, the item sends the bound cell's value together with the sheet's
    // contributing values.
    const dictionary_t payload{
        {"contributing"_name, mVeskSheet ? mVeskSheet->contributing() : dictionary_t()},
        {"value"_name, GetCellValue(NameAt(item, "bind"_name))}};
    return handler(action, payload);
  }
  if (!mVeskSheet) return;
  if (Has(item, "bind_output"_name)) {
    const auto* value = find_value(item, "value"_name);
    // Writes the item's value to the output cell, or copies the bound cell there if the item has
    // none.
    SetCellValue(NameAt(item, "bind_output"_name),
                 value ? *value : GetCellValue(NameAt(item, "bind"_name)));
  } else if (Has(item, "bind"_name) && IsCheckbox(item)) {
    const name_t cell = NameAt(item, "bind"_name);
    const any_regular_t on = ValueOr(item, "value_on"_name, true);
    // Anything other than the "on" value turns on. With "value_on" 2 and "value_off" 0, a cell at
    // 2 becomes 0 and a cell at 5 becomes 2.
    SetCellValue(cell, GetCellValue(cell) == on ? ValueOr(item, "value_off"_name, false) : on);
  } else if (Has(item, "bind"_name)) {
    SetCellValue(NameAt(item, "bind"_name), ValueOr(item, "value"_name, true));
  } else {
    // An item without a binding changes nothing, so the root behavior does not run either.
    return;
  }
  RunRootBehavior();
}

void UI_FlyoutMenu::RunRootBehavior() const {
  // The lock is held through the call, so the view cannot go away in the middle of it.
  const auto view = mView.Lock();
  if (view && mRootBehavior) (*mRootBehavior)();
}

void UI_FlyoutMenu::Trigger(qelui::utility::ModKeys) { OpenMenu(); }

bool UI_FlyoutMenu::UI_DoMouseEvent(UI_Node*, const qelui::ui::MouseEvent& event) {
  SendHover(event);
  if (!event.IsAction(qelui::ui::PointerAction::kPress)) return false;
  OpenMenu();
  return true;
}

PointF32 UI_FlyoutMenu::UI_GetPreferredSize(const qelui::paint::SupplierInterface*) const {
  // The button asks for the size it has now, which starts as the 17 by 11 set by the constructor.
  return UI_GetLocalRectF(/*inParent=*/false).Size();
}

void UI_FlyoutMenu::DrawButtonFace(const DrawButtonParameters& parameters,
                                   qelui::paint::Painter& painter) const {
  // The button's own image comes first, then the host's icon for the theme, and the drawn glyph
  // last.
  if (GetImage()) return UI_PictureButton::DrawButtonFace(parameters, painter);
  const bool dark = UI_GetCurrentTheme().GetIconType() == qelui::ui::IconType::kForDarkTheme;
  const std::string icon = std::string(kIconName) + (dark ? "_D" : "");
  if (const auto* image = qelui::utility::GetSharedImage(icon, qelui::paint::ImageFileType::kPNG)) {
    return DrawImageInside(painter.GetSurface(), image, parameters.rect,
                           GetImageOpacity(parameters.state));
  }
  // The glyph shows the disabled state by its colour, where the icon does so by its opacity.
  const bool disabled = parameters.state.Test(kStateDisabled);
  DrawGlyph(painter.GetSurface(), parameters.rect,
            GetColor(disabled ? ColorID::kTextDisabled : ColorID::kText));
}

}  // namespace qelvesklumo::controls
