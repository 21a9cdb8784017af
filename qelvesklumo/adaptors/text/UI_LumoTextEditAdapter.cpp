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

constexpr int kMostCharacters = 100;
constexpr int kClearButtonWidth = 20;

constexpr Parameter<bool> kBindFinal{"bind_final"_name, false,
                                     "Sets the cell only when the edit ends."};
constexpr Parameter<int> kCharacters{"characters"_name, 10, "The least width, up to 100."};
constexpr Parameter<float> kLines{"lines"_name, 1, "The height, in lines."};
constexpr Parameter<bool> kMultiLine{"multiLine"_name, false, "Allows several lines."};
constexpr Parameter<bool> kScrollable{"scrollable"_name, false, "Gives them a scroll bar."};
constexpr Parameter<int> kMaxCharacters{"max_characters"_name, kNoDefault, "The longest text."};
constexpr Parameter<std::string> kPlaceholder{"placeholder"_name, kNoDefault,
                                              "Shown while the field is empty."};
constexpr Parameter<bool> kPassword{"password"_name, false, "Hides the text."};
constexpr Parameter<bool> kReadOnly{"readonly"_name, false, "The text cannot be changed."};
constexpr Parameter<bool> kClearControl{"clear_control"_name, false,
                                        "A button that empties the field."};
constexpr Parameter<bool> kIsQuiet{"is_quiet"_name, false, "A line in place of the box."};
constexpr Parameter<std::string> kMatch{"match"_name, kNoDefault,
                                        "A regular expression for the whole text, or its cell.",
                                        ParameterType::kText};
constexpr Parameter<std::string> kFormat{"format"_name, "\\1", "What a match is rewritten to.",
                                         ParameterType::kText};
constexpr Parameter<name_t> kMatchState{"match_state"_name, kNoDefault,
                                        "A cell that is set to how well the text matches."};

constexpr ParameterInfo kParameters[] = {
    kBindFinal, kCharacters, kLines,        kMultiLine, kScrollable, kMaxCharacters, kPlaceholder,
    kPassword,  kReadOnly,   kClearControl, kIsQuiet,   kMatch,      kFormat,        kMatchState,
};

TextEditFlags ReadFlags(const dictionary_t& params) {
  return TextEditFlags()
      .Set(kTextEditMultiLine, kMultiLine(params) || std::trunc(kLines(params)) > 1)
      .Set(kTextEditScrollBar, kScrollable(params))
      .Set(kTextEditPassword, kPassword(params))
      .Set(kTextEditReadOnly, kReadOnly(params));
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
      mReportEachChange(!kBindFinal(request.params)),
      mTextEdit(MakeField(request)) {
  const dictionary_t& params = request.params;

  const int limit = std::max(kMaxCharacters(params), 0);
  mTextEdit->SetMaximumCharacters(static_cast<unsigned>(limit));
  if (const auto text = ReadLocalizedText(params, kPlaceholder.mName); !text.empty()) {
    mTextEdit->SetPlaceHolderText(text);
  }
  if (qelui::skins::IsRunningV7OrBeyond()) {
    mTextEdit->SetIsQuiet(kIsQuiet(params));
  }
  if (kMatch.IsIn(params)) SetupMatching(request);
  SetupSize(params);
  GetViewHolder().SetFocusedNodeDefault(mTextEdit, GetUseVantorPolicy());

  ListenInteractively(*mTextEdit, &UI_LumoTextEditAdapter::ChangeNotifier);
  SetupLabel(request);
  Install(request, *mTextEdit);
}

boost::intrusive_ptr<UI_TextEdit> UI_LumoTextEditAdapter::MakeField(
    const WidgetRequest& request) const {
  const TextEditFlags flags = ReadFlags(request.params);
  if (kMatch.IsIn(request.params)) {
    return AdoptOrCreate<UI_RegexText>(request.As("regex_text"_name), flags);
  }
  if (kClearControl(request.params)) {
    return AdoptOrCreate<UI_ClearButtonTextEdit>(request.As("clearbutton_text_edit"_name), flags);
  }
  return AdoptOrCreate<UI_TextEdit>(request, flags);
}

void UI_LumoTextEditAdapter::SetupSize(const dictionary_t& params) {
  const qelui::PointF32 least = mTextEdit->GetDefaultSize();
  qelui::PointF32 size = GetSizeOr(least);

  const int characters =
      kCharacters.Find(params).value_or(GetUseVantorPolicy() ? 0 : kCharacters.Default());
  if (characters != 0) {
    const int count = std::clamp(characters, 0, kMostCharacters);
    const qelui::paint::FontP font = mTextEdit->GetFont();
    const float furtherLines = kLines(params) - 1;
    size.x = std::max(size.x, font.GetWidth(qelcore::UTF16String(count, u'O')));
    size.y = std::max(size.y, least.y + std::trunc(furtherLines) * font.GetLineHeight());
    mTextEdit->SetMeasureCharacters(count);
  }
  if (kClearControl(params)) size.x += kClearButtonWidth;

  mFieldWidth = CeilToPixels(size.x);
  mFieldHeight = CeilToPixels(size.y);
  mTextEdit->UI_SetLocalRect({0, 0, mFieldWidth, mFieldHeight});
}

void UI_LumoTextEditAdapter::SetupMatching(const WidgetRequest& request) {
  mRegexText = static_cast<UI_RegexText*>(mTextEdit.get());
  FollowParameter<std::string>(GetTies(), request, CellSheet::kPropertyModel, kMatch.mName,
                               [this](const auto& text) { mRegexText->SetMatchExpression(text); });
  FollowParameter<std::string>(GetTies(), request, CellSheet::kPropertyModel, kFormat.mName,
                               [this](const auto& text) { mRegexText->SetFormat(text); });
  if (const name_t cell = kMatchState(request.params)) {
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

ParameterList QEL_EditTextParameters() { return kParameters; }

WidgetNode QEL_EditTextAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoTextEditAdapter>(request);
}

}  // namespace qelvesklumo
