#pragma once

// The standard functions of scripts, made once for the process and read-only after: any thread may
// call them. A call with wrong arguments throws as the pack does.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/function_pack.hpp>
#include <qelvesklumo/library/values/name.hpp>
#include <qelvesklumo/library/values/vector.hpp>

namespace qelvesklumo {

// The functions of VirtualMachineUtilities.h and the expression formatter, under the names by which
// scripts call them. All take positional arguments.
QELVESKLUMO_API const tamrel::function_pack_t& GetStandardFunctionPack();

// The names that a variable lookup should let evaluate to themselves, sorted, so that
// std::ranges::binary_search finds one.
QELVESKLUMO_API const tamrel::vector<tamrel::name_t>& GetStandardReflectedVariableSet();

}  // namespace qelvesklumo
