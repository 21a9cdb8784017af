#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_ControlView.h>
#include <qelvesklumo/controls/PreviewBlit.h>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/string.hpp>

#include <memory>

namespace qelui::paint {
class PixelSurface;
}

namespace qelvesklumo::controls {

class UI_Preview;

// The drawing area of a UI_Preview: it keeps pixels of its own size, asks the host for them and
// shows the tiles that the host delivers through async_blit. A tile replaces the pixels under it
// and leaves the rest; the area starts out transparent, and so it is again after each change of
// its size. Every drawing that no delivery caused asks the host again, and meanwhile shows what the
// area has. UI thread only.
class UI_PreviewPreview : public qelui::controls::UI_ControlView {
 public:
  // Gives the area a new unique identifier, and the owner's state that identifier. The owner must
  // outlive the area's use, or call DetachOwner.
  explicit UI_PreviewPreview(UI_Preview& owner);
  ~UI_PreviewPreview() override;

  void DetachOwner() { mOwner = nullptr; }

  // Keeps a copy of `value`, and asks for pixels with it.
  void SetBlitData(const tamrel::any_regular_t& value);
  // Registers the area for async_blit, and hands the value of SetBlitData, with the area's bounds
  // on the screen, to the colour management. What that throws passes through.
  void RequestBlit() const;
  bool IsRegistered() const;

  // Paints one tile (see async_blit) into the area's pixels at once, and has the area drawn soon.
  // A missing "left", "top", "width", "height" or "buffer" throws std::out_of_range, and a value of
  // another type bad_cast; either leaves the area as it was. A tile with a null buffer, a side
  // under 1 or more than 2,147,483,647 bytes paints nothing.
  void SetBlitParameters(const tamrel::dictionary_t& parameters);

  // The pixel at (x, y) as 0xAARRGGBB; 0 outside the area.
  std::uint32_t GetPixel(int x, int y) const;

  void UI_Draw(qelui::paint::Painter* painter) const override;
  bool UI_DoMouseEvent(qelui::ui::UI_Node* target, const qelui::ui::MouseEvent& event) override;

 protected:
  void UI_SizeChanged(const qelui::RectF32& area) override;

 private:
  // Makes the pixels anew, all transparent, unless they have the area's size.
  void FitSurface() const;

  UI_Preview* mOwner;
  tamrel::any_regular_t mBlitData;
  mutable bool mNeedsBlit = true;
  mutable std::unique_ptr<qelui::paint::PixelSurface> mSurface;
};

}  // namespace qelvesklumo::controls
