/*
 * Ties a string cell to an editable field of one of three kinds: one that checks a regular
 * expression, one with a clear button, or a plain one. MakeField picks the kind, and the
 * constructor then sets limits, matching and size before it listens to the control. Text from the
 * cell enters through Show. Edits leave through ChangeNotifier, which hands them to ReportText for
 * the cell and to ReportMatchState for the match cell. These methods share the base's last value,
 * against which a new text is compared, and mRegexText, which is null unless "match" is given.
 */
#include <qelui/controls/UI_ClearButtonTextEdit.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/controls/UI_RegexText.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace qelvesklumo {

// "edit_text": a field for the string in a cell, which it sets at each change or, with
// "bind_final", when an edit ends. With "match", only a text that matches in full is sent.
class UI_LumoTextEditAdapter final : public UI_LumoValueAdapter<std::string> {
 public:
  // Throws std::runtime_error if "match" is no regular expression.
  explicit UI_LumoTextEditAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  using MatchState = qelui::controls::UI_RegexText::MatchState;

  boost::intrusive_ptr<qelui::controls::UI_TextEdit> MakeField(
      const DeclaredRequest& request) const;
  void SetupSize(const ParsedParameters& params);
  void SetupMatching(const DeclaredRequest& request);
  void SetupLabel(const DeclaredRequest& request);

  void Show(const std::string& value) override;
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);
  void ReportText(bool editEnded);
  void ReportMatchState();
  void LabelClicked();

  // False with "bind_final": ReportText then sends only at the end of an edit.
  bool mReportEachChange;
  // MakeField runs while this member is initialized, so it may use the request and the base, but
  // none of the members declared below.
  boost::intrusive_ptr<qelui::controls::UI_TextEdit> mTextEdit;
  int mFieldWidth = 0;  // The least size of the field, without the label.
  int mFieldHeight = 0;
  // Does not own the control, which mTextEdit keeps alive.
  qelui::controls::UI_RegexText* mRegexText = nullptr;  // The same control, with "match".
  // Stays empty unless both "match" and "match_state" are given, and ReportMatchState then does
  // nothing.
  tamrel::setter_t<name_t> mMatchStateSetter;
  // Empty until the first report, so the first state differs from it whatever it is.
  std::optional<MatchState> mReportedMatchState;
};

namespace {

using namespace qelui::controls;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

constexpr int kMostCharacters = 100;
constexpr int kClearButtonWidth = 20;

// So many wide letters, the text by which a field is made wide enough for `count` characters.
std::u16string_view MeasuringText(int count) {
  // Static, so that the view returned stays valid after the call. The count is not checked here
  // and must lie between 0 and kMostCharacters, which SetupSize ensures. A count of 3 gives "OOO".
  static constexpr auto kLetters = [] {
    std::array<char16_t, kMostCharacters> letters{};
    letters.fill(u'O');
    return letters;
  }();
  return {kLetters.data(), static_cast<std::size_t>(count)};
}

constexpr auto kBindFinal = shared::kBindFinal;
constexpr auto kCharacters = shared::kCharacters.WithDefault(
    10, "The least width, up to 100; 0 under the Vantor policy, where it is not given.");
constexpr Parameter<int> kLines{
    "lines"_name, 1,
    "The height. With more than one, Return starts a new line and Ctrl+Return goes to the dialog."};
constexpr auto kMultiLine =
    shared::kMultiLine.WithMeaning("Allows several lines, whatever the height.");
constexpr Parameter<bool> kScrollable{"scrollable"_name, false, "Gives them a scroll bar."};
constexpr auto kMaxCharacters =
    shared::kMaxCharacters.WithDefault(0, "The longest text; 0 for any length.");
constexpr auto kPlaceholder = shared::kPlaceholder;
constexpr Parameter<bool> kPassword{"password"_name, false,
                                    "Hides the text. Such a field has one line."};
constexpr Parameter<bool> kReadOnly{"readonly"_name, false,
                                    "The text can be selected, but not changed."};
constexpr Parameter<bool> kClearControl{"clear_control"_name, false,
                                        "A button that empties a field of one line."};
constexpr auto kIsQuiet =
    shared::kIsQuiet.WithMeaning("A line under the text in place of the box.");
constexpr Parameter<std::string> kMatch{"match"_name, kNoDefault,
                                        "A regular expression for the whole text, in Perl's "
                                        "syntax; or a cell of the property model that holds one.",
                                        ParameterType::kText};
constexpr Parameter<std::string> kFormat{
    "format"_name, "\\1",
    "What a match is rewritten to, when the edit ends and when the cell changes.",
    ParameterType::kText};
// Read by the base as every widget's look; only a plain field takes it.
constexpr Parameter<std::string> kComponentSize{
    "component_size"_name, kNoDefault,
    "`'medium'` gives a field without `match` or `clear_control` the larger size."};
constexpr Parameter<name_t> kMatchState{"match_state"_name, kNoDefault,
                                        "A cell of the property model that is set to `@full`, "
                                        "`@partial` or `@none` as the user types."};

constexpr ParameterInfo kParameters[] = {
    kBindFinal,     kCharacters,    kLines,    kMultiLine, kScrollable,
    kMaxCharacters, kPlaceholder,   kPassword, kReadOnly,  kClearControl,
    kIsQuiet,       kComponentSize, kMatch,    kFormat,    kMatchState,
};

constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kKeyboardSteps,
    .mLabel = LabelKind::kControlName,
    .mMeasure = MeasureRule::kOwn,
    .mPlace = PlaceRule::kAsGiven,
    .mControlMember = "mTextEdit",
};

// The host's node for the field of another kind is reported by the member that keeps that kind.
constexpr WidgetDeclaration WithControlMember(WidgetDeclaration declaration,
                                              std::string_view member) {
  declaration.mControlMember = member;
  return declaration;
}
constexpr WidgetDeclaration kRegexTextKind = WithControlMember(kDeclaration, "mRegexText");
constexpr WidgetDeclaration kClearButtonKind = WithControlMember(kDeclaration, "edit");

// Gives the same request under the name of another kind. MakeField pairs it with the declaration
// that names the matching control member.
WidgetRequest Variant(const DeclaredRequest& request, name_t kind) {
  return static_cast<const WidgetRequest&>(request).As(kind);
}

// Either parameter is enough for several lines: "lines" of 3 sets the flag without the multi-line
// parameter, and that parameter sets it with "lines" of 1.
TextEditFlags ReadFlags(const ParsedParameters& params) {
  return TextEditFlags()
      .Set(kTextEditMultiLine, kMultiLine(params) || kLines(params) > 1)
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

UI_LumoTextEditAdapter::UI_LumoTextEditAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mReportEachChange(!kBindFinal(request.arguments)),
      mTextEdit(MakeField(request)) {
  const ParsedParameters& params = request.arguments;

  // Raised to 0 before the cast, because -1 as an unsigned number would be a huge limit instead of
  // none.
  const int limit = std::max(kMaxCharacters(params), 0);
  mTextEdit->SetMaximumCharacters(static_cast<unsigned>(limit));
  // An empty placeholder is not passed on, so the control keeps what it has.
  if (const auto text = Localized(kPlaceholder(params)); !text.empty()) {
    mTextEdit->SetPlaceHolderText(text);
  }
  if (qelui::skins::IsRunningV7OrBeyond()) {
    mTextEdit->SetIsQuiet(kIsQuiet(params));
  }
  // Sets mRegexText, by which Show and ReportText tell the kinds apart, so it has to come before
  // any value is shown or reported.
  if (kMatch.IsIn(params)) SetupMatching(request);
  SetupSize(params);

  // Connected once limits, matching and size are in place, so that this set-up is not taken for
  // typing.
  ListenInteractively(*mTextEdit, &UI_LumoTextEditAdapter::ChangeNotifier);
  SetupLabel(request);
  Install(request, *mTextEdit);
  // After a claim of "set_default_focus", which this offer must not take over: a default offer
  // taken first would let a later field's offer replace the claim.
  GetViewHolder().SetFocusedNodeDefault(mTextEdit, GetUseVantorPolicy());
}

// "match" is tested first, so a field with both "match" and "clear_control" becomes a regex field.
// SetupMatching relies on that choice.
boost::intrusive_ptr<UI_TextEdit> UI_LumoTextEditAdapter::MakeField(
    const DeclaredRequest& request) const {
  const TextEditFlags flags = ReadFlags(request.arguments);
  if (kMatch.IsIn(request.arguments)) {
    return AdoptOrCreate<UI_RegexText>(
        DeclaredRequest(Variant(request, "regex_text"_name), kRegexTextKind), flags);
  }
  if (kClearControl(request.arguments)) {
    return AdoptOrCreate<UI_ClearButtonTextEdit>(
        DeclaredRequest(Variant(request, "clearbutton_text_edit"_name), kClearButtonKind), flags);
  }
  // The plain kind needs no variant, as the request already carries its name and declaration.
  auto field = AdoptOrCreate<UI_TextEdit>(request, flags);
  field->SetDesiredSizeVariation(mLook.mComponentSize);
  return field;
}

// Works out the least size that measure reports later. The size from the request, or else the
// control's default, is the start, and the characters and lines can only enlarge it.
void UI_LumoTextEditAdapter::SetupSize(const ParsedParameters& params) {
  const qelui::PointF32 least = mTextEdit->GetDefaultSize();
  qelui::PointF32 size = GetSizeOr(least);

  // A "characters" that is given counts under either policy, also 0, which skips the block below
  // and leaves the size as it is.
  const int characters =
      kCharacters.Find(params).value_or(GetUseVantorPolicy() ? 0 : kCharacters.Default());
  if (characters != 0) {
    // 250 is taken as 100, and -5 as 0, which adds no width but still lets the lines count.
    const int count = std::clamp(characters, 0, kMostCharacters);
    const qelui::paint::FontP font = mTextEdit->GetFont();
    const int furtherLines = std::max(kLines(params), 1) - 1;
    // Each further line as high as the font's ascent and descent, unrounded, so that the
    // fractions of several lines add up before the height is rounded up.
    const float lineHeight = font.GetAscent() + font.GetDescent();
    size.x = std::max(size.x, font.GetWidth(MeasuringText(count)));
    // With a least height of 22, three lines and 13.3 for each further one, this is 22 + 26.6 =
    // 48.6, later rounded up to 49. Rounding each line first would give 50.
    size.y = std::max(size.y, least.y + static_cast<float>(furtherLines) * lineHeight);
    mTextEdit->SetMeasureCharacters(count);
  }
  // Added after the comparisons above, so the button's room comes on top of a requested width too.
  if (kClearControl(params)) size.x += kClearButtonWidth;

  mFieldWidth = CeilToPixels(size.x);
  mFieldHeight = CeilToPixels(size.y);
  mTextEdit->UI_SetLocalRect({0, 0, mFieldWidth, mFieldHeight});
}

void UI_LumoTextEditAdapter::SetupMatching(const DeclaredRequest& request) {
  // The cast holds only because MakeField creates a UI_RegexText under the very same condition, so
  // the two tests must change together. The pointer is set before the callbacks below, which use
  // it.
  mRegexText = static_cast<UI_RegexText*>(mTextEdit.get());
  FollowParameter<std::string>(GetTies(), request, CellSheet::kPropertyModel, kMatch,
                               [this](const auto& text) { mRegexText->SetMatchExpression(text); });
  FollowParameter<std::string>(GetTies(), request, CellSheet::kPropertyModel, kFormat,
                               [this](const auto& text) { mRegexText->SetFormat(text); });
  // Without "match_state" the name tests false, no cell is monitored and the setter stays empty.
  if (const name_t cell = kMatchState(request.arguments)) {
    MonitorCell(GetTies(), request, CellSheet::kPropertyModel, cell, mMatchStateSetter);
  }
}

void UI_LumoTextEditAdapter::SetupLabel(const DeclaredRequest& request) {
  CreateDeclaredLabel(request, *mTextEdit, &UI_LumoTextEditAdapter::LabelClicked);
}

// A field that refuses the focus keeps its selection as it was.
void UI_LumoTextEditAdapter::LabelClicked() {
  if (mTextEdit->UI_GainKeyboardFocus(qelui::ui::FocusReason::kClick)) mTextEdit->SelectAll();
}

// Uses the stored least size rather than the control's present frame, so a field that the layout
// has stretched can still shrink again.
void UI_LumoTextEditAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, {static_cast<float>(mFieldWidth), static_cast<float>(mFieldHeight)},
                 mTextEdit->GetFontSize());

  AddControlGuide(extents);
}

void UI_LumoTextEditAdapter::Show(const std::string& value) {
  if (!mRegexText) return mTextEdit->SetValue(UTF8to16(value));
  // Filtering can rewrite the value by the format, so the control may hold another text than the
  // cell. That text is the one remembered, or the next change would be compared with a value that
  // was never on show.
  mRegexText->FilterText(UTF8to16(value));
  Remember(UTF16to8(mRegexText->GetValue()));
}

void UI_LumoTextEditAdapter::ChangeNotifier(const UI_InteractiveControlChangedMessage& message) {
  const InteractiveChange change = message.GetChangeMessage();
  // The beginning of an edit changes no text. kContinue is a change within the edit, and any other
  // message counts as its end.
  if (change != InteractiveChange::kBegin) ReportText(change != InteractiveChange::kContinue);
  ReportMatchState();
}

void UI_LumoTextEditAdapter::ReportText(bool editEnded) {
  // Leaves before Remember as well, so while the text does not match in full, the last value stays
  // the one before it.
  if (!SetsCell() || (mRegexText && mRegexText->GetMatchState() != MatchState::kFull)) return;

  std::string text = UTF16to8(mTextEdit->GetValue());
  // Reporting each change with "ab" as the last value, typing "c" sends "abc", and the end of the
  // edit then finds it equal and sends nothing. With "bind_final" typing only remembers the text,
  // so the end must send without comparing: the text would always look known by then.
  if (mReportEachChange ? !IsLastValue(text) : editEnded) {
    Send(std::move(text));
  } else {
    Remember(std::move(text));
  }
}

void UI_LumoTextEditAdapter::ReportMatchState() {
  // The setter is tested first because it also guards the pointer: it is set up only after
  // mRegexText. Going from one partial match to another reports nothing.
  if (!mMatchStateSetter || mRegexText->GetMatchState() == mReportedMatchState) return;
  // Stored before the cell is set, so that a notification caused by the setter finds the state
  // already reported and stops.
  mReportedMatchState = mRegexText->GetMatchState();
  mMatchStateSetter(GetStateName(*mReportedMatchState));
}

// Has to precede the instantiation below, which would otherwise use the general template.
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoTextEditAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoTextEditAdapter>;

}  // namespace qelvesklumo
