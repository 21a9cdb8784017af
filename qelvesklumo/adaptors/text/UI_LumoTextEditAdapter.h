#pragma once

#include <qelvesklumo/controls/UI_RegexText.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <optional>
#include <string>

namespace qelvesklumo {

// "edit_text": a field for the string in a cell, which it sets at each change or, with
// "bind_final", when an edit ends. With "match", only a text that matches in full is sent.
class UI_LumoTextEditAdapter final : public UI_LumoValueAdapter<std::string> {
 public:
  // Throws std::runtime_error if "match" is no regular expression.
  explicit UI_LumoTextEditAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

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

  bool mReportEachChange;
  boost::intrusive_ptr<qelui::controls::UI_TextEdit> mTextEdit;
  int mFieldWidth = 0;  // The least size of the field, without the label.
  int mFieldHeight = 0;
  qelui::controls::UI_RegexText* mRegexText = nullptr;  // The same control, with "match".
  tamrel::setter_t<name_t> mMatchStateSetter;
  std::optional<MatchState> mReportedMatchState;
};

}  // namespace qelvesklumo
