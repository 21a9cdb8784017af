#pragma once

#include <qelui/controls/UI_ListBox.h>
#include <qelvesklumo/view/widget/ItemReader.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <optional>
#include <vector>

namespace qelvesklumo {

// The parameters of a list's rows and size, which a sequence list reads as a list does.
namespace list_parameters {

inline constexpr auto kItems = shared::kItems.WithMeaning(
    "Dictionaries of a `value` and a `name`, the row's text; or a cell of the property model that "
    "holds them. An item without a `value` gets no row.");
inline constexpr auto kCharacters = shared::kCharacters.WithMeaning(
    "The width, in average characters of the rows, where `width` is not given.");
inline constexpr Parameter<int> kLines{"lines"_name, kNoDefault,
                                       "The height, in rows, where `height` is not given."};

}  // namespace list_parameters

// "list": a list box of "items", each a dictionary of a "value" and a row's "name". The cell's
// value selects the row with that value, and the user's choice of a row sets the cell to its value.
class UI_LumoListBoxAdapter : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoListBoxAdapter(const DeclaredRequest& request);
  ~UI_LumoListBoxAdapter() override;
  static const WidgetDeclaration& Declaration();

  qelui::controls::UI_ListBox& GetListBox() const { return *mListBox; }

  // Replaces the rows, and selects the one whose value was shown or chosen last, without setting
  // the cell. Throws bad_cast for an item that is no dictionary or has no text "name"; an item
  // without a "value" gets no row.
  void SetItemList(const array_t& items);

  // Measures the list as it stands, which is as it was last placed.
  void measure(tamrel::extents_t& extents);

 protected:
  // For a list whose rows come from elsewhere: the constructor then neither reads "items" nor
  // installs the list, which the derived constructor does with InstallList.
  enum class RowSource { kItems, kDerived };
  UI_LumoListBoxAdapter(const DeclaredRequest& request, RowSource source);
  void InstallList(const DeclaredRequest& request);

  void Show(const any_regular_t& value) override;

  qelui::controls::UI_ListBoxSharedPtr mListBox;

 private:
  // Answers whether a row has the value.
  bool Select(const any_regular_t& value);
  void ChangeNotifier();

  // Each row's value, in row order; the list keeps what the rows show.
  std::vector<any_regular_t> mValues;
  // What the script asks of the size: "width" and "height" as given, else counts of characters
  // and of rows, where not 0.
  std::optional<double> mGivenWidth;
  std::optional<double> mGivenHeight;
  int mCharacters = 0;
  int mLines = 0;
  // The size that the list asks for: "width" and "height", or else what its items need.
  int mListWidth;
  int mListHeight;
  bool mRebuilding = false;
};

}  // namespace qelvesklumo
