/*
 * Raises the failure of StrictCast out of line, so that the template's header needs no error
 * manager.
 */
#include <qelcore/utility/StrictCast.h>

#include <qelcore/config/ErrorManager.h>

namespace qelcore::utility {

void ThrowInvalidTypeConversion() {
  config::ThrowError("$$$/qelcore/utility/Error/InvalidTypeConversion=Invalid type conversion.");
}

}  // namespace qelcore::utility
