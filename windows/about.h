#pragma once

namespace Module1 {

// Sets the version and the update location, and shows the introduction.
void about();

} // namespace Module1
