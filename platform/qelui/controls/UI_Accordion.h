#pragma once

#include <qelui/controls/ButtonGlyph.h>
#include <qelui/controls/SizedComponent.h>
#include <qelui/controls/UI_ControlView.h>
#include <qelui/ui/ListenerList.h>

#include <functional>

namespace qelui::controls {

// The room around a section's content, inside the accordion.
struct ContentPadding {
  float top = 0;
  float left = 0;
  float bottom = 0;
  float right = 0;
};

// One section of an accordion: a header with a triangle and a label, which opens and closes the
// content below it. A click on the header, or Space, Return, Left or Right with the focus on the
// section, opens or closes it and sends the change message. The children that it is given go into
// its content, at the top left corner of the area below the header.
class UI_AccordionSection : public UI_ControlView, public SizedComponent {
 public:
  using ContentSizeFunction = std::function<PointF32()>;

  explicit UI_AccordionSection(bool open = false);

  static constexpr ContentPadding GetDefaultContentPadding() { return {4, 8, 8, 8}; }
  float GetHeaderHeight() const;
  // The width that shows the whole header: its triangle and its label.
  float GetHeaderWidth() const;

  void SetLabel(qelcore::UTF16String label);
  const qelcore::UTF16String& GetLabel() const { return mLabel; }

  // Sends nothing.
  void SetOpen(bool open);
  bool IsOpen() const { return mOpen; }

  // The size of the content; without a function, none.
  void SetGetContentViewSizeFunction(ContentSizeFunction function);
  PointF32 GetContentSize() const;
  // Asks the function again, and has the accordion place its sections anew and tell of it.
  void ContentSizeChanged();
  // The height that the section takes: the header and, when it is open, the padded content.
  float GetHeight() const;
  ui::UI_SubView& GetContentView() const { return *mContent; }

  void ChildPushBack(ui::UI_NodeSharedPtr child) override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;
  void UI_Draw(paint::Painter* painter) const override;
  void Trigger(utility::ModKeys modKeys) override;

 private:
  friend class UI_AccordionView;

  // Sets the frame of the content, and shows it if open.
  void PlaceContent();
  void Toggle(utility::ModKeys modKeys);

  ui::UI_SubViewSharedPtr mContent;
  qelcore::UTF16String mLabel;
  ContentSizeFunction mContentSize;
  mutable GlyphImage mTriangle;
  bool mOpen;
};

using UI_AccordionSectionSharedPtr = boost::intrusive_ptr<UI_AccordionSection>;

// A column of sections, any number of which are open. It stacks them, as wide as itself, and sends
// the change message when the user opens or closes one, as its size may then change.
class UI_AccordionView : public UI_ControlView, public SizedComponent {
 public:
  UI_AccordionView();

  // A quiet accordion draws no lines between its sections.
  void SetQuiet(bool quiet) { Restyle(mQuiet, quiet); }
  bool IsQuiet() const { return mQuiet; }

  // Places the sections one below the other.
  void UpdateLayout();
  // For a section whose content has a new size. Once the events in hand have been handled, the
  // listeners of NotifyWhenContentResized are told, once for any number of changes.
  void ContentResized();
  ui::Connection NotifyWhenContentResized(std::function<void()> listener) {
    return mContentResized.Add(std::move(listener));
  }
  std::vector<UI_AccordionSectionSharedPtr> GetSections() const;

  // As wide as the widest content with its padding, and as high as all the sections.
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(paint::Painter* painter) const override;

 protected:
  void UI_SizeChanged(const RectF32& area) override;

 private:
  ui::ListenerList<> mContentResized;
  bool mResizePending = false;
  bool mQuiet = false;
};

using UI_AccordionViewSharedPtr = boost::intrusive_ptr<UI_AccordionView>;

}  // namespace qelui::controls
