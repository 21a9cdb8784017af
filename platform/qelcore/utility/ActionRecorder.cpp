/*
 * Gives its callers one shared recorder, built on first use.
 */
#include <qelcore/utility/ActionRecorder.h>

namespace qelcore::utility {

ActionRecorder* ActionRecorder::GetInstance() {
  static ActionRecorder recorder;
  return &recorder;
}

}  // namespace qelcore::utility
