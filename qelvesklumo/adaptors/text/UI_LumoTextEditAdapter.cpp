#include <qelvesklumo/adaptors/text/UI_LumoTextEditAdapter.h>

#include <qelui/controls/UI_ClearButtonTextEdit.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

constexpr int kDefaultCharacters = 10;
constexpr int kMostCharacters = 100;
constexpr int kClearButtonWidth = 20;

TextEditFlags ReadFlags(const dictionary_t& params) {
  const auto read = [&](name_t key) { return value_or(params, key, false); };
  return TextEditFlags()
      .Set(kTextEditMultiLine, read("multiLine"_name) || value_or(params, "lines"_name, 1) > 1)
      .Set(kTextEditScrollBar, read("scrollable"_name))
      .Set(kTextEditPassword, read("password"_name))
      .Set(kTextEditReadOnly, read("readonly"_name));
}

name_t GetStateName(UI_RegexText::MatchState state) {
  switch (state) {
    case UI_RegexText::MatchState::kFull: return "full"_name;
    case UI_RegexText::MatchState::kPartial: return "partial"_name;
    default: return "none"_name;
  }
}

}  // namespace

UI_LumoTextEditAdapter::UI_LumoTextEditAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mReportEachChange(!value_or(request.params, "bind_final"_name, false)),
      mTextEdit(MakeField(request)) {
  const dictionary_t& params = request.params;

  const int limit = std::max(value_or(params, "max_characters"_name, 0), 0);
  mTextEdit->SetMaximumCharacters(static_cast<unsigned>(limit));
  if (const auto text = ReadLocalizedText(params, "placeholder"_name); !text.empty()) {
    mTextEdit->SetPlaceHolderText(text);
  }
  if (qelui::skins::IsRunningV7OrBeyond()) {
    mTextEdit->SetIsQuiet(value_or(params, "is_quiet"_name, false));
  }
  if (params.contains("match"_name)) SetupMatching(request);
  SetupSize(params);
  GetViewHolder().SetFocusedNodeDefault(mTextEdit, GetUseVantorPolicy());

  ListenInteractively(*mTextEdit, &UI_LumoTextEditAdapter::ChangeNotifier);
  SetupLabel(request);
  Install(request, *mTextEdit);
}

boost::intrusive_ptr<UI_TextEdit> UI_LumoTextEditAdapter::MakeField(
    const WidgetRequest& request) const {
  const TextEditFlags flags = ReadFlags(request.params);
  if (request.params.contains("match"_name)) {
    return AdoptOrCreate<UI_RegexText>(request.As("regex_text"_name), flags);
  }
  if (value_or(request.params, "clear_control"_name, false)) {
    return AdoptOrCreate<UI_ClearButtonTextEdit>(request.As("clearbutton_text_edit"_name), flags);
  }
  return AdoptOrCreate<UI_TextEdit>(request, flags);
}

void UI_LumoTextEditAdapter::SetupSize(const dictionary_t& params) {
  const qelui::PointF32 least = mTextEdit->GetDefaultSize();
  qelui::PointF32 size = GetSizeOr(least);

  const int characters =
      value_or(params, "characters"_name, GetUseVantorPolicy() ? 0 : kDefaultCharacters);
  if (characters != 0) {
    const int count = std::clamp(characters, 0, kMostCharacters);
    const qelui::paint::FontP font = mTextEdit->GetFont();
    const float furtherLines = value_or(params, "lines"_name, 1.0F) - 1;
    size.x = std::max(size.x, font.GetWidth(qelcore::UTF16String(count, u'O')));
    size.y = std::max(size.y, least.y + std::trunc(furtherLines) * font.GetLineHeight());
    mTextEdit->SetMeasureCharacters(count);
  }
  if (value_or(params, "clear_control"_name, false)) size.x += kClearButtonWidth;

  mFieldWidth = CeilToPixels(size.x);
  mFieldHeight = CeilToPixels(size.y);
  mTextEdit->UI_SetLocalRect({0, 0, mFieldWidth, mFieldHeight});
}

void UI_LumoTextEditAdapter::SetupMatching(const WidgetRequest& request) {
  mRegexText = static_cast<UI_RegexText*>(mTextEdit.get());
  FollowParameter<std::string>(GetTies(), request, CellSheet::kPropertyModel, "match"_name,
                               [this](const auto& text) { mRegexText->SetMatchExpression(text); });
  FollowParameter<std::string>(GetTies(), request, CellSheet::kPropertyModel, "format"_name,
                               [this](const auto& text) { mRegexText->SetFormat(text); });
  if (const auto cell = value_or<name_t>(request.params, "match_state"_name)) {
    GetTies().AttachController(*request.token.SheetFor(CellSheet::kPropertyModel, cell), cell,
                               MakeController(mMatchStateSetter));
  }
}

void UI_LumoTextEditAdapter::SetupLabel(const WidgetRequest& request) {
  if (UI_StaticText* label = InitNameLabel(request, *mTextEdit)) {
    label->SetEnableControlEvents(true);
    Listen(*label, &UI_LumoTextEditAdapter::LabelClicked);
  }
}

void UI_LumoTextEditAdapter::LabelClicked() {
  if (mTextEdit->UI_GainKeyboardFocus(qelui::ui::FocusReason::kClick)) mTextEdit->SelectAll();
}

void UI_LumoTextEditAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, {static_cast<float>(mFieldWidth), static_cast<float>(mFieldHeight)},
                 mTextEdit->GetFontSize());

  AddControlGuide(extents);
}

void UI_LumoTextEditAdapter::Show(const std::string& value) {
  if (!mRegexText) return mTextEdit->SetValue(UTF8to16(value));
  mRegexText->FilterText(UTF8to16(value));
  Remember(UTF16to8(mRegexText->GetValue()));
}

void UI_LumoTextEditAdapter::ChangeNotifier(const UI_InteractiveControlChangedMessage& message) {
  const InteractiveChange change = message.GetChangeMessage();
  if (change != InteractiveChange::kBegin) ReportText(change != InteractiveChange::kContinue);
  ReportMatchState();
}

void UI_LumoTextEditAdapter::ReportText(bool editEnded) {
  if (!SetsCell() || (mRegexText && mRegexText->GetMatchState() != MatchState::kFull)) return;

  std::string text = UTF16to8(mTextEdit->GetValue());
  if (mReportEachChange ? !IsLastValue(text) : editEnded) {
    Send(std::move(text));
  } else {
    Remember(std::move(text));
  }
}

void UI_LumoTextEditAdapter::ReportMatchState() {
  if (!mMatchStateSetter || mRegexText->GetMatchState() == mReportedMatchState) return;
  mReportedMatchState = mRegexText->GetMatchState();
  mMatchStateSetter(GetStateName(*mReportedMatchState));
}

WidgetNode QEL_EditTextAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoTextEditAdapter>(request);
}

}  // namespace qelvesklumo
