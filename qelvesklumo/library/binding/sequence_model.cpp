/*
 * Keeps values in a linked list and reports each edit to the attached views once the list has
 * changed. The list owns the elements and keys refer to them weakly, so erasing an element is what
 * makes its keys name nothing. Edits arrive directly or from controllers through one shared
 * handle, and take the same path either way.
 */
#include <qelvesklumo/library/binding/sequence_model.hpp>

#include <algorithm>

namespace tamrel {
namespace {

template <class T>
bool contains(const std::vector<T*>& holders, T* holder) {
  return std::find(holders.begin(), holders.end(), holder) != holders.end();
}

}  // namespace

struct sequence_key::element_t {
  sequence_value_t value_m;
  const sequence_model* model_m;
  // The element's own place in the list, which spares a search on insertion and erasure. List
  // iterators stay valid while other elements come and go.
  std::list<std::shared_ptr<element_t>>::const_iterator position_m;
};

sequence_value_t sequence_key::value() const {
  const auto element = element_m.lock();
  return element ? element->value_m : sequence_value_t();
}

sequence_model::sequence_model() : views_m(std::make_shared<views_t>()) {}

// A `tell_views` that is still running shares this vector; emptying it makes the loop skip the
// views that remain.
sequence_model::~sequence_model() { views_m->clear(); }

sequence_model::element_t* sequence_model::find(const sequence_key& key) const {
  const auto element = key.element_m.lock();
  return element && element->model_m == this ? element.get() : nullptr;
}

sequence_key sequence_model::link(const sequence_key& before, const sequence_value_t& value) {
  const element_t* next = find(before);
  // The position is filled in afterwards, because it is known only once the element is in the
  // list.
  const auto element = std::make_shared<element_t>(element_t{value, this});
  element->position_m = elements_m.insert(next ? next->position_m : elements_m.end(), element);
  return sequence_key(element);
}

template <class Message>
void sequence_model::tell_views(const Message& message) {
  // Holds the vector, so that the loop can finish even if a view destroys the model; from here on
  // no member is touched.
  const auto attached = views_m;
  // Walks a copy, since a view may attach or detach others meanwhile. With views A and B, if A
  // removes B, the check against the live vector skips B.
  for (poly<sequence_view>* view : views_t(*attached)) {
    if (contains(*attached, view)) message(*view);
  }
}

void sequence_model::push_back(const any_regular_t& value) { insert(sequence_key(), value); }

void sequence_model::insert(sequence_key before, const any_regular_t& value) {
  const sequence_value_t shared(value);
  const sequence_key key = link(before, shared);
  tell_views([&](sequence_view& view) { view.extend(before, key, shared); });
}

void sequence_model::insert_set(sequence_key before, const array_t& values) {
  sequence_keys_t keys;
  keys.reserve(values.size());
  for (const any_regular_t& value : values) {
    // Each value goes directly before the same key, which keeps their order: a, b before x gives
    // a, b, x.
    keys.push_back(link(before, sequence_value_t(value)));
  }
  tell_views([&](sequence_view& view) { view.extend_set(before, keys); });
}

void sequence_model::set(sequence_key key, const any_regular_t& value) {
  element_t* element = find(key);
  if (!element) return;

  const sequence_value_t shared(value);
  element->value_m = shared;
  tell_views([&](sequence_view& view) { view.refresh(key, shared); });
}

void sequence_model::erase(const sequence_keys_t& keys) {
  sequence_keys_t erased;
  for (const sequence_key& key : keys) {
    // A key given twice is found once, as its element is gone by the second look: {a, a} reports
    // {a}.
    if (const element_t* element = find(key)) {
      erased.push_back(key);
      elements_m.erase(element->position_m);
    }
  }
  tell_views([&](sequence_view& view) { view.erase(erased); });
}

void sequence_model::clear() {
  elements_m.clear();
  tell_views([](sequence_view& view) { view.clear(); });
}

void sequence_model::add_view(poly<sequence_view>& view) {
  const auto attached = views_m;
  if (contains(*attached, &view)) return;

  attached->push_back(&view);
  view.clear();
  // The order of the tests matters: if the view destroyed the model in `clear`, the vector is
  // empty and `elements_m` must not be read.
  if (!contains(*attached, &view) || elements_m.empty()) return;

  sequence_keys_t keys;
  keys.reserve(elements_m.size());
  for (const auto& element : elements_m) {
    keys.push_back(sequence_key(element));
  }
  view.extend_set(sequence_key(), keys);
}

void sequence_model::remove_view(poly<sequence_view>& view) { std::erase(*views_m, &view); }

void sequence_model::add_controller(poly<sequence_controller>& controller) {
  if (contains(controllers_m, &controller)) return;
  controllers_m.push_back(&controller);
  controller.monitor(handle_m);
}

void sequence_model::remove_controller(poly<sequence_controller>& controller) {
  std::erase(controllers_m, &controller);
}

}  // namespace tamrel
