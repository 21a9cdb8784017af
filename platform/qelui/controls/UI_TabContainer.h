#pragma once

#include <qelui/controls/ItemModel.h>
#include <qelui/controls/UI_TabView.h>
#include <qelui/ui/Layout.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace qelui::qt {
class TabBar;
}

namespace qelui::controls {

// Tabs that each show one page and hide the others. The user's choice of a tab sends the change
// message. The container does not place its pages: whoever does leaves GetBorders free.
class UI_TabContainerBase : public UI_ControlView {
 public:
  // What the tabs and the outline take of the container's frame, at each edge.
  struct Borders {
    ui::LayoutPair horizontal;
    ui::LayoutPair vertical;
  };

  // Makes `page` a child and gives it the last tab. The first page starts out selected.
  void AddPage(UI_TabViewSharedPtr page);
  // The same for many pages at once, in one pass.
  void AddPages(std::vector<UI_TabViewSharedPtr> pages);
  const std::vector<UI_TabViewSharedPtr>& GetPages() const { return mPages; }
  // A row for each page, with its name.
  const ItemModel& GetTabs() const { return mTabs; }

  // Ignores an index that has no page. There is no selection only while there are no pages.
  // Notify::kAsTheUser sends the change message if the selection changes.
  void SelectPage(std::size_t index, Notify notify = Notify::kSilently);
  std::optional<std::size_t> GetSelectedIndex() const;

  // Whether the pages have an outline. By default they do with skins before generation 7.
  void SetDrawBorders(bool draw);
  Borders GetBorders() const;

  // The size that shows all tabs, with no room for a page.
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(paint::Painter* painter) const override;

  // Wherever the focus is inside, Ctrl+Tab and Ctrl+Page Down choose the next page and
  // Ctrl+Shift+Tab and Ctrl+Page Up the one before, round the ends, as the user.
  bool UI_DoKeyboardEvent(ui::UI_Node* target, const ui::KeyboardEvent& event) override;

 protected:
  UI_TabContainerBase();

  qt::TabBar& GetTabBar() const;
  // Has the tab bar follow a change of GetPageOrigin.
  void PlaceTabBar();

  // The top left corner of the area that the tabs leave for the pages.
  virtual PointF32 GetPageOrigin() const = 0;
  PointF32 GetTabsSize() const;

  void PlacePeer(const RectI32& geometry) override;

 private:
  void ShowSelectedPage();

  std::vector<UI_TabViewSharedPtr> mPages;
  ItemModel mTabs;
  std::size_t mSelected = 0;
  bool mDrawBorders;
};

// Has its tabs in a row above the pages.
class UI_TabContainer : public UI_TabContainerBase {
 public:
  // Flat tabs are bare names, the selected one underlined; others look as the desktop's do.
  void SetFlatTabs(bool flat);

 protected:
  PointF32 GetPageOrigin() const override { return {0, GetTabsSize().y}; }
};

// Has its tabs in a list to the left of the pages.
class UI_VerticalTabContainer : public UI_TabContainerBase {
 public:
  static constexpr float kDefaultSelectionControlWidth = 150;

  UI_VerticalTabContainer();

  // Names that do not fit the list end in an ellipsis.
  void SetSelectionControlWidth(float width);

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

 protected:
  PointF32 GetPageOrigin() const override { return {mListWidth, 0}; }

 private:
  float mListWidth = kDefaultSelectionControlWidth;
};

}  // namespace qelui::controls
