/*
 * Settles which cells keep their own value in an update and which are derived by a term of a
 * relate clause. Each resolve starts afresh: it clears the marks, retires clauses whose condition
 * is false, sorts the cells of the others by priority and lets flow fix them from the top. The
 * steps share pending_relations_m, the number of unresolved clauses that an unfixed cell still
 * waits for, so their order matters.
 */
#include <qelvesklumo/library/property_model/detail/relation_solver.hpp>

#include <qelvesklumo/library/property_model/detail/calculator.hpp>

#include <algorithm>
#include <utility>

namespace tamrel::implementation {
namespace {

bool is_usable(const term_t& term) {
  return std::none_of(term.targets_m.begin(), term.targets_m.end(),
                      [](const cell_t* cell) { return cell->resolved_m; });
}

// Null if there is none, or a choice.
const term_t* only_usable_term(const relate_clause_t& clause) {
  const auto end = clause.terms_m.end();
  const auto first = std::find_if(clause.terms_m.begin(), end, is_usable);
  return first != end && std::none_of(first + 1, end, is_usable) ? &*first : nullptr;
}

// Lets the clause's cells stop waiting for it. Those that are fixed wait for nothing already.
void retire(relate_clause_t& clause) {
  if (std::exchange(clause.resolved_m, true)) return;
  for (cell_t* cell : clause.cells_m) {
    if (!cell->resolved_m) --cell->pending_relations_m;
  }
}

// Of two cells with one priority, the later declared ranks higher, as it would if both had been
// initialized.
bool ranks_lower(const cell_t* a, const cell_t* b) {
  return std::pair(a->interface_input_m->priority_m, a->index_m) <
         std::pair(b->interface_input_m->priority_m, b->index_m);
}

}  // namespace

void relation_solver_t::add_clause(formula_t condition, std::vector<term_t> terms) {
  relate_clause_t& clause =
      relate_clauses_m.emplace_back(relate_clause_t{std::move(condition), std::move(terms)});
  for (const term_t& term : clause.terms_m) {
    for (cell_t* cell : term.targets_m) {
      // A cell that several terms target is entered once, since reset counts the entries in
      // relations_m and retire takes off one for each entry in cells_m. The last entry is enough
      // to look at, as this clause is the newest.
      if (!cell->relations_m.empty() && cell->relations_m.back() == &clause) continue;
      cell->relations_m.push_back(&clause);
      clause.cells_m.push_back(cell);
    }
  }
}

cell_set_t relation_solver_t::resolve(calculator_t& calculator) {
  if (relate_clauses_m.empty()) {
    calculator.set_condition_inputs({});
    return {};
  }
  reset();
  drop_inapplicable_clauses(calculator);
  // Has to run before flow, which resolves clauses: resolved ones are skipped here and would be
  // missing from the result.
  const cell_set_t relate_inputs = fill_work_list();
  flow();
  return relate_inputs;
}

void relation_solver_t::reset() {
  for (relate_clause_t& clause : relate_clauses_m) {
    clause.resolved_m = false;
    for (cell_t* cell : clause.cells_m) {
      cell->resolved_m = false;
      cell->pending_relations_m = cell->relations_m.size();
      cell->term_m = nullptr;
    }
  }
}

void relation_solver_t::drop_inapplicable_clauses(calculator_t& calculator) {
  cell_set_t inputs;
  // By index, since a hook that a condition calls may add clauses.
  for (std::size_t i = 0, count = relate_clauses_m.size(); i != count; ++i) {
    relate_clause_t& clause = relate_clauses_m[i];
    if (clause.conditional_m.empty()) continue;
    if (!calculator.test_condition(clause.conditional_m, inputs)) retire(clause);
  }
  calculator.set_condition_inputs(inputs);
}

cell_set_t relation_solver_t::fill_work_list() {
  cell_set_t inputs;
  work_list_m.clear();
  for (const relate_clause_t& clause : relate_clauses_m) {
    if (clause.resolved_m) continue;
    for (cell_t* cell : clause.cells_m) {
      const std::size_t input = cell->interface_input_m->index_m;
      if (inputs.contains(input)) continue;
      inputs.insert(input);
      work_list_m.push_back(cell);
    }
  }
  std::sort(work_list_m.begin(), work_list_m.end(), ranks_lower);
  return inputs;
}

// Say three terms derive a, b and c, whose priorities are 3, 2 and 1. Fixing a leaves two usable
// terms, so the clause waits; fixing b leaves only the term for c, which is then derived.
void relation_solver_t::flow() {
  while (!work_list_m.empty()) {
    cell_t& cell = *work_list_m.back();
    work_list_m.pop_back();
    // Either the cell is fixed already, perhaps through a second entry that derive pushed, or all
    // the clauses it waited for have been retired.
    if (cell.pending_relations_m == 0) continue;

    cell.resolved_m = true;
    cell.pending_relations_m = 0;
    for (relate_clause_t* clause : cell.relations_m) {
      if (clause->resolved_m) continue;
      if (const term_t* term = only_usable_term(*clause)) {
        // Retiring comes first because it lowers the counts by which derive tells whether a target
        // still waits for another clause.
        retire(*clause);
        derive(*term);
      }
    }
  }
}

void relation_solver_t::derive(const term_t& term) {
  for (std::size_t i = 0; i != term.targets_m.size(); ++i) {
    cell_t& cell = *term.targets_m[i];
    cell.term_m = &term;
    cell.term_element_m = i;

    // The value that a linked input is about to be given is nobody's choice.
    cell_t& input = *cell.interface_input_m;
    // This counter runs down from 0 while that of rank_highest runs up. The work list is not
    // sorted again, so the new rank counts from the next update.
    if (input.linked_m) input.priority_m = --low_priority_counter_m;

    if (cell.pending_relations_m == 0) {
      cell.resolved_m = true;
    } else {
      work_list_m.push_back(&cell);
    }
  }
}

}  // namespace tamrel::implementation
