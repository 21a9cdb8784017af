#include <qelvesklumo/library/values/dictionary.hpp>

#include <qelcore/debug/Poisoning.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

namespace tamrel {
namespace {

// Each is the smallest prime above twice the one before.
constexpr std::size_t capacities[] = {
    3,        7,         17,        37,        79,         163,       331,      673,
    1361,     2729,      5471,      10949,     21911,      43853,     87719,    175447,
    350899,   701819,    1403641,   2807303,   5614657,    11229331,  22458671, 44917381,
    89834777, 179669557, 359339171, 718678369, 1437356741, 2874713497};

// One of 64 bits, chosen by a name's first two characters. Most names that a dictionary is asked
// for and lacks differ from all its keys in that bit.
std::uint64_t mark_of(name_t key) noexcept {
  const auto* text = reinterpret_cast<const unsigned char*>(key.c_str());
  const unsigned second = text[0] != '\0' ? text[1] : 0;
  return std::uint64_t{1} << ((text[0] + 3 * second) % 64);
}

std::size_t capacity_for(std::size_t count) {
  const auto* capacity = std::ranges::lower_bound(capacities, count);
  if (capacity == std::end(capacities)) throw std::length_error("dictionary_t: too many entries");
  return *capacity;
}

// Each thread keeps the block of the last dictionary of the least capacity that it freed, for the
// next one that it makes: most dictionaries are that small and short-lived, as a view's parameters
// are, each handed on and freed before the next is read. The block is poisoned while it is kept.
thread_local void* spare_block = nullptr;
thread_local std::size_t spare_block_bytes = 0;
thread_local bool spare_block_ended = false;  // The thread is ending, and keeps nothing more.

struct spare_block_end_t {
  ~spare_block_end_t() {
    spare_block_ended = true;
    if (void* block = std::exchange(spare_block, nullptr)) {
      ASAN_UNPOISON_MEMORY_REGION(block, spare_block_bytes);
      capture_allocator().deallocate(block);
    }
  }
};

// Arranges for the thread to free its block when it ends, which the runtime may allocate for once.
void prepare_spare_block() noexcept { thread_local const spare_block_end_t end; }

// The main thread does so as the library loads, so that its first small dictionary costs no more
// than any other.
[[maybe_unused]] const bool main_thread_prepared = (prepare_spare_block(), true);

void* take_spare_block() noexcept {
  void* block = std::exchange(spare_block, nullptr);
  if (block) ASAN_UNPOISON_MEMORY_REGION(block, spare_block_bytes);
  return block;
}

bool keep_spare_block(void* block, std::size_t bytes) noexcept {
  if (spare_block || spare_block_ended) return false;
  prepare_spare_block();
  ASAN_POISON_MEMORY_REGION(block, bytes);
  spare_block = block;
  spare_block_bytes = bytes;
  return true;
}

}  // namespace

// The start of the block; one node for each bucket follows it. Every node is on one of the two
// lists, and on the used list a bucket's displaced nodes directly follow its home node.
struct dictionary_t::header_t {
  using enum node_t::state_t;

  static constexpr std::size_t block_bytes(std::size_t capacity) noexcept {
    return sizeof(header_t) + capacity * sizeof(node_t);
  }
  static constexpr std::size_t spare_bytes() noexcept { return block_bytes(capacities[0]); }

  static header_t* make(std::size_t capacity) {
    void* block = capacity == capacities[0] ? take_spare_block() : nullptr;
    if (!block) block = capture_allocator().allocate(block_bytes(capacity));
    auto* header = ::new (block) header_t{.capacity_m = capacity};
    for (node_t& node : header->nodes()) {
      link_after(*header->unused_m.prev_m, *::new (&node) node_t);
    }
    return header;
  }

  static void link_after(link_t& position, link_t& node) noexcept {
    node.prev_m = &position;
    node.next_m = position.next_m;
    position.next_m->prev_m = &node;
    position.next_m = &node;
  }

  static void relink_after(link_t& position, link_t& node) noexcept {
    node.prev_m->next_m = node.next_m;
    node.next_m->prev_m = node.prev_m;
    link_after(position, node);
  }

  static void replace_entry(node_t& node, value_type entry) noexcept {
    std::destroy_at(&node.entry_m);
    std::construct_at(&node.entry_m, std::move(entry));
  }

  std::span<node_t> nodes() noexcept { return {reinterpret_cast<node_t*>(this + 1), capacity_m}; }
  node_t& bucket(name_t key) noexcept { return nodes()[hash_value(key) % capacity_m]; }
  node_t& first_unused() const noexcept { return static_cast<node_t&>(*unused_m.next_m); }

  node_t* next_in_chain(const node_t& node) const noexcept {
    if (node.next_m == &used_m) return nullptr;
    auto* next = static_cast<node_t*>(node.next_m);
    return next->state_m == displaced ? next : nullptr;
  }

  node_t* find_in_chain(node_t& head, name_t key) const noexcept {
    node_t* node = head.state_m == home ? &head : nullptr;
    while (node && node->entry_m.first != key) {
      node = next_in_chain(*node);
    }
    return node;
  }

  node_t& occupy(node_t& node, node_t::state_t state, link_t& after, value_type entry) noexcept {
    key_marks_m |= mark_of(entry.first);
    replace_entry(node, std::move(entry));
    node.state_m = state;
    relink_after(after, node);
    ++size_m;
    return node;
  }

  void release(node_t& node) noexcept {
    node.entry_m.second = {};
    node.state_m = free;
    relink_after(unused_m, node);
    --size_m;
  }

  std::size_t capacity_m;
  std::size_t size_m = 0;
  // The marks of the keys that have been inserted, so that most absent keys are told at once.
  // Erasing leaves a key's mark, which then only costs a search.
  std::uint64_t key_marks_m = 0;
  link_t unused_m;
  link_t used_m;
};

dictionary_t::dictionary_t(std::initializer_list<value_type> entries) : dictionary_t() {
  for (const value_type& entry : entries) {
    insert(entry);
  }
}

dictionary_t::dictionary_t(const dictionary_t& other) : dictionary_t() {
  reserve(other.size());
  for (const value_type& entry : other) {
    insert(entry);
  }
}

dictionary_t& dictionary_t::operator=(dictionary_t other) noexcept {
  swap(other);
  return *this;
}

dictionary_t::~dictionary_t() {
  if (!header_m) return;
  // A free node holds a name and an empty value, neither of which has anything to undo: only the
  // entries in use are destroyed, so that freeing a sparse table reads only the nodes that it uses.
  std::destroy(begin(), end());
  if (header_m->capacity_m != capacities[0] ||
      !keep_spare_block(header_m, header_t::spare_bytes())) {
    capture_allocator().deallocate(header_m);
  }
}

dictionary_t::iterator dictionary_t::begin() noexcept {
  return iterator(header_m ? header_m->used_m.next_m : nullptr);
}

dictionary_t::const_iterator dictionary_t::begin() const noexcept {
  return const_iterator(header_m ? header_m->used_m.next_m : nullptr);
}

dictionary_t::iterator dictionary_t::end() noexcept {
  return iterator(header_m ? &header_m->used_m : nullptr);
}

dictionary_t::const_iterator dictionary_t::end() const noexcept {
  return const_iterator(header_m ? &header_m->used_m : nullptr);
}

std::size_t dictionary_t::size() const noexcept { return header_m ? header_m->size_m : 0; }

std::size_t dictionary_t::capacity() const noexcept { return header_m ? header_m->capacity_m : 0; }

void dictionary_t::reserve(std::size_t count) {
  if (count <= capacity()) return;
  dictionary_t larger;
  larger.header_m = header_t::make(capacity_for(count));
  for (value_type& entry : *this) {
    larger.insert(std::move(entry));
  }
  swap(larger);
}

dictionary_t::node_t* dictionary_t::find_node(name_t key) const noexcept {
  // Comparing with a few keys costs less than hashing one, and most dictionaries are that small.
  constexpr std::size_t most_entries_to_scan = 4;

  if (!header_m || (header_m->key_marks_m & mark_of(key)) == 0) return nullptr;
  if (size() > most_entries_to_scan) return header_m->find_in_chain(header_m->bucket(key), key);

  for (link_t* link = header_m->used_m.next_m; link != &header_m->used_m; link = link->next_m) {
    if (auto* node = static_cast<node_t*>(link); node->entry_m.first == key) return node;
  }
  return nullptr;
}

dictionary_t::iterator dictionary_t::find(name_t key) noexcept {
  node_t* node = find_node(key);
  return node ? iterator(node) : end();
}

dictionary_t::const_iterator dictionary_t::find(name_t key) const noexcept {
  node_t* node = find_node(key);
  return node ? const_iterator(node) : end();
}

any_regular_t& dictionary_t::operator[](name_t key) {
  node_t* node = find_node(key);
  return node ? node->entry_m.second : insert({key, any_regular_t()}).first->second;
}

std::pair<dictionary_t::iterator, bool> dictionary_t::insert(value_type entry) {
  using enum node_t::state_t;

  // Even for a key that is present: the order of iteration depends on when the table grows.
  if (size() == capacity()) reserve(std::max<std::size_t>(2 * capacity(), 1));

  header_t& table = *header_m;
  node_t& bucket = table.bucket(entry.first);
  if (node_t* present = table.find_in_chain(bucket, entry.first)) {
    header_t::replace_entry(*present, std::move(entry));
    return {iterator(present), false};
  }
  if (bucket.state_m == home) {
    return {iterator(&table.occupy(table.first_unused(), displaced, bucket, std::move(entry))),
            true};
  }
  if (bucket.state_m == displaced) {
    table.occupy(table.first_unused(), displaced, bucket, std::move(bucket.entry_m));
    table.release(bucket);
  }
  return {iterator(&table.occupy(bucket, home, table.used_m, std::move(entry))), true};
}

dictionary_t::iterator dictionary_t::erase(const_iterator position) noexcept {
  auto& node = static_cast<node_t&>(*position.link_m);
  node_t* heir = node.state_m == node_t::state_t::home ? header_m->next_in_chain(node) : nullptr;
  if (heir) {
    header_t::replace_entry(node, std::move(heir->entry_m));
    header_m->release(*heir);
    return iterator(&node);
  }
  const iterator following(node.next_m);
  header_m->release(node);
  return following;
}

bool dictionary_t::erase(name_t key) noexcept {
  node_t* node = find_node(key);
  if (node) erase(const_iterator(node));
  return node != nullptr;
}

bool dictionary_t::operator==(const dictionary_t& other) const {
  return size() == other.size() && std::all_of(begin(), end(), [&](const value_type& entry) {
           const node_t* match = other.find_node(entry.first);
           return match && match->entry_m.second == entry.second;
         });
}

const any_regular_t* find_value(const dictionary_t& dictionary, name_t key) noexcept {
  const auto found = dictionary.find(key);
  return found == dictionary.end() ? nullptr : &found->second;
}

const any_regular_t& dictionary_get(const dictionary_t& dictionary, name_t key) {
  if (const any_regular_t* value = find_value(dictionary, key)) return *value;
  throw std::out_of_range(std::string("dictionary_t: key '") + key.c_str() + "' not found");
}

}  // namespace tamrel
