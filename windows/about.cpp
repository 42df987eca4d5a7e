#include "windows/about.h"

#include "model/state.h"

namespace Module1 {

void about() {
    version = QStringLiteral("3.30 December 31, 2021");
    websource = QStringLiteral(QUARZEL_WEBSOURCE);
}

} // namespace Module1
