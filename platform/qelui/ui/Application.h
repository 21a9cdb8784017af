#pragma once

// The toolkit's start and stop, on the thread that becomes the UI thread. Starting twice does
// nothing; a host's QApplication is used and never destroyed by the library.

#include <qelcore/config/Export.h>

namespace qelui::ui {

// Readies the toolkit on the calling thread, which becomes the UI thread. Uses the host's
// QApplication, and makes one if there is none. Making a node calls this, so a host need not.
// Throws std::runtime_error if no display can be opened.
QELVESKLUMO_API void StartApplication();

// Whether the toolkit has been started and not stopped since.
QELVESKLUMO_API bool IsApplicationStarted();

// Ends what is in progress, deletes the widgets of the nodes that have gone, and destroys the
// QApplication if it is the toolkit's own. The end of a host's QApplication does the same.
QELVESKLUMO_API void StopApplication();

// The widget of a node that has gone is deleted by the event loop. This does it now, for a program
// that runs no loop.
QELVESKLUMO_API void FlushDeferredDeletes();

}  // namespace qelui::ui
