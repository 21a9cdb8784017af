/*
 * Keeps a tab bar, a model of the tabs' names and a list of pages in step, with the page at
 * mSelected shown. The user's choice in the bar arrives through currentChanged, while code and the
 * keyboard go through SelectPage, which moves the bar silently and sends the change message itself
 * when asked to. Both paths end in ShowSelectedPage. A subclass says where the pages begin through
 * GetPageOrigin; the borders, the bar's size and the drawing follow from it, so PlaceTabBar has to
 * run whenever that origin changes.
 */
#include <qelui/controls/UI_TabContainer.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/qt/TabBar.h>
#include <qelui/skins/SkinGeneration.h>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

using qelcore::geom::ToPixels;

// Inside an outline, at the bottom. The layout themes leave no margin there.
constexpr int kOutlinePadding = 10;

class TabFrame : public QWidget {
 public:
  // Focus given to the frame goes to the tab bar. The member's initializer has run before this
  // body, so the pointer is already set.
  TabFrame() { setFocusProxy(mTabBar); }

  qt::TabBar& GetTabBar() const { return *mTabBar; }

 private:
  qt::TabBar* mTabBar = new qt::TabBar(this);
};

}  // namespace

UI_TabContainerBase::UI_TabContainerBase()
    : UI_ControlView(qt::MakePeer<TabFrame>), mDrawBorders(!skins::IsRunningV7OrBeyond()) {
  UI_SetAccessibleRole(ui::AccessibleRole::kGrouping);
  SetWantsKeyboardFocus(true);
  qt::PeerOf(*this).setFont(paint::FontP(ui::GetFontName(), {}, DefaultTextSize()).GetQFont());
  GetTabBar().ShowItems(mTabs);
  qt::Connect(*this, GetTabBar(), &QTabBar::currentChanged, [this](int index) {
    mSelected = static_cast<std::size_t>(index);
    ShowSelectedPage();
    SendValueChangedMessage();
  });
}

qt::TabBar& UI_TabContainerBase::GetTabBar() const {
  return qt::PeerOf<TabFrame>(*this).GetTabBar();
}

void UI_TabContainerBase::AddPage(UI_TabViewSharedPtr page) {
  std::vector<UI_TabViewSharedPtr> pages;
  pages.push_back(std::move(page));
  AddPages(std::move(pages));
}

void UI_TabContainerBase::AddPages(std::vector<UI_TabViewSharedPtr> pages) {
  if (pages.empty()) return;
  const bool wasEmpty = mPages.empty();
  std::vector<ItemData> tabs;
  for (UI_TabViewSharedPtr& page : pages) {
    tabs.push_back({.text = page->GetName()});
    // The size of mPages is the index this page is about to take, as it is pushed only below. In
    // an empty container mSelected is 0, so the first page is shown and those after it are hidden.
    page->UI_Show(mPages.size() == mSelected);
    ChildPushBack(page);
    mPages.push_back(std::move(page));
  }
  {
    // A QTabBar makes its first tab the current one by itself. That is no choice of the user's, so
    // it must not send the change message.
    const SilentScope silent;
    mTabs.Insert({}, kNoItem, std::move(tabs));
  }
  // Later additions go to the end and leave the selection alone, so only the first pages need
  // this.
  if (wasEmpty) ShowSelectedPage();
  // New tabs can change the bar's size hint, and with it the page origin.
  if (UI_IsOnScreen()) PlaceTabBar();
}

void UI_TabContainerBase::SelectPage(std::size_t index, Notify notify) {
  if (index >= mPages.size()) return;
  // Has to be worked out before mSelected is overwritten.
  const bool changed = index != mSelected;
  mSelected = index;
  {
    const SilentScope silent;
    GetTabBar().setCurrentIndex(static_cast<int>(index));
  }
  ShowSelectedPage();
  // Comes last, so that whoever receives the message finds the new index and the new page in
  // place.
  if (changed && notify == Notify::kAsTheUser) SendValueChangedMessage();
}

std::optional<std::size_t> UI_TabContainerBase::GetSelectedIndex() const {
  return mPages.empty() ? std::nullopt : std::optional(mSelected);
}

namespace {

// How many pages a key moves on, or 0.
int PageStep(const ui::KeyboardEvent& event) {
  using ui::KeyboardCode;
  constexpr utility::ModKeys kCtrl = utility::kCommandKey;
  constexpr utility::ModKeys kCtrlShift = kCtrl | utility::kShiftKey;
  if (!event.IsKeyDown()) return 0;
  if (event.CompareShortcut(KeyboardCode::kTab, kCtrl) ||
      event.CompareShortcut(KeyboardCode::kPageDown, kCtrl)) {
    return 1;
  }
  if (event.CompareShortcut(KeyboardCode::kTab, kCtrlShift) ||
      event.CompareShortcut(KeyboardCode::kPageUp, kCtrl)) {
    return -1;
  }
  return 0;
}

}  // namespace

bool UI_TabContainerBase::UI_DoKeyboardEvent(ui::UI_Node* target, const ui::KeyboardEvent& event) {
  const int step = PageStep(event);
  if (step == 0 || mPages.empty()) return UI_ControlView::UI_DoKeyboardEvent(target, event);

  // A receiver of the change message may let go of the container, which is still used after
  // SelectPage.
  const auto self = UI_Retain();
  const std::size_t count = mPages.size();
  // Adding the count before taking 1 away keeps the unsigned index from wrapping below zero. With
  // 3 pages, a step back from 0 gives (0 + 2) % 3 = 2, and a step on from 2 gives 3 % 3 = 0. With
  // a single page the index stays the same and no message is sent.
  SelectPage(step > 0 ? (mSelected + 1) % count : (mSelected + count - 1) % count,
             Notify::kAsTheUser);
  // The focus does not stay behind on a page that has gone.
  if (!UI_HasKeyboardFocus()) GetTabBar().setFocus(Qt::TabFocusReason);
  return true;
}

// The new page comes first, so that the focus can pass to it from the old one.
void UI_TabContainerBase::ShowSelectedPage() {
  // There must be a page at mSelected, since at() throws otherwise.
  UI_TabView& selected = *mPages.at(mSelected);
  UI_SetAccessibleName(selected.GetName());
  selected.UI_Show(true);
  for (const auto& page : mPages) {
    if (page != &selected && page->UI_IsShown()) page->UI_Show(false);
  }
}

void UI_TabContainerBase::SetDrawBorders(bool draw) { Restyle(mDrawBorders, draw); }

UI_TabContainerBase::Borders UI_TabContainerBase::GetBorders() const {
  const PointF32 origin = GetPageOrigin();
  // The padding applies only where an outline is drawn with a skin of generation 7 or later, which
  // takes a call of SetDrawBorders. Tabs in a row 24 high then give a vertical pair of 24 and 10.
  const int padding = mDrawBorders && skins::IsRunningV7OrBeyond() ? kOutlinePadding : 0;
  return {{ToPixels(origin.x), 0}, {ToPixels(origin.y), padding}};
}

PointF32 UI_TabContainerBase::GetTabsSize() const {
  // The hint is in the widget's pixels, and the division turns it into the node's units. A hint 45
  // pixels high at scale 2 gives 22.5, rounded up to 23 so that the tabs are not cut off.
  const QSize pixels = GetTabBar().sizeHint();
  const PointF32 scale = UI_GetSelfToSpecificParentMatrix(nullptr).scale;
  return {std::ceil(static_cast<float>(pixels.width()) / scale.x),
          std::ceil(static_cast<float>(pixels.height()) / scale.y)};
}

PointF32 UI_TabContainerBase::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  return GetTabsSize();
}

void UI_TabContainerBase::PlacePeer(const RectI32& geometry) {
  // The base class goes first, because PlaceTabBar reads the size that the peer has been given.
  UI_ControlView::PlacePeer(geometry);
  PlaceTabBar();
}

void UI_TabContainerBase::PlaceTabBar() {
  const PointF32 scale = UI_GetSelfToSpecificParentMatrix(nullptr).scale;
  const PointF32 origin = GetPageOrigin();
  const QSize whole = qt::PeerOf(*this).size();
  qt::TabBar& bar = GetTabBar();
  // Goes back from units to pixels: an origin 23 down at scale 2 makes a row 46 pixels high. The
  // other dimension is the whole widget's.
  bar.resize(bar.IsList() ? QSize(ToPixels(origin.x * scale.x), whole.height())
                          : QSize(whole.width(), ToPixels(origin.y * scale.y)));
  UI_Invalidate();
}

// Without an outline, only its edge along the tabs is drawn.
void UI_TabContainerBase::UI_Draw(paint::Painter* painter) const {
  const auto [width, height] = UI_GetLocalRectF(/*inParent=*/false).Size();
  const PointF32 origin = GetPageOrigin();
  const bool list = GetTabBar().IsList();
  // Under a row of tabs the outline starts one unit above the page origin, over the tabs' last
  // line. With the origin at 24 in a frame 200 high, it starts at 23 and is 177 high.
  const RectF32 pages = list ? RectF32{origin.x, 0, width - origin.x, height}
                             : RectF32{0, origin.y - 1, width, height - origin.y + 1};
  if (mDrawBorders) {
    painter->GetSurface().StrokeRect(pages, GetOutlineColor(*this));
  } else {
    painter->GetSurface().FillRect({pages.x, pages.y, list ? 1 : width, list ? height : 1},
                                   GetOutlineColor(*this));
  }
}

void UI_TabContainer::SetFlatTabs(bool flat) {
  GetTabBar().SetLook(flat ? qt::TabBar::Look::kFlat : qt::TabBar::Look::kStock);
  // Another look can give the bar another size hint, which moves the page origin.
  PlaceTabBar();
}

UI_VerticalTabContainer::UI_VerticalTabContainer() { GetTabBar().SetLook(qt::TabBar::Look::kList); }

void UI_VerticalTabContainer::SetSelectionControlWidth(float width) {
  // A negative width counts as 0, which leaves the list no room.
  mListWidth = static_cast<float>(std::max(ToPixels(width), 0));
  PlaceTabBar();
}

PointF32 UI_VerticalTabContainer::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  return {mListWidth, GetTabsSize().y};
}

}  // namespace qelui::controls
