#pragma once

// What a host hands to the library for one view, as values that the view copies. Each function may
// throw, update a sheet, open another view or release the view that called it.

#include <qelcore/string/Strings.h>
#include <qelcore/utility/ImmutableString.h>
#include <qelvesklumo/utility/Values.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace qelui::paint {
class SupplierInterface;
}
namespace qelui::ui {
class UI_Node;
}
namespace qelui::utility {
class ResourceManager;
}
namespace tamrel {
class sheet_t;
}

// What a host hands to the library for one view. Each of its functions may throw, update a sheet,
// open another view or release the view that called it.
namespace qelvesklumo {

class UI_QELClientWidgetLumoAdapter;
class FactoryToken;
struct WidgetNode;

using SheetSharedPtr = std::shared_ptr<tamrel::sheet_t>;

// Hears of every action that a widget reports.
using ActionHandler = std::function<void(name_t action, const any_regular_t& value)>;

// Gives the bytes of a named resource; none if there is no such resource.
using ResourceProvider = std::function<std::vector<std::uint8_t>(name_t resource)>;

// Is offered every widget before the library's own factories. Returns null to decline, or a new
// adapter, which the view then owns.
using ClientWidgetAdapterFactory = std::function<UI_QELClientWidgetLumoAdapter*(
    const name_t& widget, const dictionary_t& params, const WidgetNode& parent,
    const FactoryToken& token)>;

// Is asked by the library's adapters for their control. Returns null to decline, or a node of the
// class that the adapter would have made; the adapter takes a reference to it.
using ClientWidgetNodeFactory =
    std::function<qelui::ui::UI_Node*(const name_t& widget, const dictionary_t& params,
                                      const WidgetNode& parent, const FactoryToken& token)>;

// Gives the value of a variable of a layout script. It replaces the whole lookup: call
// tamrel::lumo_variable_lookup for the layout constants and the cells of the layout sheet.
using CustomVariablesCallback =
    std::function<any_regular_t(name_t variable, tamrel::sheet_t* layoutSheet)>;

// Gives the value of a call with positional arguments in a layout script. `veskSheet` is null if
// the host gave the view no property model.
using CustomArrayFunctionLookup = std::function<any_regular_t(
    name_t function, const array_t& arguments, tamrel::sheet_t* veskSheet)>;

// Where a view appears and whom it asks. No pointer is owned, and each may be null; the supplier
// and the resource manager must outlive the view.
struct HostSettings {
  const qelui::paint::SupplierInterface* mDrawSupplier = nullptr;
  qelui::ui::UI_Node* mParentNode = nullptr;
  QWidget* mPlatformWindow = nullptr;
  qelcore::utility::ImmutableString mRootThemeName;

  ActionHandler mActionHandler;
  ClientWidgetAdapterFactory mClientWidgetAdapterFactory;
  ClientWidgetNodeFactory mClientWidgetNodeFactory;

  ResourceProvider mResourceProvider;
  const qelui::utility::ResourceManager* mResourceManager = nullptr;
  qelcore::UTF16String mResourceDirectory;
};

// The sheets and the policy of one view. The view shares the ownership of all the sheets.
struct ParserParams {
  SheetSharedPtr mVeskSheet;                 // The property model; made empty if null.
  SheetSharedPtr mLayoutSheet;               // Gets the cells that the layout declares; likewise.
  std::vector<SheetSharedPtr> mExtraSheets;  // Searched under CellSheet::kLayoutOrExtras.
  // The layout sheets of the views that this one is built inside, innermost first. A binding finds
  // their interface cells when the view's own layout sheet lacks them.
  std::vector<SheetSharedPtr> mEnclosingLayoutSheets;
  bool mUseVantorPolicy = false;
  // A view that shares no sheet with any other, as a row of a list is, brings only its own
  // widgets up to date once it is made. Other views run every view's root behavior, which a list
  // of many such rows would otherwise run once for each of them.
  bool mSettlesOnlyItself = false;
  // What the places in the layout's errors name as its file; "layout description" if empty.
  std::string mSourceName;
};

}  // namespace qelvesklumo
