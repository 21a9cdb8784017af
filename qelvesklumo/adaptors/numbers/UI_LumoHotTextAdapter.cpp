#include <qelvesklumo/adaptors/numbers/UI_LumoHotTextAdapter.h>

#include <qelui/controls/UI_HotTextEdit.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

constexpr Parameter<int> kCharacters{"characters"_name, 10,
                                     "The least width, in characters; 0 asks for none."};
constexpr Parameter<bool> kSupportsInlineEditing{"supports_inline_editing"_name, false,
                                                 "A click edits the text in place."};

constexpr ParameterInfo kParameters[] = {kCharacters, kSupportsInlineEditing};
// Beside the width of the characters.
constexpr float kRoomAroundCharacters = 5;

}  // namespace

UI_LumoHotTextAdapter::UI_LumoHotTextAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mHotText(MakeHotText(request)),
      mCharacters(std::clamp(kCharacters(request.params), 0, tamrel::max_sample_count)),
      mSize(GetSizeOr(mHotText->GetDefaultSize())) {
  mHotText->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  Listen(*mHotText, &UI_LumoHotTextAdapter::ChangeNotifier);
  CreateLabel(request, mName);
  Install(request, *mHotText);
}

UI_HotTextSharedPtr UI_LumoHotTextAdapter::MakeHotText(const WidgetRequest& request) {
  if (kSupportsInlineEditing(request.params)) return AdoptOrCreate<UI_HotTextEdit>(request);
  return AdoptOrCreate<UI_HotText>(request);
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

ParameterList QEL_InlineEditTextParameters() { return kParameters; }

WidgetNode QEL_InlineEditTextAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoHotTextAdapter>(request);
}

}  // namespace qelvesklumo
