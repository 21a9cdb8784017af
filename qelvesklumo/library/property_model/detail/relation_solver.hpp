#pragma once

#include <qelvesklumo/library/property_model/detail/cell.hpp>

#include <deque>
#include <vector>

namespace tamrel::implementation {

class calculator_t;

// Owns the relate clauses, and decides for each update in which direction each of them runs.
//
// The cell of highest priority is fixed: it keeps its own value. A clause is resolved once exactly
// one of its terms derives no fixed cell; the cells that this term derives are fixed next, before
// any of lower priority. A clause that never gets there stays unresolved, and calculating a cell
// that still waits for it is an error.
class relation_solver_t {
 public:
  // The targets of `terms` must be output halves.
  void add_clause(formula_t condition, std::vector<term_t> terms);

  // Tests the conditions, then chooses the `term_m` of every cell that is to be derived. Returns
  // the input halves of all cells in the clauses that apply.
  cell_set_t resolve(calculator_t& calculator);

 private:
  void reset();
  void drop_inapplicable_clauses(calculator_t& calculator);
  cell_set_t fill_work_list();
  void flow();
  void derive(const term_t& term);

  std::deque<relate_clause_t> relate_clauses_m;  // Cells point to them.
  std::vector<cell_t*> work_list_m;  // The next cell to fix is last. Kept for its capacity.
  priority_t low_priority_counter_m = 0;
};

}  // namespace tamrel::implementation
