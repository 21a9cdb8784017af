#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_ControlView.h>
#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelvesklumo/view/widget/AdapterTies.h>
#include <qelvesklumo/view/widget/CommonParameters.h>
#include <qelvesklumo/view/widget/ImageLookup.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>
#include <qelvesklumo/view/widget/WidgetLabel.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>
#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>

#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qelvesklumo {

// Turns one widget of a layout into a control, and keeps that in step with the sheets. Its view
// owns it, and outlives it.
//
// A derived constructor gets its control from AdoptOrCreate, configures it, listens to it, and ends
// with Install. The layout engine and the sheets then call members that they find by name:
// measure, measure_vertical and place; display, monitor and enable.
class QELVESKLUMO_API UI_LumoNodeAdapterBase : protected CommonParameters {
 public:
  // Binds a "name" or "label" that names a cell of the property model, and "value_hover" to the
  // cell "hover". Throws bad_cast if "name" or "label" is neither a string nor a name, or if
  // "theme_name" is no string.
  UI_LumoNodeAdapterBase(const dictionary_t& params, const FactoryToken& token,
                         bool fitImageSize = true);
  explicit UI_LumoNodeAdapterBase(const WidgetRequest& request, bool fitImageSize = true)
      : UI_LumoNodeAdapterBase(request.params, request.token, fitImageSize) {}
  // For a widget with a declaration: the base applies only the common steps that it names.
  explicit UI_LumoNodeAdapterBase(const DeclaredRequest& request, bool fitImageSize = true);

  UI_LumoNodeAdapterBase(const UI_LumoNodeAdapterBase&) = delete;
  UI_LumoNodeAdapterBase& operator=(const UI_LumoNodeAdapterBase&) = delete;
  virtual ~UI_LumoNodeAdapterBase();

  // The widget's "identifier", behind that of the layouts that include it; or else a unique one.
  qelcore::UTF16String GetIdentifier() const { return qelcore::UTF16String(mIdentifier); }
  // The same characters, where they are kept.
  std::u16string_view GetIdentifierView() const { return mIdentifier; }
  const qelcore::UTF16String& GetName() const { return mName; }
  const CommonParameters& GetCommonParameters() const { return *this; }
  UI_LumoViewHolder& GetViewHolder() const { return mViewHolder; }
  const qelcore::UTF16String& GetViewHolderIdentifier() const;
  const qelui::paint::SupplierInterface* GetDrawSupplier() const;
  bool GetUseVantorPolicy() const;
  AdapterTies& GetTies() { return mTies; }

  // The control that was installed, or null.
  virtual qelui::ui::UI_NodeSharedPtr GetControlAsNode() const { return mInstalled; }

  // What the widget asks of the layout where its parameters are silent.
  virtual tamrel::layout_attributes_t GetDefaultLayoutAttributes() const { return {}; }

  // These act on the installed control. `enable` follows the declaration's enable rule.
  void place(const tamrel::place_data_t& place);
  void enable(bool enabled);

 protected:
  // The widget's further parts, beside its control, while its bound cell matters or not: what its
  // declaration's enable rule hands on. By default there are none.
  virtual void EnableParts(bool /*enabled*/) {}

  // The node that the host's node factory gives for the widget, or null. One of another class is
  // reported and dropped.
  // `offered`, if given, tells whether the host gave a node at all, fit or not.
  // The report's condition is the name of the member that keeps the control, as the widget's
  // declaration gives it.
  template <typename Control>
  static boost::intrusive_ptr<Control> Adopt(const DeclaredRequest& request,
                                             bool* offered = nullptr) {
    const qelui::ui::UI_NodeSharedPtr node = AskNodeFactory(request);
    boost::intrusive_ptr<Control> control = dynamic_cast<Control*>(node.get());
    if (node && !control) ReportUnfitNode(request.declaration.mControlMember);
    if (offered) *offered = node != nullptr;
    return control;
  }

  // The host's node, or else a new Control. Either comes with the look that the common parameters
  // of the declaration's steps ask for (font, size variation, theme), so that it measures as it
  // will be shown. The request is the one that this adapter was made from, or a variant of it.
  template <typename Control, typename... Arguments>
  boost::intrusive_ptr<Control> AdoptOrCreate(const DeclaredRequest& request,
                                              Arguments&&... arguments) const {
    return MakeControl<Control>(request, mLook, std::forward<Arguments>(arguments)...);
  }
  // The same, for a control that a constructor makes before this base, to hand to another
  // constructor of its class: it reads the look from the request itself.
  template <typename Control, typename... Arguments>
  static boost::intrusive_ptr<Control> AdoptOrCreateBeforeBase(const DeclaredRequest& request,
                                                               Arguments&&... arguments) {
    return MakeControl<Control>(request,
                                ReadControlLook(static_cast<const WidgetRequest&>(request).params),
                                std::forward<Arguments>(arguments)...);
  }

  // Makes `control` the widget's: applies the common parameters to it (TakeControl), shows it,
  // adds it to its parent and registers it with the view.
  void Install(const WidgetRequest& request, qelui::ui::UI_SubView& control);

  // The parts of Install, for a widget that has further nodes or adds its control in another way.
  // TakeControl gives the control the tooltip, the hover value, the focus ("wants_focus",
  // "set_default_focus"), the look ("theme_font_size", "font_size", "component_size",
  // "theme_name"), the layout binding and the scale, each on whichever of those the control has.
  void TakeControl(qelui::ui::UI_SubView& control);
  void AddToView(const WidgetRequest& request, qelui::ui::UI_Node& node,
                 std::u16string_view identifier) const;

  // For a widget whose installed node is a group of controls: "value_hover" also follows the
  // pointer over `control`, one of them. TakeControl does this for the installed control itself.
  void SetupHover(qelui::controls::UI_ControlView& control);

  // TakeControl gives the control its look, as AdoptOrCreate does; a control that is made otherwise
  // and measured before it is installed gets it here first.
  void ApplyLook(qelui::ui::UI_Node& control) const { ApplyLook(mLook, control, mSteps); }

  // For an adapter whose own base has yet to take a DeclaredRequest: follows `declaration` from
  // now on. Call it before the control is made.
  void FollowDeclaration(const WidgetDeclaration& declaration);

  // Call this before TakeControl: it shows `text` as the tooltip in place of "alt" (not yet
  // localized).
  void ReplaceTooltip(qelcore::UTF16String text) { mTooltip = std::move(text); }
  // The text of "alt", not yet localized, for a control that takes its tooltip itself.
  const qelcore::UTF16String& GetTooltipText() const { return mTooltip; }

  // Has `control` call `handler`, with the message if it takes one, for as long as this adapter
  // lives. See AdapterTies.
  template <typename Adapter, typename... Message>
  void Listen(qelui::controls::UI_ControlView& control, void (Adapter::*handler)(Message...)) {
    mTies.Keep(control.NotifyWhenChanged(MakeListener(handler)));
  }
  template <typename Adapter, typename... Message>
  void ListenInteractively(qelui::controls::UI_InteractiveControlView& control,
                           void (Adapter::*handler)(Message...)) {
    mTies.Keep(control.NotifyWhenChangedInteractively(MakeListener(handler)));
  }

  // A new text from the cell that "name" or "label" names. Both throw bad_cast unless it is a
  // string. The first call comes from this constructor, and so does not reach an override; the next
  // waits until the view has taken the finished adapter.
  virtual void SetDynamicName(const any_regular_t& value);
  virtual void SetDynamicLabel(const any_regular_t& value);

  bool ShouldRelayout(int newWidth, int oldWidth) const;
  void ReEvaluateLumoView() const;

  // Puts a label to the left of the control, unless `text` is empty. With "is_image_label" the text
  // names a picture. Make the label before installing the control, so that it comes first for a
  // screen reader. Answers whether there is a label now.
  bool CreateLabel(const WidgetRequest& request, const qelcore::UTF16String& text);
  bool CreateLocalizedLabel(const WidgetRequest& request, const qelcore::UTF16String& text);

  // As CreateLabel, for a label that belongs to `control`: it shows the control's mnemonic, whose
  // marker is taken out of `text`, passes on clicks, dims with it and follows a "name" cell.
  void InitControlLabel(const WidgetRequest& request, qelcore::UTF16String& text,
                        qelui::controls::UI_ControlView& control);

  // InitControlLabel for the widget's "name", which also stands in for a missing "label". Answers
  // the label, unless there is none or it is a picture.
  qelui::controls::UI_StaticText* InitNameLabel(const WidgetRequest& request,
                                                qelui::controls::UI_ControlView& control);
  // The label that the widget's declaration names, for `control`. Answers whether there is one.
  bool CreateDeclaredLabel(const DeclaredRequest& request,
                           qelui::controls::UI_ControlView& control);
  // As CreateDeclaredLabel, for the label of a field, whose click calls `onClick` (which gives the
  // field the focus) for as long as this adapter lives.
  template <typename Adapter>
  bool CreateDeclaredLabel(const DeclaredRequest& request, qelui::controls::UI_ControlView& control,
                           void (Adapter::*onClick)()) {
    const bool created = CreateDeclaredLabel(request, control);
    if (qelui::controls::UI_StaticText* label = mLabel.GetText()) {
      label->SetEnableControlEvents(true);
      Listen(*label, onClick);
    }
    return created;
  }

  // InitControlLabel for the widget's "label", or for its "name" where "label" is empty.
  void InitLabelOrNameLabel(const WidgetRequest& request, qelui::controls::UI_ControlView& control);

  // Ignores an empty text. Does not lay the view out.
  void UpdateLabel(qelcore::UTF16String text);
  bool HasLabel() const { return mLabel.GetNode() != nullptr; }

  // "width" and "height"; where one is 0, that of `fallback`.
  qelui::PointF32 GetSizeOr(qelui::PointF32 fallback) const;
  // Sets the lengths of `extents` to those of a control of that size, and calculates the baselines.
  void MeasureControl(tamrel::extents_t& extents, qelui::PointF32 size, float fontSize);
  // MeasureControl of the control's own rectangle: at first the size that it was made with, then
  // the one that it was placed at, so that a control placed larger keeps that size.
  void MeasureLocalRect(tamrel::extents_t& extents, const qelui::controls::UI_ControlView& control,
                        float fontSize) {
    MeasureControl(extents, control.UI_GetLocalRectF(/*inParent=*/false).Size(), fontSize);
  }

  // Replaces the guides by the control's baseline, and adds the label to the lengths and guides.
  void CalculateBaselines(tamrel::extents_t& extents, qelui::PointF32 size, float fontSize);

  // Has a control without a label of its own line up with the controls of labelled widgets.
  void AddControlGuide(tamrel::extents_t& extents) const;
  // The installed control's own answer, or else that for a line of text centred in at most the
  // standard height.
  virtual float GetControlBaseline(qelui::PointF32 size, float fontSize) const;

  // Places the label, and answers what is left of `place` for the control, at a position that the
  // declaration's place rule gives.
  qelui::RectF32 PlaceLabel(const tamrel::place_data_t& place) const;

  // The layout theme's gap between a label and its control: 0 without a theme.
  int GetLabelGap() const;

  // Takes the margins and the spacing from the view's layout theme, and answers the gap that it
  // gives for `container`.
  int GetLayoutThemeAndSpacingValues(tamrel::layout_attributes_t& attributes,
                                     name_t container) const;

  // Has `control` get its pictures from GetImage.
  void SupplyImages(qelui::controls::DefaultImageHandler& control);

  // Answer a request for a picture: from the widget's "image", and from its "label".
  virtual void GetImage(qelui::controls::UI_PictureSupplyMessage& message) const;
  virtual void GetLabelImage(qelui::controls::UI_PictureSupplyMessage& message) const;
  void AnswerWithImage(qelui::controls::UI_PictureSupplyMessage& message, std::string name,
                       DarkVariant dark = DarkVariant::kNone) const;

  // See FindImage.
  virtual const qelui::paint::ImageInterface* LoadImage(const std::string& name,
                                                        const qelui::svg::ICSSData* style) const;

  qelcore::UTF16String mName;         // Localized.
  qelcore::UTF16String mLabelString;  // Not localized.
  WidgetLabel mLabel;

 private:
  friend class UI_LumoViewHolder;

  template <typename Control, typename... Arguments>
  static boost::intrusive_ptr<Control> MakeControl(const DeclaredRequest& request,
                                                   const ControlLook& look,
                                                   Arguments&&... arguments) {
    boost::intrusive_ptr<Control> control = Adopt<Control>(request);
    if (!control) control = new Control(std::forward<Arguments>(arguments)...);
    ApplyLook(look, *control, request.declaration.mSteps);
    return control;
  }

  static qelui::ui::UI_NodeSharedPtr AskNodeFactory(const WidgetRequest& request);
  static void ReportUnfitNode(std::string_view member);

  template <typename Adapter, typename... Message>
  auto MakeListener(void (Adapter::*handler)(Message...)) {
    return mTies.Guard([adapter = static_cast<Adapter*>(this), handler](const auto& message) {
      if constexpr (sizeof...(Message) == 0) {
        (adapter->*handler)();
      } else {
        (adapter->*handler)(message);
      }
    });
  }

  // Hands `handler` the text under `key`, or each value of the cell named there.
  using TextHandler = void (UI_LumoNodeAdapterBase::*)(const any_regular_t&);
  bool FollowText(const dictionary_t& params, name_t key, const FactoryToken& token,
                  TextHandler handler);

  // A host's callback may change those cells while a derived constructor has yet to make its
  // control. This hands on what has been held back meanwhile.
  void FinishConstruction();

  void SetHover(const qelui::controls::UI_HoverMessage& message);
  void SetupFocus(qelui::ui::UI_SubView& control) const;
  static void ApplyLook(const ControlLook& look, qelui::ui::UI_Node& control, CommonSteps steps);
  void ApplyCommonLayoutRules(qelui::ui::UI_SubView& control) const;

  WidgetLabel MakeTextLabel(const qelcore::UTF16String& text) const;
  WidgetLabel MakeImageLabel();
  void UpdateLabelAndMnemonic(const qelcore::UTF16String& text);
  void OnLabelClick();
  void SetupDisabledHandler();
  void WidgetStateChanged();

  UI_LumoViewHolder& mViewHolder;
  const qelui::utility::ResourceManager* mResourceManager;
  // In the view's blocks: a widget's identifier lasts as long as the view, and most are made up.
  std::pmr::u16string mIdentifier;
  qelcore::UTF16String mTooltip;  // Not yet localized.
  CommonSteps mSteps = CommonSteps::All();
  PlaceRule mPlaceRule = PlaceRule::kFromZero;
  EnableRule mEnableRule = EnableRule::kControl;
  qelui::ui::UI_SubViewSharedPtr mInstalled;
  // The installed control as a UI_ControlView, or null: found once, since the sheet enables and
  // disables it at every update.
  qelui::controls::UI_ControlView* mInstalledControlView = nullptr;
  qelui::controls::UI_ControlViewSharedPtr mLabelledWidget;
  tamrel::setter_t<> mHoverMonitor;
  bool mHoldsTextsBack = false;
  std::vector<std::pair<TextHandler, any_regular_t>> mHeldTexts;
  AdapterTies mTies;
};

}  // namespace qelvesklumo
