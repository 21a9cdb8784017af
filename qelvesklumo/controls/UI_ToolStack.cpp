/*
 * Builds a palette button from item dictionaries and turns presses, keys and a flyout menu into a
 * selection among its tools. The routes move mSubToolIndex, SelectionChanged refreshes the
 * accessible name and the drawing, and SendButtonChangedMessage tells the listeners. A primary
 * press on two or more tools also begins a capture, whose timer opens the flyout. Listeners, the
 * action handler and the menu may lead to the control's release, so these paths hold a reference
 * to it. The image cache must be set first, or no picture is found and the flyout stays shut.
 */
#include <qelvesklumo/controls/UI_ToolStack.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/DrawButtonParameters.h>
#include <qelui/controls/ItemModel.h>
#include <qelui/controls/UI_PictureSupplyMessage.h>
#include <qelui/dialogs/ContextMenu.h>
#include <qelui/paint/Painter.h>
#include <qelui/paint/Path.h>
#include <qelui/skins/SkinUtilities.h>
#include <qelui/ui/KeyboardEvent.h>
#include <qelui/ui/UI_NodeManager.h>
#include <qelui/utility/ImageResources.h>
#include <qelui/utility/PainterImageResourceCache.h>
#include <qelui/utility/ResourceManager.h>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/string.hpp>

#include <algorithm>
#include <string_view>

namespace qelvesklumo::controls {
namespace {

using namespace qelui::controls;
using namespace tamrel::literals;
using qelcore::UTF16String;
using qelui::PointF32;
using qelui::RectF32;
using qelui::utility::kOptionKey;
using qelui::utility::kShiftKey;
using qelui::utility::ModKeys;

constexpr float kImagePadding = 5;
constexpr float kLeastSide = 24;
constexpr float kCornerMark = 3.5F;

// A string entry, or empty when it is missing or holds another type.
UTF16String StringEntry(const tamrel::dictionary_t& dictionary, tamrel::name_t key) {
  const tamrel::any_regular_t* value = tamrel::find_value(dictionary, key);
  const auto* text = value ? value->get_if<tamrel::string_t>() : nullptr;
  return text ? qelcore::string::UTF8to16(text->view()) : UTF16String();
}

std::string ImageName(const tamrel::dictionary_t& images, tamrel::name_t key) {
  return qelcore::string::UTF16to8(StringEntry(images, key));
}

// Changes ASCII a to z only: u'b' gives 98 - 97 + 65 = 66, which is u'B'. Digits and accented
// letters come back as they are.
char16_t ToUpper(char16_t c) { return c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c; }

// Reports an assertion whose text is that of a check for null.
bool CheckSet(const void* pointer, std::string_view condition, std::string_view message) {
  if (!pointer) qelcore::debug::DoSimpleAssert(condition, message);
  return pointer != nullptr;
}

constexpr std::string_view kNoImageCache = "NULL mImageCache: use SetImageResourceCache(...)";

// The letter of a key, also with Command or Control, under which the key types nothing.
char16_t LetterOf(const qelui::ui::KeyboardEvent& event) {
  const char16_t c = event.GetCharacter();
  // A typed character is upper-cased because AddShortcutKey registers its letters in upper case.
  return c ? ToUpper(c) : event.letter;
}

}  // namespace

const std::string& SubTool::GetImageName(bool rollover, bool dark) const {
  // A missing dark rollover falls back to the dark normal picture before any light one. With
  // normal "a", rollover "b" and darkNormal "c", a dark rollover gives "c", not "b".
  if (dark) {
    if (rollover && !mImages.darkRollover.empty()) return mImages.darkRollover;
    if (!mImages.darkNormal.empty()) return mImages.darkNormal;
  }
  if (rollover && !mImages.rollover.empty()) return mImages.rollover;
  return mImages.normal;
}

// Holds the press, and opens the flyout if the button is still down when the delay has passed.
class ToolStackDelayCapture final : public qelui::ui::InputCaptureOf<UI_ToolStack> {
 public:
  ToolStackDelayCapture(UI_ToolStack& stack, const qelui::ui::MouseEvent& press, float delay)
      : InputCaptureOf(stack, press), mDelay(delay) {}

 private:
  void OnBegin() override { GetControl().UI_InstallTimer(mDelay, mTimerID); }

  void OnEnd() override {
    // A timer tick that still arrives after the button was released must not open the flyout.
    mDone = true;
    UI_ToolStack& stack = GetControl();
    stack.UI_RemoveTimer(mTimerID);
    stack.SetDownState(false);
  }

  bool OnTimer(qelui::ui::TimerID id) override {
    if (id != mTimerID) return false;
    if (!mDone) {
      // Set before the menu runs, so that a further tick during it cannot open a second flyout.
      mDone = true;
      // The capture is done with once it ends; the stack must outlive the flyout.
      const UI_ToolStackSharedPtr stack(&GetControl());
      // The press has to be over before the menu opens, since DoFlyoutMenu returns only when the
      // menu has closed.
      qelui::ui::UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
      stack->DoFlyoutMenu();
    }
    return true;
  }

  // Among the stack's own timers.
  const qelui::ui::TimerID mTimerID = 2;
  float mDelay;
  bool mDone = false;
};

UI_ToolStack::UI_ToolStack() : mResourceManager(qelui::utility::GetResourceManager()) {
  UI_SetNodeID("UI_ToolStack");
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kButtonMenu);
  SetWantsKeyboardFocus(true);
  UI_Show(true);
}

UI_ToolStack::~UI_ToolStack() = default;

void UI_ToolStack::SetImageResourceCache(const qelui::utility::PainterImageResourceCache* inIRC) {
  QEL_ASSERT(inIRC);
  mImageCache = inIRC;
  UI_Invalidate();
}

bool UI_ToolStack::SetMenuItems(const tamrel::array_t& items) {
  if (items.empty()) return false;
  // Replaces the array of the last call, while the tools made from it are added to those already
  // there. It is stored before the items are read, so it stays even if one of them throws.
  mMenuItems = items;
  return ExtractSubtoolsFromItems(items);
}

bool UI_ToolStack::ExtractSubtoolsFromItems(const tamrel::array_t& items) {
  if (items.empty()) return false;
  // Remembers the number of tools on entry. It is called on the normal way out and on a throw, so
  // that tools kept from before a bad item still reach the accessible name and the drawing.
  const auto changed = [this, count = mSubTools.size()] {
    if (mSubTools.size() != count) SelectionChanged();
  };
  std::int32_t position = 0;
  try {
    for (const tamrel::any_regular_t& element : items) {
      const auto& item = element.cast<tamrel::dictionary_t>();
      const tamrel::any_regular_t* image = tamrel::find_value(item, "image"_name);
      const auto* images = image ? image->get_if<tamrel::dictionary_t>() : nullptr;
      if (images) {
        const tamrel::any_regular_t* normal = tamrel::find_value(*images, "normal"_name);
        // A missing "normal" is reported like one of the wrong type, which the cast below throws
        // for. The other three pictures may be missing or mistyped and are then empty.
        if (!normal) throw tamrel::bad_cast();
        auto tool = qelcore::utility::MakeRef<SubTool>(
            position, StringEntry(item, "name"_name),
            SubTool::Images{
                .normal = normal->cast<tamrel::string_t>().str(),
                .rollover = ImageName(*images, "rollover"_name),
                .darkNormal = ImageName(*images, "dark_normal"_name),
                .darkRollover = ImageName(*images, "dark_rollover"_name),
            },
            StringEntry(item, "alt"_name));
        const tamrel::any_regular_t* action = tamrel::find_value(item, "action"_name);
        const tamrel::any_regular_t* value = tamrel::find_value(item, "value"_name);
        // An action without a value, or a value without an action, is dropped, and a double click
        // on the tool then runs nothing.
        if (action && value) tool->SetAction(*action, *value);
        mSubTools.push_back(tool);
        if (const UTF16String letter = StringEntry(item, "shortcut_key"_name); !letter.empty()) {
          AddShortcutKey(letter, tool);
        }
      }
      // Items without an image are counted too. If the second of three items has none, the tools
      // get the IDs 0 and 2 but stand at 0 and 1 in mSubTools, so an ID is not an index.
      ++position;
    }
  } catch (...) {
    changed();
    throw;
  }
  changed();
  return true;
}

void UI_ToolStack::AddSubTool(SubToolP tool) {
  if (!tool) return;
  mSubTools.push_back(std::move(tool));
  SelectionChanged();
}

void UI_ToolStack::AddShortcutKey(const UTF16String& inString, const SubToolP& subTool) {
  QEL_ASSERT(subTool && (inString.length() == 1));
  if (!subTool || inString.empty()) return;
  const char16_t shortcut = ToUpper(inString.front());
  QEL_ASSERT((shortcut >= 65 && shortcut <= 90) || (shortcut >= 97 && shortcut <= 122));
  mShortcutKeys.insert(shortcut);
  UTF16String text = inString;
  // The stored text gets the same upper-cased letter as mShortcutKeys, because SetNextToolSelected
  // compares it exactly with the letter of the key.
  text.front() = shortcut;
  subTool->SetShortcutString(std::move(text));
}

void UI_ToolStack::Update(const std::string& toolName) {
  // GetSelectedTool needs at least one tool: index 0 is already out of range in an empty stack.
  if (mSubTools.empty()) return;
  mCurrentToolName = toolName;
  // Worked out against the tool selected now. A later change of selection does not work it out
  // again, so the button keeps its state until the next Update or a press.
  mOn = mCurrentToolName == qelcore::string::UTF16to8(GetSelectedTool()->GetName());
  UpdateToolTip();
  UI_Invalidate();
}

void UI_ToolStack::UpdateToolTip() {
  if (mSubTools.empty()) return;
  if (const SubToolP tool = GetSelectedTool()) UI_SetToolTip(tool->GetToolTipString(), 400);
}

SubToolP UI_ToolStack::GetTool(ToolIndex index) const {
  if (index < 0 || index >= GetSubToolSize()) {
    QEL_ASSERT_MESSAGE(0, "Index out of bounds");
    return nullptr;
  }
  return mSubTools[index];
}

ToolIndex UI_ToolStack::GetSelectedToolIndex() const {
  QEL_ASSERT(mSubToolIndex >= 0 && mSubToolIndex < GetSubToolSize());
  return mSubToolIndex;
}

void UI_ToolStack::SetNextToolSelected() {
  if (mSubTools.empty()) return;
  // With three tools, index 2 gives (2 + 1) % 3 = 0.
  mSubToolIndex = (mSubToolIndex + 1) % GetSubToolSize();
  SelectionChanged();
}

void UI_ToolStack::SetNextToolSelected(char16_t letter) {
  const ToolIndex count = GetSubToolSize();
  // Step 0 is the selected tool itself, so a letter that it already has keeps it selected. With
  // the letters B, E, B and index 1 selected, B finds index 2; from index 2 it stays there. If no
  // tool has the letter, the selection does not move.
  for (ToolIndex step = 0; step < count; ++step) {
    const ToolIndex index = (mSubToolIndex + step) % count;
    const UTF16String& shortcut = mSubTools[index]->GetShortcutString();
    if (!shortcut.empty() && shortcut.front() == letter) {
      mSubToolIndex = index;
      SelectionChanged();
      return;
    }
  }
}

void UI_ToolStack::SelectionChanged() {
  // In an empty stack index 0 names no tool, so the accessible name is left as it was.
  if (const auto index = static_cast<std::size_t>(mSubToolIndex); index < mSubTools.size()) {
    UI_SetAccessibleName(mSubTools[index]->GetName());
  }
  UI_Invalidate();
}

void UI_ToolStack::SendButtonChangedMessage(ModKeys modKeys) {
  // A listener may release the control, and the lines after the message still read its members.
  const auto self = UI_Retain();
  SendValueChangedMessage(modKeys);
  // mCurrentPress is set only while a primary press is handled, so keys, letters, the secondary
  // button and the flyout never start the delay. The screen test comes after the message because a
  // listener may have taken the button away.
  if (HasStack() && mCurrentPress && UI_IsOnScreen()) {
    qelui::ui::UI_NodeManager::Get().BeginInputCapture(
        qelcore::utility::MakeRef<ToolStackDelayCapture>(*this, *mCurrentPress, kFlyoutDelay));
  }
}

void UI_ToolStack::Trigger(ModKeys modKeys) {
  if (mSubTools.empty()) return;
  // Turned on before the message, so that a listener that asks IsOn gets true.
  TurnOn();
  SendButtonChangedMessage(modKeys);
}

void UI_ToolStack::TurnOn() {
  mOn = true;
  UI_Invalidate();
}

void UI_ToolStack::RunSelectedAction() {
  // Holding the tool here keeps the value alive, which the handler gets by reference, even if the
  // handler releases the control.
  const SubToolP tool = GetSelectedTool();
  if (!tool || !tool->GetAction() || !tool->GetActionValue() || !mActionHandler) return;
  const auto action = tool->GetAction()->cast<tamrel::name_t>();
  // The handler may replace it.
  const ActionHandler handler = mActionHandler;
  handler(action, *tool->GetActionValue());
}

bool UI_ToolStack::BuildFlyoutMenu() {
  // Both checks run before either result is used, so a missing manager and a missing cache are
  // both reported in one call.
  const bool hasManager =
      CheckSet(mResourceManager, "mResourceManager!=NULL", "NULL mResourceManager");
  const bool hasCache = CheckSet(mImageCache, "mImageCache!=NULL", kNoImageCache);
  if (!hasManager || !hasCache || !HasStack()) return false;
  mFlyoutTools = mSubTools;
  return true;
}

void UI_ToolStack::DoFlyoutMenu() {
  // The list is built on the first opening that succeeds. A failed attempt leaves it empty, so the
  // next opening tries again.
  if (mFlyoutTools.empty() && !BuildFlyoutMenu()) return;
  // The host may have taken the button away while it was held.
  if (!UI_IsOnScreen() || IsDisabled()) return;

  const auto self = UI_Retain();
  ItemModel rows;
  for (const SubToolP& tool : mFlyoutTools) {
    // The icon name is the light picture, and doubles as the key by which the lambda below finds
    // the tool again.
    rows.Append({.text = tool->GetName(),
                 .iconName = qelcore::string::UTF8to16(tool->GetImageName(
                     /*rollover=*/false, /*dark=*/false))});
  }
  const bool dark =
      UI_PictureSupplyMessage(*this, {}).GetIconType() == qelui::ui::IconType::kForDarkTheme;
  const auto icon = [this, dark](std::u16string_view name) {
    // The row names the light picture; a dark theme shows the tool's dark one.
    for (const SubToolP& tool : mFlyoutTools) {
      if (qelcore::string::UTF8to16(tool->GetImageName(false, false)) == name) {
        return FindImage(tool->GetImageName(false, dark));
      }
    }
    return FindImage(qelcore::string::UTF16to8(name));
  };

  mSuspendedToolTips = std::make_unique<qelui::ui::UI_SuspendToolTips>();
  mFlyoutOpen = true;
  UI_Invalidate();
  const RectF32 frame = UI_LocalToGlobalF(UI_GetLocalRectF(/*inParent=*/false));
  // Rows and tools share their indices, because mFlyoutTools was copied from the front of
  // mSubTools and tools are only added at the end. The selected index can therefore name the row
  // to start on, and the chosen row can be used as the new index.
  const ItemPath chosen = qelui::dialogs::RunContextMenu(this, rows, {frame.Right(), frame.y},
                                                         ItemPath{mSubToolIndex}, icon);
  mFlyoutOpen = false;
  UI_Invalidate();
  // Called for a dismissed menu as well, since this is where the tooltips come back.
  FlyoutMenuChanged(chosen.empty() ? kNoItem : chosen.front());
}

void UI_ToolStack::FlyoutMenuChanged(int index) {
  mSuspendedToolTips.reset();
  // Choosing the tool that is already selected changes nothing and sends no message.
  if (index < 0 || index >= GetSubToolSize() || index == mSubToolIndex) return;
  mSubToolIndex = index;
  SelectionChanged();
  SendButtonChangedMessage(qelui::utility::GetCurrentModKeys());
}

const qelui::paint::ImageInterface* UI_ToolStack::FindImage(const std::string& name) const {
  if (name.empty() || !mImageCache) return nullptr;
  // A vector picture takes its dark twin and the theme's style, as every icon does.
  const UI_PictureSupplyMessage look(*this, {});
  std::string baseName;
  const std::string fullName =
      qelui::utility::GetResourceImageNameFromRawImageNameSimple(name, mResourceManager);
  const qelui::paint::ImageFileType type =
      qelui::utility::GetFileTypeFromImageName(fullName, baseName);
  if (type == qelui::paint::ImageFileType::kSVG) {
    // The name is looked up again from the full name, and replaces the base name found above.
    // Other picture types keep that base name.
    baseName = look.GetSVGResourceName(mResourceManager, fullName);
  }
  // Held in a local so that the bare pointer passed below stays valid during the call.
  const auto style = look.GetIconData();
  return mImageCache->GetImage(mResourceManager, UI_GetDrawSupplier(), baseName, type, style.get());
}

const qelui::paint::ImageInterface* UI_ToolStack::GetButtonImage(ControlState state) const {
  if (mSubTools.empty()) return nullptr;
  const SubToolP tool = GetSelectedTool();
  if (!tool) return nullptr;
  const std::string& name = tool->GetImageName(
      state.Test(kStateRollover),
      UI_PictureSupplyMessage(*this, state).GetIconType() == qelui::ui::IconType::kForDarkTheme);
  // A tool without a picture is a normal case and gives null quietly; only a missing cache is
  // reported.
  if (name.empty()) return nullptr;
  if (!CheckSet(mImageCache, "mImageCache!=NULL", kNoImageCache)) return nullptr;
  return FindImage(name);
}

// Takes the largest picture of all tools, so the button keeps its size when the selection moves. A
// picture of 20 by 12 asks for 20 + 10 = 30 by 12 + 10 = 22, and the least side raises that to 30
// by 24.
PointF32 UI_ToolStack::UI_GetPreferredSize(const qelui::paint::SupplierInterface*) const {
  PointF32 size{kLeastSide, kLeastSide};
  for (const SubToolP& tool : mSubTools) {
    if (const auto* image = FindImage(tool->GetImageName(false, false))) {
      size.x = std::max(size.x, static_cast<float>(image->GetWidth()) + 2 * kImagePadding);
      size.y = std::max(size.y, static_cast<float>(image->GetHeight()) + 2 * kImagePadding);
    }
  }
  return size;
}

void UI_ToolStack::UI_Draw(qelui::paint::Painter* painter) const {
  auto& surface = painter->GetSurface();
  const RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
  ControlState state = GetControlState();
  const bool disabled = state.Test(kStateDisabled);
  // The panel is drawn from this copy, which looks pressed while the button is on or the flyout is
  // open. The picture is chosen from the real state.
  ControlState look = state;
  if (mOn || mFlyoutOpen) look.Set(kStateDown);
  // Hovering or pressing shows the container only on an enabled button, but a disabled one that is
  // on still has it.
  const bool container =
      mOn || mFlyoutOpen || (!disabled && (state.Test(kStateRollover) || state.Test(kStateDown)));
  DrawButtonPanel({.control = *this, .rect = area, .state = look, .drawContainer = container},
                  *painter);
  DrawImageInside(
      surface, GetButtonImage(state), area.Inset(kImagePadding - 2, kImagePadding - 2),
      disabled ? qelui::skins::utilities::GetDefaultDisabledImageAlphaColor().alpha : 1.0F);

  if (HasStack()) {
    const qelui::paint::SurfaceStateScope saved(surface);
    // The mark is a triangle with its right angle at this point. In an area of 24 by 24 at the
    // origin the corner is (22, 22), and the other points are (22, 18.5) and (18.5, 22).
    const PointF32 corner{area.x + area.width - 2, area.y + area.height - 2};
    qelui::paint::PathP mark;
    mark.MoveTo(corner)
        .LineTo({corner.x, corner.y - kCornerMark})
        .LineTo({corner.x - kCornerMark, corner.y})
        .Close();
    const auto colour = disabled ? qelui::skins::utilities::GetDefaultTextDisabledColorID()
                                 : qelui::skins::utilities::GetDefaultTextColorID();
    surface.Fill(mark, qelui::paint::BrushP{.color = GetColor(colour)});
  }
  if (ShouldDrawFocus()) DrawFocusRing(surface, area, GetColor(qelui::ui::ColorID::kSelection));
}

bool UI_ToolStack::UI_DoMouseEvent(qelui::ui::UI_Node* target, const qelui::ui::MouseEvent& event) {
  using qelui::ui::MouseButton;
  using qelui::ui::PointerAction;
  if (mSubTools.empty()) return false;
  SendHover(event);
  const ModKeys modKeys = event.modKeys;
  const bool press = event.IsAction(PointerAction::kPress);
  if (press && event.IsButton(MouseButton::kPrimary)) {
    const auto self = UI_Retain();
    // A double click goes before Option, so the second click of a pair runs the action of the
    // selected tool and does not move on to the next.
    if (event.GetClickCount() == 2) {
      RunSelectedAction();
      if (mSubTools.empty()) return true;
    } else if (modKeys == ModKeys(kOptionKey)) {
      SetNextToolSelected();
    }
    UI_GainKeyboardFocus(qelui::ui::FocusReason::kClick);
    SetDownState(true);
    TurnOn();
    // The event is only borrowed for this call. The pointer is set just round the message, which
    // needs it to begin the capture, and cleared so that it never outlives the event.
    mCurrentPress = &event;
    SendButtonChangedMessage(modKeys);
    mCurrentPress = nullptr;
    return true;
  }
  if (press && event.IsButton(MouseButton::kSecondary)) {
    const auto self = UI_Retain();
    if (modKeys == ModKeys(kOptionKey)) SetNextToolSelected();
    UI_GainKeyboardFocus(qelui::ui::FocusReason::kClick);
    // Sent while mCurrentPress is null, so no delay starts beside the flyout opened here. Choosing
    // another tool in the flyout sends a second message.
    SendButtonChangedMessage(modKeys);
    DoFlyoutMenu();
    return true;
  }
  if (event.IsAction(PointerAction::kRelease) && event.IsButton(MouseButton::kPrimary)) {
    SetDownState(false);
    return true;
  }
  return UI_ControlView::UI_DoMouseEvent(target, event);
}

bool UI_ToolStack::UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                                      const qelui::ui::KeyboardEvent& event) {
  using qelui::ui::KeyboardCode;
  if (target == this && event.IsKeyDown() && !mSubTools.empty()) {
    // Holding the space bar triggers the button once; the repeats go on to the base class.
    if (event.CompareShortcut(KeyboardCode::kSpace) && !event.IsRepeat()) {
      Trigger(event.modKeys);
      return true;
    }
    if (event.CompareShortcut(KeyboardCode::kDown) && HasStack()) {
      DoFlyoutMenu();
      return true;
    }
  }
  return UI_ControlView::UI_DoKeyboardEvent(target, event);
}

bool UI_ToolStack::UI_DoPreKeyboardEvent(qelui::ui::UI_Node*,
                                         const qelui::ui::KeyboardEvent& event) {
  if (!event.IsKeyDown()) return false;
  const char16_t letter = LetterOf(event);
  if (!mShortcutKeys.contains(letter)) return false;
  const auto self = UI_Retain();
  const ModKeys modKeys = event.modKeys;
  if (modKeys == ModKeys(kShiftKey)) {
    // Shift steps through the tools that share a letter. Moving on by one first stops the search
    // from finding the present tool at once; if no other tool has the letter, the search wraps
    // back to it.
    SetNextToolSelected();
    SetNextToolSelected(letter);
    SendButtonChangedMessage(modKeys);
  } else if (modKeys.IsEmpty()) {
    // Without a modifier the present tool stays selected if it has the letter, and the listeners
    // are told even so.
    SetNextToolSelected(letter);
    SendButtonChangedMessage(modKeys);
  }
  return true;
}

}  // namespace qelvesklumo::controls
