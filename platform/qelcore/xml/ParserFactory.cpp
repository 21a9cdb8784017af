/*
 * Keeps a plain count of resets, which starts at zero and has no lock.
 */
#include <qelcore/xml/ParserFactory.h>

namespace qelcore::xml {
namespace {

int gResets = 0;

}  // namespace

void ResetParserFactory() { ++gResets; }

int GetParserFactoryResetCount() { return gResets; }

}  // namespace qelcore::xml
