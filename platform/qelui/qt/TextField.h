#pragma once

#include <qelui/controls/UI_TextEdit.h>

#include <QString>

class QWidget;

namespace qelui::qt {

// What a UI_TextEdit asks of its peer, whether that is a QLineEdit or a QPlainTextEdit. The peer in
// turn tells the node of the user's changes.
class TextField {
 public:
  // Between the sides of a field's frame and its text, in pixels.
  static constexpr int kInset = 4;

  static PeerFactory GetPeerFactory(controls::TextEditFlags flags);
  // The field of a widget that such a factory made: for `multiLine` text (and no password), the
  // one of several lines.
  static TextField& Of(QWidget& peer, bool multiLine);

  virtual void Configure(controls::TextEditFlags flags) = 0;

  // With a password masked.
  virtual QString GetDisplayText() const = 0;
  virtual qsizetype GetCaret() const = 0;
  // Without a `caret`, the start of the text is shown, and typing adds to its end.
  virtual void ShowText(const QString& text, std::optional<qsizetype> caret) = 0;
  virtual void SelectAll() = 0;

  virtual void SetPlaceholder(const QString& text) = 0;
  virtual void SetHasFrame(bool hasFrame) = 0;
  virtual void SetAlignment(Qt::Alignment alignment) = 0;
  // Lets a peer that can do so refuse a change before it enters the undo history.
  virtual void ScreenEdits() {}

 protected:
  explicit TextField(QWidget& widget) : mWidget(widget) {}
  ~TextField() = default;

  // For the peer. None of them throws, and the first two do not ask the node within a SilentScope.
  bool NodeAllows(const QString& text) const;
  void ReportChange(const QString& text) const;
  void ReportFocusLoss(Qt::FocusReason reason) const;

 private:
  template <typename Action>
  void WithNode(Action action) const;

  QWidget& mWidget;
};

}  // namespace qelui::qt
