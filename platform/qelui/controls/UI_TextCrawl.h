#pragma once

#include <qelui/controls/UI_ControlView.h>

namespace qelui::controls {

// A text that crawls up through its frame, as credits do: it waits, rises at a steady rate, fades
// in at the bottom edge and out at the top, and when it has left the frame it waits and starts
// again. Lines wrap at the frame's width.
//
// It moves only while it is on the screen: its timer stops as soon as it or an ancestor is hidden,
// and resumes where it was when it is shown again. A released crawl gets no further ticks. The user
// cannot change it, so it sends nothing.
class UI_TextCrawl : public UI_ControlView {
 public:
  UI_TextCrawl();

  // These start the crawl again from the beginning.
  void SetCrawlText(const qelcore::UTF16String& text);
  const qelcore::UTF16String& GetCrawlText() const { return mText; }
  // A size of 0 or less is the default one; any other is kept within what can be drawn.
  void SetFontSize(float size);
  float GetFontSize() const { return mFontSize; }
  // Pixels between lines, beyond the font's own line height.
  void SetLineSpacing(float spacing);
  // In pixels a second. At 0, or at a rate that is not finite, the text stands still.
  void SetCrawlRate(float pixelsPerSecond);
  // How far below the frame's top the text starts.
  void SetInitialOffset(float offset);
  // In seconds, as are the others.
  void SetPauseBeforeStart(float seconds);

  // These take effect where the crawl is.
  void SetPauseBeforeRestart(float seconds);
  // Over this many pixels from an edge the text fades; 0 is a hard edge.
  void SetFadeInOutDistance(float distance);

  // Where the top of the text is now, from the frame's top.
  float GetOffset() const { return mOffset; }
  // Whether a tick is due.
  bool IsMoving() const { return mTicking; }
  // The time between two steps, in seconds.
  static constexpr float kTickSeconds = 1.0F / 30;

  void UI_Draw(paint::Painter* painter) const override;
  void UI_DoTimer(ui::TimerID id) override;
  void UI_SizeChanged(const RectF32& area) override;

 private:
  class VisibilityWatch;
  enum class Phase { kBeforeStart, kCrawling, kBeforeRestart };

  // Starts from the initial offset, after the pause before the start.
  void Restart();
  // Installs the timer for the phase, if the crawl is on the screen and can move.
  void Resume();
  void Pause();
  void VisibilityChanged();
  float GetTextHeight() const;

  qelcore::UTF16String mText;
  float mFontSize;
  float mLineSpacing = 0;
  float mRate = 0;
  float mFade = 0;
  float mInitialOffset = 0;
  float mPauseBeforeStart = 0;
  float mPauseBeforeRestart = 0;
  float mOffset = 0;
  Phase mPhase = Phase::kBeforeStart;
  bool mTicking = false;
};

using UI_TextCrawlSharedPtr = boost::intrusive_ptr<UI_TextCrawl>;

}  // namespace qelui::controls
