#include "update/updatesettings.h"

namespace Update {

Settings& settings() {
    static Settings current;
    return current;
}

} // namespace Update
