#pragma once

// The process's views, kept by name. The manager is made on first use and lives until the process
// ends; UI thread only. Building a view throws as its scripts and widgets fail, and leaves none.

#include <qelcore/config/Export.h>
#include <qelui/ui/NodeHandle.h>
#include <qelvesklumo/view/HostSettings.h>
#include <qelvesklumo/library/expression/virtual_machine.hpp>

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qelui::lumocontracts {
struct UI_LumoSignalCallbackSuite;
}

namespace tamrel {
class behavior_t;
}

namespace qelvesklumo {

class UI_LayoutTheme;
class UI_LumoViewHolder;
class UI_QELLumoRoot;
class ViewHandle;

using WidgetFactoryFunction =
    std::function<WidgetNode(const name_t& widget, const dictionary_t& params,
                             const WidgetNode& parent, const FactoryToken& token)>;

// Makes views from layout scripts, keeps them by name, and holds what they all share. Hosts usually
// go through UI_Lumo. For the user interface's thread only.
class QELVESKLUMO_API UI_LumoManager : public std::enable_shared_from_this<UI_LumoManager> {
 public:
  using SignalCallbackSuite = qelui::lumocontracts::UI_LumoSignalCallbackSuite;

  // The process's manager, made on first use. It and its views are left alone when the process
  // ends.
  static UI_LumoManager* Instance();

  UI_LumoManager(const UI_LumoManager&) = delete;
  UI_LumoManager& operator=(const UI_LumoManager&) = delete;
  ~UI_LumoManager();

  // Releases every view, oldest first, and then the manager. Instance() makes a new one.
  static void TerminateInstance();

  // Releases the view called `name`, if any, and builds and lays out a new one from `layout`.
  // Returns null if a host callback released the new view meanwhile. A widget's factory may call
  // this.
  //
  // Throws std::runtime_error, whose text shows the place in the script, for an error of the script
  // or of a widget, and if 64 views are under construction already. The half-built view is
  // released.
  UI_LumoViewHolder* CreateView(qelcore::UTF16String name, std::istream& layout,
                                ParserParams params, const HostSettings& host);

  // Each ends a view, if it is registered, and may be called from that view's own callbacks. The
  // pointers are only compared, and so may dangle.
  void ReleaseLumoResources(const qelcore::UTF16String& name);
  void Release(const UI_LumoViewHolder* view);
  void Release(const UI_QELLumoRoot* root);

  // Both return null for an unknown name.
  UI_LumoViewHolder* GetViewHolder(const qelcore::UTF16String& name) const;
  UI_QELLumoRoot* GetView(const qelcore::UTF16String& name) const;
  std::size_t GetViewCount() const { return mViewHolders.size(); }

  // Null if there is no such control. An unknown view is reported unless there are no views at all.
  qelui::ui::UI_NodeSharedPtr GetControl(const qelcore::UTF16String& view,
                                         const qelcore::UTF16String& identifier,
                                         bool inAssertIfNotPresentB) const;

  // Counts one more layout that the view under construction includes or shows in a popup window,
  // and returns false once that passes 1,000. The views built for another while it is under
  // construction, a popup window's among them, spend from the outermost view's budget.
  bool SpendLayoutBudget() { return ++mLayoutsSpent <= kLayoutBudget; }

  // Lays `view` out again after a layout was included into it. While it is under construction that
  // waits until an expression is about to read a cell, or until the view is laid out at the end of
  // its construction: only the cells that a layout writes can tell when it ran, so a run of
  // inclusions costs one layout and not one each.
  void EvaluateAfterInclusion(UI_LumoViewHolder& view);
  // Runs the layouts that wait, oldest first. What a layout throws passes through.
  void EvaluateWaitingLayouts();

  // Adds the constant cells "os", "architecture", "kaldrup_build" and "regulated_service".
  static void AddStandardConstantsToSheet(tamrel::sheet_t& sheet);

  // The callbacks of the host whose layout is being parsed; null at other times. Not owned.
  SignalCallbackSuite* GetSignalCallbackSuite() const { return mSignalCallbackSuite; }
  void SetSignalCallbackSuite(SignalCallbackSuite* suite) { mSignalCallbackSuite = suite; }

  const WidgetFactoryFunction& GetDefaultWidgetFactory() const { return mWidgetFactory; }

  // The variables and the positional functions of layout scripts.
  // A layout waiting after an inclusion runs first.
  any_regular_t variables_callback(tamrel::sheet_t* sheet, name_t name);
  any_regular_t array_function_callback(name_t name, const array_t& arguments) const;

  // Lends the manager a host's callbacks for one parse. Afterwards the suite is always the earlier
  // one again; the lookups are only if the parse was nested in another.
  class HostScope {
   public:
    // An empty `functions` leaves the earlier host's in force.
    HostScope(SignalCallbackSuite& suite, CustomVariablesCallback variables,
              tamrel::array_function_lookup_t functions);
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;
    ~HostScope();

   private:
    std::shared_ptr<UI_LumoManager> mManager;
    SignalCallbackSuite* mOuterSuite;
    std::shared_ptr<const CustomVariablesCallback> mOuterVariables;
    std::shared_ptr<const tamrel::array_function_lookup_t> mOuterFunctions;
  };

  tamrel::virtual_machine_t mLayoutEngineVM;  // Evaluates the expressions of every layout.

  // The deferred actions of all views, and the tables of the layout themes.
  tamrel::behavior_t& GetRootBehavior() const { return *mRootBehavior; }
  const UI_LayoutTheme& GetLayoutTheme() const { return *mLayoutTheme; }
  // A host may change the tables; views laid out afterwards follow them.
  UI_LayoutTheme& GetLayoutTheme() { return *mLayoutTheme; }

 private:
  class ConstructionScope;

  UI_LumoManager();

  void InitializeView(const ViewHandle& view, bool useVantorPolicy) const;
  void ForgetWaitingLayout(const UI_LumoViewHolder& view);

  std::unique_ptr<tamrel::behavior_t> mRootBehavior;
  std::unique_ptr<UI_LayoutTheme> mLayoutTheme;
  std::vector<std::shared_ptr<UI_LumoViewHolder>> mViewHolders;  // Oldest first.
  // The same by identifier, which a new view takes from any view that had it.
  std::unordered_map<qelcore::UTF16String, UI_LumoViewHolder*> mViewHoldersByName;
  WidgetFactoryFunction mWidgetFactory;
  SignalCallbackSuite* mSignalCallbackSuite = nullptr;

  // Shared with their callers, since a lookup may start a parse that replaces it.
  std::shared_ptr<const CustomVariablesCallback> mCustomVariablesCallback;
  std::shared_ptr<const tamrel::array_function_lookup_t> mArrayFunctionLookup;

  SheetSharedPtr mCurrentLayoutSheet;  // Where the machine finds its variables.
  int mViewsUnderConstruction = 0;
  static constexpr int kLayoutBudget = 1000;
  int mLayoutsSpent = 0;
  std::vector<std::weak_ptr<UI_LumoViewHolder>> mWaitingLayouts;
};

}  // namespace qelvesklumo
