#pragma once

#include <tests/library/layout/recording_placeable.hpp>

#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/layout/layout_parameters.hpp>
#include <qelvesklumo/library/layout/lumo.hpp>
#include <qelvesklumo/library/layout/lumo_parser.hpp>
#include <qelvesklumo/library/layout/placeable.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test_support {

// An engine that a layout script has filled with recording placeables. It accepts any text, and
// throws what the parser throws.
//
// `row`, `column` and `overlay` are containers, without gaps unless they ask for some; any other
// widget name is a leaf. Beside the layout parameters, a widget takes:
//
//   size: [width, height]            labels: [x, ...]          baselines: [y, ...]
//   border: [left, right]            overhang: [left, right]   area: n (makes it two-pass)
//   hidden, reverse, virtual (creates no container), fill_end (horizontally): true
//   children_nowhere: true (its children that inherit their alignment are aligned nowhere)
class scripted_layout_t {
 public:
  struct widget_t : recording_placeable_t {
    std::string name_m;
    std::optional<tamrel::poly_placeable_t> holder_m;
    tamrel::lumo_t::iterator position_m;
    bool reverses_children_m = false;
    bool visible_m = true;
  };

  // Shows or hides `widget` from the next layout on.
  void set_visible(widget_t& widget, bool visible) {
    widget.visible_m = visible;
    engine_m->set_visible(widget.position_m, visible);
  }

  explicit scripted_layout_t(const std::string& script) {
    tamrel::sheet_t sheet;
    sheet.vm_m.set_variable_lookup(
        [&sheet](tamrel::name_t name) { return lumo_variable_lookup(sheet, name); });
    const auto create_view = [this](const boost::any& parent, tamrel::name_t name,
                                    const tamrel::dictionary_t& parameters) {
      return boost::any(&add(*boost::any_cast<widget_t*>(parent), name, parameters));
    };

    widget_t top_level;
    std::istringstream in(script);
    parse_lumo(in, tamrel::line_position_t("script"), &top_level,
               make_layout_callback_suite(create_view, sheet, sheet.vm_m));
  }

  tamrel::lumo_t& engine() { return *engine_m; }
  void destroy_engine() { engine_m.reset(); }

  // In the order of the script.
  std::deque<widget_t>& widgets() { return widgets_m; }

  widget_t& operator[](std::string_view name) {
    for (widget_t& widget : widgets_m) {
      if (widget.name_m == name) return widget;
    }
    throw std::out_of_range("No such widget.");
  }

 private:
  widget_t& add(const widget_t& parent, tamrel::name_t name,
                const tamrel::dictionary_t& parameters) {
    using namespace tamrel;

    widget_t& widget = widgets_m.emplace_back();
    widget.name_m = name.view();
    widget.extents_m = extents_from(parameters);
    widget.reverses_children_m = value_or(parameters, "reverse"_name, false);
    if (get_value(parameters, "area"_name, widget.area_m)) {
      widget.holder_m = poly<placeable_twopass>(&widget);
    } else {
      widget.holder_m = poly<placeable>(&widget);
    }

    const layout_placement_t placement = name == "row"_name       ? place_row
                                         : name == "column"_name  ? place_column
                                         : name == "overlay"_name ? place_overlay
                                                                  : place_none;
    widget.position_m = engine_m->add_placeable(
        parent.position_m, attributes_from(placement, parameters), placement != place_none,
        *widget.holder_m, parent.reverses_children_m);
    set_visible(widget, !value_or(parameters, "hidden"_name, false));
    return widget;
  }

  static tamrel::layout_attributes_t attributes_from(tamrel::layout_placement_t placement,
                                                     const tamrel::dictionary_t& parameters) {
    using namespace tamrel;

    layout_attributes_t attributes;
    attributes.placement_m = placement;
    attributes.set_spacing(0);
    attributes.creates_container_m = !value_or(parameters, "virtual"_name, false);
    if (value_or(parameters, "fill_end"_name, false)) {
      attributes.horizontal().alignment_m = align_fill_end;
    }
    apply_layout_parameters(attributes, parameters);
    if (value_or(parameters, "children_nowhere"_name, false)) {
      attributes.horizontal().child_alignment_m = attributes.vertical().child_alignment_m =
          align_inherit;
    }
    return attributes;
  }

  static tamrel::extents_t extents_from(const tamrel::dictionary_t& parameters) {
    using namespace tamrel;

    const auto numbers = [&](name_t key) {
      guide_set_t result;
      for (const any_regular_t& value : value_or<array_t>(parameters, key)) {
        result.push_back(value.cast<int>());
      }
      return result;
    };
    const auto pair = [&](name_t key) {
      guide_set_t both = numbers(key);
      both.resize(2);
      return std::pair(both[0], both[1]);
    };

    const auto [width, height] = pair("size"_name);
    extents_t extents;
    extents.horizontal() = {.length_m = width,
                            .overhang_m = pair("overhang"_name),
                            .border_m = pair("border"_name),
                            .guide_set_m = numbers("labels"_name)};
    extents.vertical() = {.length_m = height, .guide_set_m = numbers("baselines"_name)};
    return extents;
  }

  std::deque<widget_t> widgets_m;
  std::unique_ptr<tamrel::lumo_t> engine_m = std::make_unique<tamrel::lumo_t>();
};

// The script of a layout that has only this view.
inline std::string layout_of(std::string_view view) {
  return "layout sample { view " + std::string(view) + " }";
}

}  // namespace test_support
