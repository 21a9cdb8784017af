/*
 * Turns a widget's parameter dictionary into layout attributes. A key that is present overwrites
 * its attribute and an absent one leaves what was there, so the caller's presets act as defaults.
 * Names are translated through the constant tables below. The guide keys and the placement touch
 * the same mask flags, so the order in which they are applied decides the result.
 */
#include <qelvesklumo/library/layout/layout_parameters.hpp>

#include <qelvesklumo/library/expression/layout_constants.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <stdexcept>
#include <utility>

namespace tamrel {
namespace {

// Both axes share this table, since align_top and align_bottom have the same values as align_left
// and align_right. align_fill_end and align_inherit have no entry, so no name decodes to them.
constexpr std::pair<name_t, layout_alignment_t> layout_alignment_table[] = {
    {align_bottom_k, align_bottom},
    {align_center_k, align_center},
    {align_fill_k, align_fill},
    {align_left_k, align_left},
    {align_proportional_k, align_proportional},
    {align_right_k, align_right},
    {align_top_k, align_top},
};

constexpr std::pair<name_t, layout_placement_t> layout_placement_table[] = {
    {place_column_k, place_column},
    {place_overlay_k, place_overlay},
    {place_row_k, place_row},
};

constexpr std::pair<name_t, slice_index_t> guide_table[] = {
    {"guide_baseline"_name, vertical_slice},
    {"guide_label"_name, horizontal_slice},
};

// What `value`, which must be a name, stands for in `table`; null if it is not there.
template <class Code, std::size_t size>
const Code* decode(const std::pair<name_t, Code> (&table)[size], const any_regular_t& value) {
  const name_t name = value.cast<name_t>();
  for (const auto& entry : table) {
    // The pointer leads into a table of static storage, so it stays valid after the call.
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

void apply_alignment(layout_alignment_t& alignment, const dictionary_t& parameters, name_t key) {
  if (const any_regular_t* value = find_value(parameters, key)) {
    if (const layout_alignment_t* code = decode(layout_alignment_table, *value)) alignment = *code;
  }
}

void apply_guide_mask(layout_attributes_t& attributes, const any_regular_t& value) {
  // The array is the whole list, not an addition: both flags are cleared first, so an empty array
  // unmasks both slices.
  for (layout_attributes_t::slice_t& slice : attributes.slice_m) {
    slice.guide_mask_m = false;
  }
  for (const any_regular_t& guide : value.cast<array_t>()) {
    if (const slice_index_t* slice = decode(guide_table, guide)) {
      attributes.slice_m[*slice].guide_mask_m = true;
    }
  }
}

void apply_guide_balance(layout_attributes_t& attributes, const any_regular_t& value) {
  // Only the balance flags are cleared here, so masks set by guide_mask remain. An empty
  // guide_mask with a guide_balance of [@guide_baseline] leaves the vertical slice both masked and
  // balanced.
  for (layout_attributes_t::slice_t& slice : attributes.slice_m) {
    slice.balance_m = false;
  }
  for (const any_regular_t& guide : value.cast<array_t>()) {
    if (const slice_index_t* slice = decode(guide_table, guide)) {
      attributes.slice_m[*slice].guide_mask_m = true;
      attributes.slice_m[*slice].balance_m = true;
    }
  }
}

// The gap before the first child is not the script's to set.
void apply_spacing(layout_attributes_t& attributes, const any_regular_t& value) {
  if (const array_t* gaps = value.get_if<array_t>()) {
    const spacing_t& old = attributes.spacing_m;
    // The braces make a list of one gap, not a list of that many. The new list is built apart from
    // the old, so a gap that fails to cast leaves the attributes' spacing as it was. From {0, 10},
    // the array [4, 6] gives {0, 4, 6}, and an empty array gives {0}, which then repeats for all
    // children.
    spacing_t spacing{old.empty() ? 0 : old.front()};
    for (const any_regular_t& gap : *gaps) {
      spacing.push_back(gap.cast<int>());
    }
    attributes.spacing_m = std::move(spacing);
  } else if (int gap = 0; value.cast(gap)) {
    // Further entries survive a plain number: {0, 4, 6} with 8 becomes {0, 8, 6}.
    attributes.set_spacing(gap);
  }
}

void apply_margin(layout_attributes_t& attributes, const any_regular_t& value) {
  const array_t* margins = value.get_if<array_t>();
  if (!margins) return attributes.set_margin(value.cast<int>());

  // Checked before the first write, so that too short an array changes no margin. [1, 2, 3, 4]
  // gives vertical {1, 3} and horizontal {2, 4}; elements past the fourth are ignored.
  if (margins->size() < 4) throw std::logic_error("Not enough elements in margin array.");
  attributes.vertical().margin_m.first = (*margins)[0].cast<int>();
  attributes.horizontal().margin_m.first = (*margins)[1].cast<int>();
  attributes.vertical().margin_m.second = (*margins)[2].cast<int>();
  attributes.horizontal().margin_m.second = (*margins)[3].cast<int>();
}

}  // namespace

void apply_layout_parameters(layout_attributes_t& attributes, const dictionary_t& parameters) {
  const auto find = [&parameters](name_t key) { return find_value(parameters, key); };

  get_value(parameters, "indent"_name, attributes.indent_m);
  apply_alignment(attributes.horizontal().alignment_m, parameters, "horizontal"_name);
  apply_alignment(attributes.vertical().alignment_m, parameters, "vertical"_name);

  // Kept for the placement step, which needs to know whether the key was given, not what it held.
  const any_regular_t* mask = find("guide_mask"_name);
  if (mask) apply_guide_mask(attributes, *mask);
  if (const auto* balance = find("guide_balance"_name)) apply_guide_balance(attributes, *balance);

  if (const auto* placement = find("placement"_name)) {
    if (const auto* code = decode(layout_placement_table, *placement)) {
      attributes.placement_m = *code;
    }
    // Tests the placement now in force, so an unknown name on a node that is already a row has
    // this effect too. Coming after guide_balance, it also lifts a vertical mask that was set
    // there.
    if (attributes.placement_m == place_row && !mask) attributes.vertical().guide_mask_m = false;
  }

  apply_alignment(attributes.horizontal().child_alignment_m, parameters, "child_horizontal"_name);
  apply_alignment(attributes.vertical().child_alignment_m, parameters, "child_vertical"_name);
  if (const auto* spacing = find("spacing"_name)) apply_spacing(attributes, *spacing);
  if (const auto* margin = find("margin"_name)) apply_margin(attributes, *margin);
}

}  // namespace tamrel
