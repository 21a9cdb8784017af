#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>
#include <qelui/paint/Color.h>
#include <qelui/ui/ListenerList.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include <memory>
#include <optional>
#include <vector>

class QAbstractItemModel;
class QModelIndex;

// The entries of popups, bars, tabs, lists, trees and menus.
namespace qelui::controls {

// The index of no entry.
inline constexpr int kNoItem = -1;

// What a row may show in place of its text: a view of its own, which the list that shows the row
// places and sizes.
class ItemContent : public boost::intrusive_ref_counter<ItemContent> {
 public:
  virtual ~ItemContent() = default;
};

// What one entry shows.
struct ItemData {
  // Plain text. An entry of a menu without any is a separator, unless it is `blank`.
  qelcore::UTF16String text;
  // The name of an image resource, or empty.
  qelcore::UTF16String iconName;
  // A swatch, which takes the place of the icon.
  std::optional<paint::ColorRGBA> color;
  bool disabled = false;
  // In a list with check boxes: whether the row's box is ticked.
  bool checked = false;
  // A view in place of the text, or null.
  boost::intrusive_ptr<ItemContent> content;
  // An entry without text that is chosen like any other, and no separator.
  bool blank = false;

  bool IsSeparator() const { return text.empty() && !content && !blank; }
  bool IsChoosable() const { return !disabled && !IsSeparator(); }
  bool HasPicture() const { return color || !iconName.empty(); }

  friend bool operator==(const ItemData&, const ItemData&) = default;
};

// Where a row is: the number of each row on the way down from the top. The empty path stands for
// the invisible root, whose children are the top rows.
using ItemPath = std::vector<int>;

// What has happened to the rows `first` to `first + count - 1` below `parent`. After a reset, every
// row may be new, and `first` and `count` are 0.
struct QELVESKLUMO_API ItemChange {
  enum class Kind { kInserted, kRemoved, kChanged, kReset };

  Kind kind;
  ItemPath parent;
  int first = 0;
  int count = 0;

  // Whether the change reaches the top row `row` itself: inserted, removed, changed or reset.
  bool Touches(int row) const;
};

// Whether a setter that changes what the user sees also sends the change message, as the user's
// choice would. Only a caller that relies on that message asks for it.
enum class Notify { kSilently, kAsTheUser };

// A tree of rows, each with its ItemData and its children. A control owns its model; others may
// read it and listen to it for as long as the control lives. Like every node, it belongs to the UI
// thread.
//
// Each change is one notification, also an insertion of many rows, sent after the model has taken
// the change: first to Qt's views of GetQtModel, then to the listeners of NotifyWhenChanged, in the
// order in which they were added. A listener may read and change the model; a change that it makes
// is reported at once, inside the delivery of the one before, and later listeners then see the
// model as it is after both. A listener may also destroy the model, which ends the delivery.
// Nothing is sent for a change that changes nothing. Rows and paths that do not exist are ignored
// by the setters, and throw std::out_of_range from the getters.
class QELVESKLUMO_API ItemModel {
 public:
  ItemModel();
  ItemModel(const ItemModel&) = delete;
  ItemModel& operator=(const ItemModel&) = delete;
  ~ItemModel();

  int GetRowCount(const ItemPath& parent = {}) const;
  bool HasRow(int row) const;
  // The reference lasts until the row is removed or the model reset.
  const ItemData& GetItem(int row) const;
  const ItemData& GetItem(const ItemPath& path) const;
  // Copies of the rows below `parent`, without their children.
  std::vector<ItemData> GetRows(const ItemPath& parent = {}) const;

  // Inserts `items` before the row `row` below `parent`; a row that does not exist appends them.
  // Answers the number of the first.
  int Insert(const ItemPath& parent, int row, std::vector<ItemData> items);
  int Append(ItemData item);
  void Remove(const ItemPath& parent, int first, int count);
  // Replaces every row, children and all, with `items`.
  void Reset(std::vector<ItemData> items = {});
  void Set(const ItemPath& path, ItemData item);
  void SetText(int row, qelcore::UTF16String text);
  void SetDisabled(int row, bool disabled);

  ui::Connection NotifyWhenChanged(std::function<void(const ItemChange&)> listener);

  // The same rows to Qt's views: the text is Qt::DisplayRole, the swatch Qt::DecorationRole (a
  // QColor) and the icon's name kIconNameRole; a row that cannot be chosen, being disabled or a
  // separator, is neither enabled nor selectable. A view must not change the model. It lives as
  // long as this one.
  QAbstractItemModel& GetQtModel() const;
  static constexpr int kIconNameRole = 0x0100;  // Qt::UserRole
  // What `index` of GetQtModel shows; an empty entry for an index of another model or none.
  static ItemData ItemAt(const QModelIndex& index);

 private:
  class Tree;

  void Changed(const ItemChange& change);

  std::unique_ptr<Tree> mTree;
  ui::ListenerList<const ItemChange&> mListeners;
};

}  // namespace qelui::controls
