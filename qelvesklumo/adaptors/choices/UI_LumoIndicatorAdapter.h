#pragma once

#include <qelui/controls/UI_IndicatorButton.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

namespace qelvesklumo {

// What check boxes and radio buttons share: the widget's "name" is the button's own text, and an
// "image" takes the place of both the text and the indicator.
class UI_LumoIndicatorAdapter : public UI_LumoValueAdapter<any_regular_t> {
 public:
  static constexpr Parameter<std::string> kState{"state"_name, "unchecked",
                                                 "'checked' turns on a button that has no cell."};
  static constexpr Parameter<bool> kButtonStyle{"button_style"_name, false,
                                                "Puts the picture on a button of 40 by 20 pixels."};

  // The declaration of a button of this kind, with its own parameters and the member that keeps
  // its button: it takes every common step but a theme, its "label" is a plain text at the left,
  // and it measures its button itself.
  static constexpr WidgetDeclaration IndicatorDeclaration(ParameterList parameters,
                                                          std::string_view member) {
    return {
        .mParameters = parameters,
        .mSteps = kControlSteps.Without(CommonStep::kTheme),
        .mLabel = LabelKind::kPlain,
        .mMeasure = MeasureRule::kOwn,
        .mControlMember = member,
    };
  }

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents);

 protected:
  using UI_LumoValueAdapter::UI_LumoValueAdapter;

  static bool StartsChecked(const ParsedParameters& params);
  static qelui::PointF32 GetImageButtonSize(const ParsedParameters& params);

  template <typename ImageButton>
  boost::intrusive_ptr<ImageButton> MakeImageButton(const DeclaredRequest& request) {
    auto button = AdoptOrCreate<ImageButton>(request);
    button->SetDrawsLikeAButton(kButtonStyle(request.arguments));
    button->SetFitImageSize(mFitImageSize);
    SupplyImages(*button);
    return button;
  }

  // Whether the button shows the widget's "name" as its text, with its mnemonic.
  enum class NameShown : bool { kNo, kYes };

  // Ends a derived constructor.
  void InstallButton(const DeclaredRequest& request, qelui::controls::UI_IndicatorButton& button,
                     qelui::PointF32 size, NameShown name = NameShown::kYes);

  virtual qelui::PointF32 GetMeasuredSize() const = 0;
  virtual void ChangeNotifier() = 0;

 private:
  void ShowName();
  void SetDynamicName(const any_regular_t& value) override;

  qelui::controls::UI_IndicatorButton* mButton = nullptr;
  NameShown mNameShown = NameShown::kYes;
};

}  // namespace qelvesklumo
