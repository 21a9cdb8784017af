#pragma once

#include <qelvesklumo/view/widget/AdapterTies.h>
#include <qelvesklumo/view/widget/FactoryToken.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

#include <utility>

// Feeds the further cells of a widget to a function, now and after each change, for as long as
// `ties` lives. A cell that is missing throws std::logic_error, and one that holds no T bad_cast.
namespace qelvesklumo {

// The cell is looked for as FactoryToken::SheetOf says.
template <typename T = any_regular_t, typename Function>
void FollowCell(AdapterTies& ties, const WidgetRequest& request, name_t cell, Function follow) {
  ties.AttachView(*request.token.SheetOf(cell), cell, MakeView<T>(std::move(follow)));
}

// For a parameter that is either a T, which is passed once, or the name of a cell of the property
// model. One of any other type is ignored.
template <typename T, typename Function>
void FollowParameter(AdapterTies& ties, const WidgetRequest& request, name_t key, Function follow) {
  if (T literal; tamrel::get_value(request.params, key, literal)) {
    follow(literal);
  } else if (const auto cell = value_or<name_t>(request.params, key)) {
    ties.AttachView(*request.token.mVeskSheet, cell, MakeView<T>(std::move(follow)));
  }
}

}  // namespace qelvesklumo
