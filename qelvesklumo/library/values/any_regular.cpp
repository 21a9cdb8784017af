#include <qelvesklumo/library/values/any_regular.hpp>

#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/nesting.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tamrel {

static_assert(sizeof(any_regular_t) == sizeof(void*) + sizeof(double));

// In the order of own_index.
constinit const implementation::instance_table_t implementation::own_tables[] = {
    generic_table<empty_t>,      generic_table<bool>,     generic_table<double>,
    generic_table<name_t>,       generic_table<string_t>, generic_table<array_t>,
    generic_table<dictionary_t>,
};

void any_regular_t::throw_bad_cast(type_info_t wanted) const {
  throw bad_cast(type_info(), wanted);
}

namespace implementation {

using array_block_t = shared_block_t<array_t>;
using array_storage = storage<array_t>;
using replacements_t = any_regular_t::replacements_t;

// What an edited block holds besides its base: the elements that differ, in order of index.
struct array_edit_t {
  array_block_t* base_m;  // A plain block, which the edit holds.
  replacements_t elements_m;
  std::once_flag whole_m;
};

namespace {

// A block as its base and the elements in which it differs from it; a plain block is its own base.
struct array_view_t {
  explicit array_view_t(const array_block_t& block)
      : base_m(block.edit_m ? *block.edit_m->base_m : block),
        elements_m(block.edit_m ? &block.edit_m->elements_m : nullptr) {}

  std::size_t size() const noexcept { return base_m.value_m.size(); }
  std::size_t replaced() const noexcept { return elements_m ? elements_m->size() : 0; }
  std::size_t index_of(std::size_t k) const noexcept { return (*elements_m)[k].first; }

  // The element at `index`, past the first `k` of the replaced ones, which is moved on past those
  // before `index`.
  const any_regular_t& at(std::size_t index, std::size_t& k) const noexcept {
    while (k < replaced() && index_of(k) < index)
      ++k;
    if (k < replaced() && index_of(k) == index) return (*elements_m)[k].second;
    return base_m.value_m[index];
  }

  const array_block_t& base_m;
  const replacements_t* elements_m;
};

// The pairs of distinct blocks that the comparison under way on this thread has found equal. A
// value that holds another through many paths is so compared once for each pair of blocks that it
// holds, not once for each path. A pair found unequal ends the comparison, and needs no entry. Only
// a pair of blocks that each have several holders can be met again; the others are not looked for.
class comparison_t {
 public:
  // Compares two blocks, or finds that they were found equal before.
  template <class Block, class Compare>
  static bool compare(const Block& a, const Block& b, Compare compare_blocks) {
    if (a.holders_m.load(std::memory_order_relaxed) == 1 ||
        b.holders_m.load(std::memory_order_relaxed) == 1 || holds_no_container(a)) {
      return compare_blocks();
    }
    comparison_t& under_way = current;
    const key_t key{&a, &b};
    if (under_way.depth_m > 0 && under_way.knows(key)) return true;
    const nesting_t nesting(under_way);
    const bool equal = compare_blocks();
    if (equal && under_way.depth_m > 1) under_way.remember(key);
    return equal;
  }

 private:
  using key_t = std::pair<const void*, const void*>;
  struct hash_t {
    std::size_t operator()(const key_t& key) const noexcept {
      const std::hash<const void*> hash;
      return hash(key.first) * 31 + hash(key.second);
    }
  };

  class nesting_t {
   public:
    explicit nesting_t(comparison_t& comparison) : comparison_m(comparison) {
      ++comparison_m.depth_m;
    }
    nesting_t(const nesting_t&) = delete;
    nesting_t& operator=(const nesting_t&) = delete;
    ~nesting_t() {
      if (--comparison_m.depth_m == 0) comparison_m.forget();
    }

   private:
    comparison_t& comparison_m;
  };

  // Whether the block is known to hold no array or dictionary. Below it, there is no pair to meet
  // again, and the pair itself is met no more often than its holders are.
  template <class Block>
  static bool holds_no_container(const Block& block) {
    return !block.private_m && block.nesting_m.load(std::memory_order_relaxed) == 1;
  }

  // A few pairs are searched in a list that keeps its room from one comparison to the next.
  static constexpr std::size_t listed = 32;

  bool knows(const key_t& key) const {
    if (many_m.empty()) return std::find(few_m.begin(), few_m.end(), key) != few_m.end();
    return many_m.contains(key);
  }

  void remember(const key_t& key) {
    if (many_m.empty() && few_m.size() < listed) return few_m.push_back(key);
    many_m.insert(few_m.begin(), few_m.end());
    few_m.clear();
    many_m.insert(key);
  }

  void forget() noexcept {
    few_m.clear();
    many_m.clear();
  }

  static thread_local comparison_t current;

  int depth_m = 0;
  std::vector<key_t> few_m;
  std::unordered_set<key_t, hash_t> many_m;
};

thread_local comparison_t comparison_t::current;

// Whether a block is equal to itself, found once for one that is shared.
template <class Block, class Compare>
bool equal_to_itself(const Block& block, Compare compare) {
  if (block.private_m) return compare();
  signed char known = block.self_equal_m.load(std::memory_order_relaxed);
  if (known < 0) {
    known = compare() ? 1 : 0;
    block.self_equal_m.store(known, std::memory_order_relaxed);
  }
  return known != 0;
}

// Whether each element is equal to itself, as a NaN is not.
bool each_equal_to_itself(const array_t& array) {
  return std::ranges::all_of(array, [](const any_regular_t& element) {
    const any_regular_t& same = element;
    return element == same;
  });
}

bool equal_to_itself(const array_block_t& base) {
  return equal_to_itself(base, [&] { return each_equal_to_itself(base.value_m); });
}

// The elements of both at the indices that either replaces.
bool replaced_elements_equal(const array_view_t& a, const array_view_t& b) {
  std::size_t i = 0, j = 0, ka = 0, kb = 0;
  while (i < a.replaced() || j < b.replaced()) {
    const std::size_t index =
        j == b.replaced() || (i < a.replaced() && a.index_of(i) < b.index_of(j)) ? a.index_of(i)
                                                                                 : b.index_of(j);
    if (!(a.at(index, ka) == b.at(index, kb))) return false;
    if (i < a.replaced() && a.index_of(i) == index) ++i;
    if (j < b.replaced() && b.index_of(j) == index) ++j;
  }
  return true;
}

bool all_elements_equal(const array_view_t& a, const array_view_t& b) {
  if (a.size() != b.size()) return false;
  std::size_t ka = 0, kb = 0;
  for (std::size_t index = 0; index < a.size(); ++index) {
    if (!(a.at(index, ka) == b.at(index, kb))) return false;
  }
  return true;
}

std::size_t size_of(const data_word_t& word) {
  const array_block_t* block = array_storage::block_of(word);
  return block ? block->size() : array_storage::get(word).size();
}

// The replacements in order of index, the last of each index counting.
void sort_replacements(replacements_t& replacements, std::size_t size) {
  std::ranges::stable_sort(replacements, {}, &replacements_t::value_type::first);
  const auto last = std::unique(replacements.rbegin(), replacements.rend(),
                                [](const auto& a, const auto& b) { return a.first == b.first; });
  replacements.erase(replacements.begin(), last.base());
  if (!replacements.empty() && replacements.back().first >= size) {
    throw std::out_of_range("replace_elements: an index lies beyond the array");
  }
}

// Those of `older` that `newer` does not replace, and all of `newer`.
replacements_t merge(const replacements_t& older, const replacements_t& newer) {
  replacements_t merged;
  merged.reserve(older.size() + newer.size());
  auto next = newer.begin();
  for (const auto& element : older) {
    while (next != newer.end() && next->first < element.first)
      merged.push_back(*next++);
    if (next != newer.end() && next->first == element.first) continue;
    merged.push_back(element);
  }
  merged.insert(merged.end(), next, newer.cend());
  return merged;
}

constexpr int too_deep = max_value_nesting + 1;

template <class Container, class Element>
int nesting_within(const Container& container, Element element) {
  int nesting = 0;
  for (const auto& entry : container) {
    nesting = std::max(nesting, 1 + array_block_t::nesting_bound(element(entry)));
    if (nesting > too_deep) return too_deep;
  }
  return nesting;
}

const any_regular_t& itself(const any_regular_t& value) { return value; }

}  // namespace

int array_block_t::nesting_bound(const any_regular_t& value) {
  if (value.holds<dictionary_t>()) {
    using dictionary_block_t = shared_block_t<dictionary_t>;
    const dictionary_block_t& block = *storage<dictionary_t>::block_of(value.data_m);
    const auto walk = [&] {
      return nesting_within(block.value_m, [](const auto& entry) -> auto& { return entry.second; });
    };
    if (block.private_m) return walk();
    int nesting = block.nesting_m.load(std::memory_order_relaxed);
    if (nesting < 0) {
      nesting = walk();
      block.nesting_m.store(nesting, std::memory_order_relaxed);
    }
    return nesting;
  }
  if (!value.holds<array_t>()) return 0;
  const array_block_t* block = array_storage::block_of(value.data_m);
  if (!block) return nesting_within(array_storage::get(value.data_m), itself);
  if (block->edit_m) {
    return std::max(nesting_bound_of(*block->edit_m->base_m),
                    nesting_within(block->edit_m->elements_m,
                                   [](const auto& entry) -> auto& { return entry.second; }));
  }
  return nesting_bound_of(*block);
}

int array_block_t::nesting_bound_of(const shared_block_t& block) {
  int nesting = block.private_m ? -1 : block.nesting_m.load(std::memory_order_relaxed);
  if (nesting < 0) {
    nesting = nesting_within(block.value_m, itself);
    if (!block.private_m) block.nesting_m.store(nesting, std::memory_order_relaxed);
  }
  return nesting;
}

array_block_t::~shared_block_t() {
  if (!edit_m) return;
  array_storage::release(edit_m->base_m);
  delete edit_m;
}

array_t& array_block_t::whole() {
  std::call_once(edit_m->whole_m, [this] {
    array_t array = edit_m->base_m->value_m;
    for (const auto& [index, element] : edit_m->elements_m)
      array[index] = element;
    value_m = std::move(array);
  });
  return value_m;
}

std::size_t array_block_t::size() const noexcept { return array_view_t(*this).size(); }

void array_block_t::make_plain() {
  whole();
  array_storage::release(edit_m->base_m);
  delete std::exchange(edit_m, nullptr);
}

// Where the two share their base, the others' elements are the same objects in both, and equal
// unless the base holds one that is not equal to itself.
bool array_block_t::equals(const shared_block_t& a, const shared_block_t& b) {
  const auto compare = [&] {
    const array_view_t first(a), second(b);
    if (&first.base_m == &second.base_m && !a.private_m && !b.private_m &&
        equal_to_itself(first.base_m)) {
      return replaced_elements_equal(first, second);
    }
    return all_elements_equal(first, second);
  };
  if (&a == &b && !a.edit_m) return equal_to_itself(a);
  return comparison_t::compare(a, b, compare);
}

bool blocks_equal(const shared_block_t<dictionary_t>& a, const shared_block_t<dictionary_t>& b) {
  const auto compare = [&] { return a.value_m == b.value_m; };
  if (&a == &b) return equal_to_itself(a, compare);
  return comparison_t::compare(a, b, compare);
}

}  // namespace implementation

inline namespace version_1 {

// A short array, one that a holder writes through, and one in which most would change are copied
// whole; so is an edited one whose replaced elements would otherwise outgrow what they save.
any_regular_t replace_elements(const any_regular_t& array,
                               any_regular_t::replacements_t replacements) {
  using namespace implementation;
  if (!array.holds<array_t>()) array.throw_bad_cast(type_info<array_t>());
  const std::size_t size = size_of(array.data_m);
  sort_replacements(replacements, size);
  const std::size_t count = replacements.size();

  array_block_t* block = array_storage::block_of(array.data_m);
  const auto copied = [&] {
    array_t whole = array_storage::get(array.data_m);
    for (auto& [index, element] : replacements)
      whole[index] = std::move(element);
    return any_regular_t(std::move(whole));
  };
  if (!block || block->private_m || replacements.size() * 8 > size) return copied();

  if (block->edit_m) {
    replacements_t merged = merge(block->edit_m->elements_m, replacements);
    if (merged.size() > std::max(2 * count, std::size_t(std::sqrt(double(size))))) return copied();
    replacements = std::move(merged);
  }

  array_block_t* base = block->edit_m ? block->edit_m->base_m : block;
  auto* edited = new array_block_t();
  base->holders_m.fetch_add(1, std::memory_order_relaxed);
  edited->edit_m = new array_edit_t{base, std::move(replacements), {}};
  any_regular_t result;
  result.table_m = table_of<array_t>();
  array_storage::put_block(result.data_m, edited);
  return result;
}

}  // namespace version_1
}  // namespace tamrel
