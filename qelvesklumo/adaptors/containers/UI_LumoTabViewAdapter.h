#pragma once

#include <qelui/controls/UI_TabView.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <functional>
#include <utility>

namespace qelvesklumo {

// "panel", "optional" and "tab_view_legacy": a page for the widget's children. Directly in a tab
// group, a panel or optional fills the page of the item with its "value"; a legacy page adds a tab
// of its own to the nearest tab group. Any other page shows while its cell holds that value.
class UI_LumoTabViewAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;
  // Sees to it that a task runs, at once or later.
  using Executor = std::function<void(std::function<void()> task)>;

  // The page of a tab group's item.
  class UI_LumoTabView : public qelui::controls::UI_TabView {
   public:
    explicit UI_LumoTabView(any_regular_t value) : mValue(std::move(value)) {}

    const any_regular_t& GetValue() const { return mValue; }

   private:
    any_regular_t mValue;
  };

  explicit UI_LumoTabViewAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  bool IsLegacyTabView() const { return mIsLegacy; }

  // Who shows and hides the page; without them it happens at once. A task does nothing if the cell
  // has changed sides again by the time it runs.
  void SetExecutors(Executor show, Executor hide);

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents) const;
  void display(const any_regular_t& value);

 private:
  // Each answers null if the widget has no place in a tab group.
  qelui::controls::UI_TabViewSharedPtr AddLegacyPage(const WidgetNode& parent) const;
  qelui::controls::UI_TabViewSharedPtr FindItemPage(const WidgetNode& parent) const;

  any_regular_t mValue;
  bool mIsLegacy;
  qelui::controls::UI_TabViewSharedPtr mTabView;
  bool mInTabContainer;
  bool mMatches = true;
  Executor mShowProc;
  Executor mHideProc;
};

// A panel keeps its room while it is hidden; an optional gives it up.
WidgetNode QEL_PanelAdapterFactory(const WidgetRequest& request);
WidgetNode QEL_OptionalAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
