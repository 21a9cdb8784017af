#include <qelui/controls/UI_HotText.h>
#include <qelui/controls/UI_HotTextEdit.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace qelvesklumo {

// "inline_edit_text": the string in a cell as a hot text, with the widget's name to its left. With
// "supports_inline_editing" the user edits it in place, and each edit sets the cell to what was
// typed.
class UI_LumoHotTextAdapter final : public UI_LumoValueAdapter<std::string> {
 public:
  explicit UI_LumoHotTextAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const std::string& value) override;
  void ChangeNotifier();

  qelui::controls::UI_HotTextSharedPtr mHotText;
  int mCharacters;
  qelui::PointF32 mSize;  // Grows to what the texts need.
};

namespace {

using namespace qelui::controls;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

constexpr auto kCharacters =
    shared::kCharacters.WithDefault(10, "The least width, in characters (\"x\"); 0 asks for none.");
constexpr Parameter<bool> kSupportsInlineEditing{"supports_inline_editing"_name, false,
                                                 "A click edits the text in place."};

constexpr ParameterInfo kParameters[] = {kCharacters, kSupportsInlineEditing};

// It keeps the toolkit's font, size and theme.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kControlSteps.Without(CommonStep::kFont)
                  .Without(CommonStep::kSizeVariation)
                  .Without(CommonStep::kTheme),
    .mLabel = LabelKind::kPlainName,
    .mMeasure = MeasureRule::kText,
};

// Beside the width of the characters.
constexpr float kRoomAroundCharacters = 5;

// The adapter's own control: the host's node factory is not asked for one.
UI_HotTextSharedPtr MakeHotText(const ParsedParameters& params) {
  if (kSupportsInlineEditing(params)) return new UI_HotTextEdit;
  return new UI_HotText;
}

}  // namespace

UI_LumoHotTextAdapter::UI_LumoHotTextAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mHotText(MakeHotText(request.arguments)),
      mCharacters(std::clamp(kCharacters(request.arguments), 0, tamrel::max_sample_count)) {
  ApplyLook(*mHotText);
  mSize = GetSizeOr(mHotText->GetDefaultSize());
  mHotText->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  // Also a text that is not edited in place takes the keyboard, unless the script says otherwise.
  mHotText->SetWantsKeyboardFocus(mWantsFocus);
  Listen(*mHotText, &UI_LumoHotTextAdapter::ChangeNotifier);
  CreateDeclaredLabel(request, *mHotText);
  Install(request, *mHotText);
}

void UI_LumoHotTextAdapter::measure(tamrel::extents_t& extents) {
  const auto font = mHotText->GetFont();
  const float characters =
      mCharacters > 0 ? font.GetWidth(qelcore::UTF16String(mCharacters, u'x')) : 0;
  const auto& label = mHotText->GetTextLabel();
  const float labelWidth = label.empty() ? 0 : font.GetWidth(label);
  mSize.x = std::max(std::ceil(labelWidth + characters + kRoomAroundCharacters), mSize.x);
  MeasureControl(extents, mSize, mHotText->GetFontSize());
}

void UI_LumoHotTextAdapter::Show(const std::string& value) { mHotText->SetText(UTF8to16(value)); }

// The text that the user typed: the control has it already.
void UI_LumoHotTextAdapter::ChangeNotifier() { Send(UTF16to8(mHotText->GetText())); }

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoHotTextAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoHotTextAdapter>;

}  // namespace qelvesklumo
