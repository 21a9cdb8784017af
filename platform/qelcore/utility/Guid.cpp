#include <qelcore/utility/Guid.h>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace qelcore::utility {

Guid Guid::CreateUnique() {
  // Every widget takes an identifier, and the default generator makes a system call for each.
  thread_local boost::uuids::random_generator_mt19937 generate;
  return Guid(string::AsciiToUTF16(to_string(generate())));
}

}  // namespace qelcore::utility
