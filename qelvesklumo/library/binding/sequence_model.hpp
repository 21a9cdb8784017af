#pragma once

// An ordered collection of values that tells its views of each edit. The owner keeps it for as
// long as its views and connections live; one thread only.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/binding/sequence_controller.hpp>
#include <qelvesklumo/library/binding/sequence_view.hpp>

#include <list>
#include <memory>
#include <vector>

namespace tamrel {

// An ordered collection of values that tells its views of every edit, even one that changes
// nothing.
//
// Views are told in the order of their attachment. A view that is being told may edit the model,
// attach or detach views, or destroy the model. If it throws, the edit stands and the remaining
// views are not told.
class QELVESKLUMO_API sequence_model {
 public:
  sequence_model();
  sequence_model(const sequence_model&) = delete;
  sequence_model& operator=(const sequence_model&) = delete;
  ~sequence_model();  // Tells nobody.

  void push_back(const any_regular_t& value);

  // These append if `before` names no element of this model.
  void insert(sequence_key before, const any_regular_t& value);
  void insert_set(sequence_key before, const array_t& values);

  // These ignore a key that names no element of this model, and views do not hear of it.
  void set(sequence_key key, const any_regular_t& value);
  void erase(const sequence_keys_t& keys);

  void clear();

  // Holders are known by their address and must live until they are removed. Adding one twice, or
  // removing one that is not there, does nothing.

  // Clears `view`, then extends it by all elements.
  void add_view(poly<sequence_view>& view);
  void remove_view(poly<sequence_view>& view);

  // Gives `controller` a handle to this model, which lives as long as the model.
  void add_controller(poly<sequence_controller>& controller);
  void remove_controller(poly<sequence_controller>& controller);

 private:
  using element_t = sequence_key::element_t;
  using elements_t = std::list<std::shared_ptr<element_t>>;
  using views_t = std::vector<poly<sequence_view>*>;

  element_t* find(const sequence_key& key) const;
  sequence_key link(const sequence_key& before, const sequence_value_t& value);

  template <class Message>
  void tell_views(const Message& message);

  elements_t elements_m;
  std::shared_ptr<views_t> views_m;  // Shared with the edits that are telling them.
  std::vector<poly<sequence_controller>*> controllers_m;
  poly<sequence_model_base> handle_m{this};
};

}  // namespace tamrel
