/*
 * Implements a text edit's native field in three forms: one line, one masked line, and several
 * lines. Text from the node comes in through ShowText; the user's edits go out through Qt's
 * textChanged signal, ReportChange and WithNode, which finds the node by the field's widget.
 * Showing a text can emit the same signal, and a SilentScope is what keeps that from being
 * reported as the user's change. ShowText may also park the caret at the start, which the next
 * focusInEvent resolves.
 */
#include <qelui/qt/TextField.h>

#include <qelui/qt/Peer.h>
#include <qelui/qt/RunMenu.h>
#include <qelui/qt/SecretScope.h>

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace qelui::qt {
namespace {

using namespace controls;

class LineField : public QLineEdit, public TextField {
 public:
  // QLineEdit is the first base, so the widget that TextField keeps a reference to is already
  // constructed here.
  explicit LineField(QWidget* parent = nullptr)
      : QLineEdit(parent), TextField(static_cast<QWidget&>(*this)) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) { ReportChange(now); });
  }

  void Configure(TextEditFlags flags) override {
    if (flags.Test(kTextEditReadOnly)) setReadOnly(true);
  }

  QString GetDisplayText() const override { return displayText(); }
  qsizetype GetCaret() const override { return cursorPosition(); }
  void ShowText(const QString& text, std::optional<qsizetype> caret) override {
    // setText would cut a text that is longer than the limit, so the limit has to go first.
    if (text.size() > maxLength()) LiftLengthLimit();
    setText(text);
    // setText leaves the caret at the end. That stands if the field has focus and no caret is
    // given; without focus the caret goes to 0, so that a long text shows its start.
    mParkedAtStart = !caret && !hasFocus();
    if (caret || mParkedAtStart) setCursorPosition(static_cast<int>(caret.value_or(0)));
  }
  void SelectAll() override { selectAll(); }

  void SetPlaceholder(const QString& text) override { setPlaceholderText(text); }
  void SetHasFrame(bool hasFrame) override { setFrame(hasFrame); }
  void SetAlignment(Qt::Alignment alignment) override { setAlignment(alignment); }

  void ScreenEdits() override {
    // The field is the parent of the screen and deletes it. A second call finds a validator and
    // adds none.
    if (!validator()) setValidator(new Screen(*this));
  }

 protected:
  bool event(QEvent* event) override {
    // This comes before the base class handles the event, so that the input it brings is not cut
    // at the old limit.
    if (BringsInput(event->type())) LiftLengthLimit();
    return QLineEdit::event(event);
  }

  void focusInEvent(QFocusEvent* event) override {
    // The exchange clears the flag, so the caret moves only on the first focus after ShowText. A
    // selection is left alone, because end would drop it.
    if (std::exchange(mParkedAtStart, false) && !hasSelectedText()) end(/*mark=*/false);
    QLineEdit::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    ReportFocusLoss(event->reason());
  }

 private:
  // Qt keeps a field to 32,767 characters, and lifting that lays the text out again; so it is
  // lifted only before a longer text is shown, or before the user can type, paste or drop.
  static bool BringsInput(QEvent::Type type) {
    return type == QEvent::FocusIn || type == QEvent::ContextMenu || type == QEvent::DragEnter ||
           type == QEvent::KeyPress || type == QEvent::InputMethod;
  }
  void LiftLengthLimit() {
    if (maxLength() != std::numeric_limits<int>::max())
      setMaxLength(std::numeric_limits<int>::max());
  }

  class Screen : public QValidator {
   public:
    explicit Screen(LineField& field) : QValidator(&field), mField(field) {}
    // QLineEdit takes back a user's edit that turns valid text Invalid, so a refused text does not
    // reach ReportChange.
    State validate(QString& text, int&) const override {
      return mField.NodeAllows(text) ? Acceptable : Invalid;
    }

   private:
    LineField& mField;
  };

  bool mParkedAtStart = false;
};

class PasswordField : public LineField {
 public:
  // In this echo mode displayText gives mask characters, while textChanged still carries the real
  // text, which is what the node receives.
  explicit PasswordField(QWidget* parent = nullptr) : LineField(parent) { setEchoMode(Password); }

  void ShowText(const QString& text, std::optional<qsizetype> caret) override {
    // ShowText can be called outside any event, so it opens a scope of its own.
    const SecretScope secret;
    LineField::ShowText(text, caret);
  }

 protected:
  bool event(QEvent* event) override {
    const SecretScope secret;
    return LineField::event(event);
  }

  // The menu's commands run while it is open.
  void contextMenuEvent(QContextMenuEvent* event) override {
    const SecretScope secret;
    RunMenu(createStandardContextMenu(), event->globalPos());
  }
};

class BlockField : public QPlainTextEdit, public TextField {
 public:
  explicit BlockField(QWidget* parent = nullptr)
      : QPlainTextEdit(parent), TextField(static_cast<QWidget&>(*this)) {
    setTabChangesFocus(true);
    // Lines wrap at the field's width, so nothing ever needs scrolling across.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The margin makes up what the frame leaves of kInset: 3 pixels beside a frame of 1, and 4
    // without a frame.
    document()->setDocumentMargin(kInset - frameWidth());
    connect(this, &QPlainTextEdit::textChanged, this, [this] { ReportChange(GetDisplayText()); });
  }

  void Configure(TextEditFlags flags) override {
    setReadOnly(flags.Test(kTextEditReadOnly));
    setVerticalScrollBarPolicy(flags.Test(kTextEditScrollBar) ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
  }

  // toPlainText would also turn no-break spaces into plain ones.
  QString GetDisplayText() const override {
    // The raw text has a paragraph separator between blocks and a line separator at a soft break.
    // Each is replaced by one character, so the position from GetCaret is also an index into this
    // text.
    return document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
  }
  qsizetype GetCaret() const override { return textCursor().position(); }
  void ShowText(const QString& text, std::optional<qsizetype> caret) override {
    setPlainText(text);
    mParkedAtStart = !caret && !hasFocus();
    if (mParkedAtStart) return;
    // The count includes the document's final separator: "abc" counts 4, so `end` is 3. A caret of
    // 10 is held to 3, since setPosition ignores a position out of range. Without a caret, a
    // focused field gets `end`.
    const qsizetype end = document()->characterCount() - 1;
    QTextCursor cursor = textCursor();
    cursor.setPosition(static_cast<int>(std::min(caret.value_or(end), end)));
    setTextCursor(cursor);
  }
  void SelectAll() override { selectAll(); }

  void SetPlaceholder(const QString& text) override { setPlaceholderText(text); }
  void SetAlignment(Qt::Alignment alignment) override {
    // The option is changed as a copy and put back whole, so that its other settings, such as the
    // wrap mode, are kept.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
  }
  void SetHasFrame(bool hasFrame) override {
    setFrameShape(hasFrame ? StyledPanel : NoFrame);
    // This must follow setFrameShape, which changes frameWidth.
    document()->setDocumentMargin(kInset - frameWidth());
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    // The flag is cleared on any focus, even where the caret then stays: in a read-only field,
    // which keeps showing its start, or on a click, which places the caret itself. Going to the
    // end before a click could scroll another line under the pointer.
    const bool parked = std::exchange(mParkedAtStart, false) && !textCursor().hasSelection();
    if (parked && !isReadOnly() && event->reason() != Qt::MouseFocusReason) {
      moveCursor(QTextCursor::End);
    }
    QPlainTextEdit::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QPlainTextEdit::focusOutEvent(event);
    ReportFocusLoss(event->reason());
  }

 private:
  bool mParkedAtStart = false;
};

}  // namespace

// A password takes precedence: with both flags set, the field is a PasswordField of one line.
PeerFactory TextField::GetPeerFactory(TextEditFlags flags) {
  if (flags.Test(kTextEditPassword)) return MakePeer<PasswordField>;
  return flags.Test(kTextEditMultiLine) ? MakePeer<BlockField> : MakePeer<LineField>;
}

// Nothing checks these casts, so `multiLine` must match the factory's choice. A PasswordField
// passes as the LineField it derives from.
TextField& TextField::Of(QWidget& peer, bool multiLine) {
  if (multiLine) return static_cast<BlockField&>(static_cast<QPlainTextEdit&>(peer));
  return static_cast<LineField&>(static_cast<QLineEdit&>(peer));
}

template <typename Action>
void TextField::WithNode(Action action) const {
  // A widget that is being built or destroyed is no peer.
  const auto* peer = PeerBase::Find(&mWidget);
  // Without a peer or a node the action is skipped. The cast is unchecked, so the peer's node must
  // be a UI_TextEdit.
  if (const auto node = peer ? peer->RetainNode() : nullptr) {
    const PeerBase::HandlingScope handling;
    qelcore::config::ExecuteTopLevelFunction([&] { action(static_cast<UI_TextEdit&>(*node)); });
  }
}

bool TextField::NodeAllows(const QString& text) const {
  if (ui::UI_Node::SilentScope::IsActive()) return true;
  // Starting from true lets an edit through when WithNode finds no node to ask.
  bool allowed = true;
  WithNode([&](const UI_TextEdit& node) { allowed = node.Allows(text.toStdU16String()); });
  return allowed;
}

void TextField::ReportChange(const QString& text) const {
  if (ui::UI_Node::SilentScope::IsActive()) return;
  WithNode([&](UI_TextEdit& node) { node.UserChangedText(text.toStdU16String()); });
}

void TextField::ReportFocusLoss(Qt::FocusReason reason) const {
  // The field's own context menu is part of the edit.
  if (reason != Qt::PopupFocusReason) WithNode([](UI_TextEdit& node) { node.FocusLost(); });
}

}  // namespace qelui::qt
