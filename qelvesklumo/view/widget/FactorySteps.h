#pragma once

#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/CellBinding.h>
#include <qelvesklumo/view/widget/PositionedPlaceable.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>
#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/layout/placeable.hpp>

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

// The steps that widget factories are made of: create the adapter, add it to the layout, bind it.

namespace qelvesklumo {

// An adapter whose widget has a declaration: its constructor takes a DeclaredRequest. As that is a
// WidgetRequest, an adapter that takes a WidgetRequest would qualify too; none does.
template <typename Adapter>
concept DeclaredAdapter = std::constructible_from<Adapter, const DeclaredRequest&>;

// A new adapter, which the view owns. One of a declared widget gets the parameters read as its
// declaration says, which may throw for a value of another type where the declaration names an
// error.
template <typename Adapter, typename... Arguments>
Adapter& CreateAdapter(const WidgetRequest& request, Arguments&&... arguments) {
  if constexpr (DeclaredAdapter<Adapter>) {
    const DeclaredRequest declared(request, DeclarationOf<Adapter>());
    return request.View().MakeAdapter<Adapter>(declared, std::forward<Arguments>(arguments)...);
  } else {
    return request.View().MakeAdapter<Adapter>(request, std::forward<Arguments>(arguments)...);
  }
}
template <typename Adapter, typename... Arguments>
  requires DeclaredAdapter<Adapter>
Adapter& CreateAdapter(const DeclaredRequest& request, Arguments&&... arguments) {
  return request.View().MakeAdapter<Adapter>(request, std::forward<Arguments>(arguments)...);
}

// Adds `placeable`, which must last as long as the view, to the layout under the request's parent.
// The widget's own layout parameters override `attributes`. The children's controls go into the
// control called `identifier`, which, like `placeable`, must last as long as the view.
WidgetNode add_widget_placeable(const WidgetRequest& request, tamrel::poly_placeable_t& placeable,
                                tamrel::layout_attributes_t attributes, bool isContainer,
                                std::u16string_view identifier);

// A placeable for `adapter`, kept by the view, that restates its errors at the position of the
// request's widget.
template <typename Adapter>
tamrel::poly_placeable_t& KeepWithScriptPosition(const WidgetRequest& request, Adapter& adapter) {
  UI_LumoViewHolder& view = request.View();
  return view.GetAssemblage()
      .emplace<PositionedPlaceable<Adapter>>(adapter, view.GetWidgetPosition())
      .GetPlaceable();
}

// Without `attributes`, these take the adapter's defaults.
template <typename Adapter>
WidgetNode AddLeaf(const WidgetRequest& request, Adapter& adapter,
                   tamrel::layout_attributes_t attributes) {
  return add_widget_placeable(request, KeepWithScriptPosition(request, adapter),
                              std::move(attributes), /*isContainer=*/false,
                              adapter.GetIdentifierView());
}

template <typename Adapter>
WidgetNode AddLeaf(const WidgetRequest& request, Adapter& adapter) {
  return AddLeaf(request, adapter, adapter.GetDefaultLayoutAttributes());
}

template <typename Adapter>
WidgetNode AddContainer(const WidgetRequest& request, Adapter& adapter,
                        tamrel::layout_attributes_t attributes) {
  return add_widget_placeable(request, KeepWithScriptPosition(request, adapter),
                              std::move(attributes), /*isContainer=*/true,
                              adapter.GetIdentifierView());
}

template <typename Adapter>
WidgetNode AddContainer(const WidgetRequest& request, Adapter& adapter) {
  return AddContainer(request, adapter, adapter.GetDefaultLayoutAttributes());
}

// Registers `handler` below `parent` until the view goes, and has those of the children of `node`
// go below it.
void AddKeyHandler(const WidgetRequest& request, WidgetNode& node,
                   tamrel::keyboard_t::position_t parent, tamrel::poly_key_handler_t handler);

tamrel::layout_attributes_t ContainerAttributes(tamrel::layout_placement_t placement,
                                                int margin = 0);

// Takes the spacing and, for a widget that creates a container, the margins from the view's layout
// theme; then applies the widget's named "spacing" and its "indentSteps". A widget that creates no
// container is left alone, unless the Vantor policy or the host's preference says otherwise. Throws
// std::runtime_error if the theme has no entry for `container`.
void ApplyThemeToLayoutAttributes(const UI_LumoNodeAdapterBase& adapter, name_t container,
                                  tamrel::layout_attributes_t& attributes);

// The whole factory of a leaf with a declaration: reads its parameters, makes its adapter, adds it
// to the layout and binds the cells that the declaration names. Where the declaration names an
// error for a parameter of another type, throws it, and the parser places it at the widget.
template <typename Adapter>
  requires DeclaredAdapter<Adapter>
WidgetNode MakeDeclaredWidget(const WidgetRequest& request) {
  const WidgetDeclaration& declaration = DeclarationOf<Adapter>();
  const DeclaredRequest declared(request, declaration);
  auto& adapter = CreateAdapter<Adapter>(declared);
  WidgetNode node = AddLeaf(declared, adapter);
  switch (declaration.mBinding) {
    case WidgetBinding::kNone:
    case WidgetBinding::kAction: break;
    case WidgetBinding::kViewOnly:
      if constexpr (CellDisplay<Adapter>) {
        BindViewCell(adapter, declared,
                     Parameter<name_t>(FindDeclared(declared, declaration.mViewKey)));
      } else {
        throw std::logic_error("The widget's adapter shows no cell.");
      }
      break;
    case WidgetBinding::kFull:
      if constexpr (CellDisplay<Adapter> && CellControl<Adapter>) {
        BindWidgetCells(adapter, declared,
                        Parameter<name_t>(FindDeclared(declared, declaration.mViewKey)));
      } else {
        throw std::logic_error("The widget's adapter neither shows nor sets a cell.");
      }
      break;
  }
  return node;
}

// The whole factories of a container and of a leaf that bind no cell.
template <typename Adapter>
WidgetNode MakeContainerWidget(const WidgetRequest& request) {
  return AddContainer(request, CreateAdapter<Adapter>(request));
}

}  // namespace qelvesklumo
