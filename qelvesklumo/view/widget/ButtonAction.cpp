/*
 * Builds what a click does and subscribes a button to its cell. BindButtonAction packs the
 * handler, both sheets and the names into a function object, which needs nothing more from the
 * token when it is called. FollowButtonCell goes the other way and reports the cell's changes to
 * the callbacks it is given.
 */
#include <qelvesklumo/view/widget/ButtonAction.h>

#include <qelvesklumo/view/widget/FactoryToken.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

namespace qelvesklumo {
namespace {

struct HandleButtonAction {
  // The output cell takes precedence over the handler. With neither, a click does nothing.
  void operator()(const any_regular_t& value, const dictionary_t& contributing) const {
    if (mBindOutput) {
      SetOutput(value);
    } else if (mHandler) {
      mHandler(mAction, mBind ? MakePayload(value, contributing) : value);
    }
  }

  void SetOutput(const any_regular_t& value) const {
    // The layout sheet is asked first, so its interface cell hides one of the same name in the
    // other sheet.
    if (HasInterfaceCell(*mLayoutSheet, mBindOutput)) {
      mLayoutSheet->set(mBindOutput, value);
    } else {
      mVeskSheet->set(mBindOutput, value);
      mVeskSheet->update();
    }
  }

  // The layout's contributing inputs are read at the time of the click, whereas `contributing` is
  // what the caller passed.
  any_regular_t MakePayload(const any_regular_t& value, const dictionary_t& contributing) const {
    return dictionary_t{{"value"_name, value},
                        {"contributing"_name, contributing},
                        {"layout_state"_name, mLayoutSheet->contributing()}};
  }

  // The values in BindButtonAction are matched to these fields by position, so the order here must
  // stay the same as there. Sharing the sheets keeps them alive for as long as the action exists.
  ActionHandler mHandler;
  SheetSharedPtr mVeskSheet;
  SheetSharedPtr mLayoutSheet;
  name_t mBind;
  name_t mBindOutput;
  name_t mAction;
};

}  // namespace

ButtonAction BindButtonAction(const FactoryToken& token, name_t bind, name_t bindOutput,
                              name_t action) {
  WidgetSheets sheets = GetWidgetSheets(token);
  return HandleButtonAction{token.mActionHandler,
                            std::move(sheets.propertyModel),
                            std::move(sheets.layout),
                            bind,
                            bindOutput,
                            action};
}

void FollowButtonCell(AdapterTies& ties, const FactoryToken& token, name_t bind,
                      ButtonCellFollowers followers) {
  tamrel::sheet_t& sheet = *token.SheetFor(CellSheet::kPropertyModel, bind);
  // Empty followers must be skipped before Guard wraps them: the wrapper would be callable, and
  // would then throw std::bad_function_call.
  if (followers.invariants) {
    ties.Keep(sheet.monitor_invariant_dependent(bind, ties.Guard(std::move(followers.invariants))));
  }
  if (followers.value) ties.Keep(sheet.monitor_value(bind, ties.Guard(std::move(followers.value))));
  if (followers.contributing) {
    ties.Keep(sheet.monitor_contributing(bind, sheet.contributing(),
                                         ties.Guard(std::move(followers.contributing))));
  }
}

}  // namespace qelvesklumo
